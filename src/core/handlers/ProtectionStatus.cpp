/*
 * Condenses the state of one guarded default, or of two, into a single status and names the symbol
 * for it. The manager is queried on each call and no result is cached, so a status is only as
 * fresh as its last computation.
 */
#include "core/handlers/ProtectionStatus.h"

#include "core/handlers/HandlerManager.h"

namespace kestrune {

// An unknown default ends the test at once with false, before any target is looked at.
bool isMismatch(const HandlerManager &manager)
{
    // Each read of the target decodes it from the settings: while the
    // target holds the default, the rule's read is the only one.
    return manager.currentDefault() && !manager.isTargetCurrent() && manager.target();
}

ProtectionStatus handlerStatus(bool isMismatch, bool isProtected)
{
    if (!isProtected)
        return ProtectionStatus::NotProtected;
    return isMismatch ? ProtectionStatus::Mismatch : ProtectionStatus::Protected;
}

ProtectionStatus handlerStatus(const HandlerManager &manager)
{
    return handlerStatus(isMismatch(manager), manager.isProtected());
}

ProtectionStatus overallStatus(ProtectionStatus browser, ProtectionStatus email)
{
    // The worst status wins, so this test comes first: a mismatch paired with an unguarded handler
    // gives NotProtected.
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
    // Reached only by a value outside the three enumerators.
    return QStringLiteral("shield");
}

} // namespace kestrune
