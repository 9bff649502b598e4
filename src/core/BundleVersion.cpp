/*
 * Turns the version texts compiled into the build into strings for display; version "1.2" with a
 * blank build number gives "1.2 (Unknown)".
 */
#include "core/BundleVersion.h"

#include "BuildConfig.h"

namespace kestrune {

QString buildValueOrUnknown(const char *value)
{
    const QString v = QString::fromUtf8(value).trimmed();
    return v.isEmpty() ? QStringLiteral("Unknown") : v;
}

QString appVersion()
{
    return buildValueOrUnknown(KESTRUNE_VERSION);
}

QString buildNumber()
{
    return buildValueOrUnknown(KESTRUNE_BUILD_NUMBER);
}

QString fullVersion()
{
    return appVersion() + QStringLiteral(" (") + buildNumber() + QStringLiteral(")");
}

} // namespace kestrune
