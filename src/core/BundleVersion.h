#pragma once

#include <QString>

namespace kestrune {

// The version this build was made as, from the build configuration.
QString appVersion();
QString buildNumber();
// "<appVersion> (<buildNumber>)".
QString fullVersion();

// A value of the build configuration without surrounding blanks, or
// "Unknown" when the build left it empty.
QString buildValueOrUnknown(const char *value);

} // namespace kestrune
