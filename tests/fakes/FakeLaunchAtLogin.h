#pragma once

#include "platform/LaunchAtLogin.h"

#include <QStringList>

namespace kestrune::test {

// Launch at login in memory. A refusal leaves the state as it was; calls
// are recorded in order ("enable", "disable", "status").
class FakeLaunchAtLogin final : public LaunchAtLogin
{
public:
    bool isEnabled() const override
    {
        calls.append(QStringLiteral("status"));
        return enabled;
    }
    std::optional<LaunchAtLoginFailure> enable() override { return change(QStringLiteral("enable"), true); }
    std::optional<LaunchAtLoginFailure> disable() override { return change(QStringLiteral("disable"), false); }

    bool enabled = false;
    // When set, enable() and disable() fail with this.
    std::optional<LaunchAtLoginFailure> refusal;
    mutable QStringList calls;

private:
    std::optional<LaunchAtLoginFailure> change(const QString &call, bool to)
    {
        calls.append(call);
        if (refusal)
            return refusal;
        enabled = to;
        return std::nullopt;
    }
};

} // namespace kestrune::test
