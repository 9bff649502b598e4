#include "core/handlers/ProtectionStatus.h"

#include "core/handlers/HandlerManager.h"

namespace kestrune {

bool isMismatch(const HandlerManager &manager)
{
    if (!manager.currentDefault())
        return false;
    // Read once: each read of the target decodes it from the settings.
    const std::optional<HandlerEntry> target = manager.target();
    return target && !manager.holdsDefault(*target);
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
    return QStringLiteral("shield");
}

} // namespace kestrune
