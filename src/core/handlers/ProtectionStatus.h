#pragma once

#include <QString>

namespace kestrune {

class HandlerManager;

// How well one guarded default, or both together, is looked after.
enum class ProtectionStatus {
    Protected,    // guarded, and the default is the chosen one (or there is nothing to compare)
    NotProtected, // not guarded at all
    Mismatch,     // guarded, but another application holds the default
};

// Both the current default and the target are known, and the target does
// not hold the default (HandlerManager::isTargetCurrent()).
bool isMismatch(const HandlerManager &manager);

// One handler: a mismatch shows only while it is guarded; protection off
// wins over everything else.
ProtectionStatus handlerStatus(bool isMismatch, bool isProtected);

// Reads the manager afresh: its mismatch and isProtected().
ProtectionStatus handlerStatus(const HandlerManager &manager);

// Both handlers merged: not protected over mismatch over protected.
ProtectionStatus overallStatus(ProtectionStatus browser, ProtectionStatus email);

// The shield symbol that stands for a status.
QString statusSymbolName(ProtectionStatus status);

} // namespace kestrune
