#pragma once

#include <QStringList>

namespace kestrune {

// What the command line asked of this process. Parsed once at entry.
struct LaunchOptions
{
    // Started by the desktop's autostart entry at login.
    bool launchedAtLogin = false;

    static LaunchOptions parse(const QStringList &arguments);
};

} // namespace kestrune
