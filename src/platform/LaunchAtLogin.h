#pragma once

#include <QString>

#include <optional>

namespace kestrune {

// Why a change of launch at login failed.
struct LaunchAtLoginFailure
{
    // The program's path is one an autostart entry cannot start; the user
    // is told which, the rest only on the console.
    enum class Cause {
        Other,
        PathHasPercentSign,
        PathNotUtf8,
        PathHasControlCharacters,
    };
    Cause cause = Cause::Other;
    // For the console, fixed English.
    QString detail;
};

// Whether the desktop starts Kestrune when the user logs in, and the means to
// change that. Main thread only.
class LaunchAtLogin
{
public:
    virtual ~LaunchAtLogin() = default;

    // What the desktop will do at the next login, read afresh on every call.
    virtual bool isEnabled() const = 0;
    // Nothing on success (a change to the state it is in already is one),
    // otherwise why it failed. A caller that needs to know the outcome reads
    // isEnabled() again afterwards.
    virtual std::optional<LaunchAtLoginFailure> enable() = 0;
    virtual std::optional<LaunchAtLoginFailure> disable() = 0;
};

} // namespace kestrune
