#include "core/updates/VersionComparison.h"

#include <gtest/gtest.h>

using namespace kestrune;

namespace {

struct VersionCase
{
    const char *candidate;
    const char *reference;
    bool newer;
};

// Each pair is also checked the other way round where that is meaningful.
const VersionCase kCases[] = {
    {"1.10", "1.9", true}, // pieces are numbers, not text
    {"1.9", "1.10", false},
    {"2.0", "2", false}, // a missing piece counts as 0
    {"2", "2.0", false},
    {"2.0.1", "2", true},
    {"1.2", "1.2", false},        // equal is not newer
    {"1.2.3-beta", "1.2", false}, // "3-beta" is dropped, not 0
    {"1.beta.3", "1.2", true},    // compares as 1.3
    {"1.beta.3", "1.3", false},
    {"...", "", false}, // both empty
    {"", "...", false},
    {"1..2", "1.2", false}, // doubled dot: empty piece dropped
    {".1.", "1", false},
    {"1.5", "Unknown", true}, // a running version without numbers
    {"", "Unknown", false},
    {"0", "Unknown", false},
    {"+2", "1", true}, // signs
    {"-1", "0", false},
    {"0", "-1", true},
    {"1.-1", "1", false},
    {"1.+1", "1", true},
    {"+", "0", false},   // a sign alone is no number
    {"-", "-1", true},   // drops to nothing, which is 0 > -1
    {" 2.5", "4", true}, // " 2" is dropped, so it compares as 5
    {" 2.5", "5", false},
    {"2.5 ", "1.9", true}, // "5 " is dropped too: it compares as 2
    {"2.5 ", "2", false},
    {"9223372036854775807", "9223372036854775806", true}, // the largest piece
    {"9223372036854775808", "1", false},                  // out of range: dropped
    {"1.9223372036854775808", "1", false},
    {"-9223372036854775808", "-9223372036854775807", false}, // the smallest piece
    {"-9223372036854775807", "-9223372036854775808", true},
    {"-9223372036854775809", "-1", true}, // out of range: dropped, so 0 > -1
    {"１.0", "0.5", false},               // full-width digit is not ASCII
    {"1.0a", "1", false},
    {"3.0.0.0.0.1", "3", true},
};

void PrintTo(const VersionCase &c, std::ostream *os)
{
    *os << '"' << c.candidate << "\" vs \"" << c.reference << '"';
}

class VersionRule : public testing::TestWithParam<VersionCase>
{};

TEST_P(VersionRule, ComparesAsListed)
{
    const VersionCase &c = GetParam();
    EXPECT_EQ(isVersionNewerThan(QString::fromUtf8(c.candidate), QString::fromUtf8(c.reference)), c.newer)
        << '"' << c.candidate << "\" newer than \"" << c.reference << '"';
}

INSTANTIATE_TEST_SUITE_P(Cases, VersionRule, testing::ValuesIn(kCases));

} // namespace

TEST(VersionRule, NumbersOfAVersion)
{
    EXPECT_EQ(versionNumbers(QStringLiteral("1.2.3-beta")), (QList<qint64>{1, 2}));
    EXPECT_EQ(versionNumbers(QStringLiteral(" 2.5")), (QList<qint64>{5}));
    EXPECT_EQ(versionNumbers(QStringLiteral("+7.-0.08")), (QList<qint64>{7, 0, 8}));
    EXPECT_TRUE(versionNumbers(QString()).isEmpty());
}

TEST(VersionRule, NeverNewerBothWays)
{
    const QStringList versions{
        QStringLiteral("1"),  QStringLiteral("1.0"), QStringLiteral("1.10"),  QStringLiteral("1.9"),
        QStringLiteral("-3"), QStringLiteral("x"),   QStringLiteral("2.0.1"), QString()};
    for (const QString &a : versions)
        for (const QString &b : versions)
            EXPECT_FALSE(isVersionNewerThan(a, b) && isVersionNewerThan(b, a))
                << a.toStdString() << " / " << b.toStdString();
}
