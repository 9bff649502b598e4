#pragma once

#include <QString>

namespace kestrune {

// The version this build was made as, from the build configuration.
QString appVersion();
QString buildNumber();
// "<appVersion> (<buildNumber>)".
QString fullVersion();

} // namespace kestrune
