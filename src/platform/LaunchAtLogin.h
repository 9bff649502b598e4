#pragma once

#include <QString>

#include <optional>

namespace kestrune {

// Whether the desktop starts Kestrune when the user logs in, and the means to
// change that. Main thread only.
class LaunchAtLogin
{
public:
    virtual ~LaunchAtLogin() = default;

    // What the desktop will do at the next login, read afresh on every call.
    virtual bool isEnabled() const = 0;
    // Nothing on success, otherwise why it failed (for the console). A caller
    // that needs to know the outcome reads isEnabled() again afterwards.
    virtual std::optional<QString> enable() = 0;
    virtual std::optional<QString> disable() = 0;
};

} // namespace kestrune
