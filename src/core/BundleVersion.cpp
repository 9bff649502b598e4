#include "core/BundleVersion.h"

#include "BuildConfig.h"

namespace kestrune {

namespace {

QString orUnknown(const char *value)
{
    const QString v = QString::fromUtf8(value).trimmed();
    return v.isEmpty() ? QStringLiteral("Unknown") : v;
}

} // namespace

QString appVersion()
{
    return orUnknown(KESTRUNE_VERSION);
}

QString buildNumber()
{
    return orUnknown(KESTRUNE_BUILD_NUMBER);
}

QString fullVersion()
{
    return appVersion() + QStringLiteral(" (") + buildNumber() + QStringLiteral(")");
}

} // namespace kestrune
