#pragma once

#include <QString>

#include <optional>

namespace kestrune {

class HandlerManager;

// How well one guarded default, or both together, is looked after.
enum class ProtectionStatus {
    Protected,    // guarded, and the default is the chosen one (or there is nothing to compare)
    NotProtected, // not guarded at all
    Mismatch,     // guarded, but another application holds the default
};

// True exactly when both identifiers are known and differ. Identifiers are
// compared as they stand, letter case included: a desktop-file ID that
// differs only in case names another file.
bool isMismatch(const std::optional<QString> &currentId, const std::optional<QString> &targetId);

// One handler: a mismatch shows only while it is guarded; protection off
// wins over everything else.
ProtectionStatus handlerStatus(const std::optional<QString> &currentId, const std::optional<QString> &targetId,
                               bool isProtected);

// Reads the manager afresh: its current default, its target and isProtected().
ProtectionStatus handlerStatus(const HandlerManager &manager);

// Both handlers merged: not protected over mismatch over protected.
ProtectionStatus overallStatus(ProtectionStatus browser, ProtectionStatus email);

// The shield symbol that stands for a status.
QString statusSymbolName(ProtectionStatus status);

} // namespace kestrune
