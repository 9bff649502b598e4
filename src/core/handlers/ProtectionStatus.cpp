/*
 * Derives the protection status of one handler, merges two of them and picks a symbol for the
 * result. The manager overload only gathers the two identifiers and the flag; the decision lies in
 * the overload taking plain values, which needs no manager.
 */
#include "core/handlers/ProtectionStatus.h"

#include "core/handlers/HandlerManager.h"

namespace kestrune {

bool isMismatch(const std::optional<QString> &currentId, const std::optional<QString> &targetId)
{
    return currentId.has_value() && targetId.has_value() && *currentId != *targetId;
}

ProtectionStatus handlerStatus(const std::optional<QString> &currentId, const std::optional<QString> &targetId,
                               bool isProtected)
{
    if (isMismatch(currentId, targetId) && isProtected)
        return ProtectionStatus::Mismatch;
    if (!isProtected)
        return ProtectionStatus::NotProtected;
    return ProtectionStatus::Protected;
}

ProtectionStatus handlerStatus(const HandlerManager &manager)
{
    // With no current default or no target, that identifier stays empty, isMismatch() is false,
    // and a guarded handler reads as Protected.
    const std::optional<HandlerEntry> current = manager.currentDefault();
    const std::optional<HandlerEntry> target = manager.target();
    std::optional<QString> currentId;
    std::optional<QString> targetId;
    if (current)
        currentId = current->bundleIdentifier;
    if (target)
        targetId = target->bundleIdentifier;
    return handlerStatus(currentId, targetId, manager.isProtected());
}

ProtectionStatus overallStatus(ProtectionStatus browser, ProtectionStatus email)
{
    // The order of the tests sets the precedence: Mismatch for the browser and NotProtected for
    // email gives NotProtected.
    if (browser == ProtectionStatus::NotProtected || email == ProtectionStatus::NotProtected)
        return ProtectionStatus::NotProtected;
    if (browser == ProtectionStatus::Mismatch || email == ProtectionStatus::Mismatch)
        return ProtectionStatus::Mismatch;
    return ProtectionStatus::Protected;
}

QString statusSymbolName(ProtectionStatus status)
{
    switch (status) {
    case ProtectionStatus::Protected:
        return QStringLiteral("checkmark.shield.fill");
    case ProtectionStatus::NotProtected:
        return QStringLiteral("xmark.shield.fill");
    case ProtectionStatus::Mismatch:
        return QStringLiteral("exclamationmark.shield.fill");
    }
    // Only a value outside the enum gets here; without a default label, compilers can warn when a
    // new status lacks its case.
    return QStringLiteral("shield");
}

} // namespace kestrune
