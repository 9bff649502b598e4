#pragma once

#include <QStringList>

namespace kestrune {

// Desktop-file IDs of well-known browsers and mail clients, looked up first
// when the installed handlers are collected, in this order. Each list starts
// with the reverse-DNS application IDs (as Flatpak installs use them), then
// the IDs under which Debian and the vendors' own packages install the same
// programs. No ID appears twice.
QStringList knownBrowserIds();
QStringList knownEmailClientIds();

} // namespace kestrune
