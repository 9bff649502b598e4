/*
 * Checks that a blank build value reads "Unknown" and others are trimmed, and that this build's
 * own version strings are well formed.
 */
#include "core/BundleVersion.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace kestrune;

TEST(BundleVersion, AnEmptyBuildValueReadsUnknown)
{
    const struct
    {
        const char *value;
        const char *shown;
    } cases[] = {
        {"", "Unknown"}, {"   ", "Unknown"}, {"\t\n", "Unknown"}, {"1.4.2", "1.4.2"}, {" 2.0 ", "2.0"}, {"17", "17"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(buildValueOrUnknown(c.value), QString::fromLatin1(c.shown)) << '"' << c.value << '"';
}

TEST(BundleVersion, ThisBuildHasAVersionAndABuildNumber)
{
    // Accepts digits in dot-separated groups, such as 17 or 1.4.2, but no suffix such as 1.4.2-rc.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+(\\.\\d+)*$")).match(appVersion()).hasMatch())
        << appVersion().toStdString();
    EXPECT_NE(buildNumber(), QStringLiteral("Unknown"));
    EXPECT_FALSE(buildNumber().isEmpty());
    // Fixes the combined form, for example "1.4.2 (17)".
    EXPECT_EQ(fullVersion(), appVersion() + QStringLiteral(" (") + buildNumber() + QStringLiteral(")"));
}
