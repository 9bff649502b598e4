#include "core/BundleVersion.h"

#include "BuildConfig.h"

#include <gtest/gtest.h>

using namespace kestrune;

TEST(BundleVersion, ComesFromTheBuild)
{
    EXPECT_EQ(appVersion(), QStringLiteral(KESTRUNE_VERSION));
    EXPECT_EQ(buildNumber(), QStringLiteral(KESTRUNE_BUILD_NUMBER));
    EXPECT_EQ(fullVersion(), appVersion() + QStringLiteral(" (") + buildNumber() + QStringLiteral(")"));
}
