#include "core/updates/UpdateCheckInterval.h"

#include <gtest/gtest.h>

using namespace kestrune;

namespace {

struct IntervalCase
{
    UpdateCheckInterval interval;
    const char *raw;
    double seconds;
    const char *nameKey;
};

const IntervalCase kCases[] = {
    {UpdateCheckInterval::SixHours, "6h", 21600, "update_interval_6h"},
    {UpdateCheckInterval::TwelveHours, "12h", 43200, "update_interval_12h"},
    {UpdateCheckInterval::Daily, "daily", 86400, "update_interval_daily"},
    {UpdateCheckInterval::Weekly, "weekly", 604800, "update_interval_weekly"},
    {UpdateCheckInterval::Never, "never", 0, "update_interval_never"},
};

TEST(UpdateCheckIntervalTest, RawValuesAndPeriodsRoundTrip)
{
    for (const IntervalCase &c : kCases) {
        SCOPED_TRACE(c.raw);
        EXPECT_EQ(toRawValue(c.interval), QString::fromLatin1(c.raw));
        EXPECT_EQ(updateCheckIntervalFromRaw(QString::fromLatin1(c.raw)), c.interval);
        EXPECT_EQ(timeInterval(c.interval), c.seconds);
        EXPECT_EQ(displayNameKey(c.interval), QString::fromLatin1(c.nameKey));
    }
}

TEST(UpdateCheckIntervalTest, ListsTheCasesInPickerOrder)
{
    // Moving a row in kCases changes the order expected here.
    QList<UpdateCheckInterval> expected;
    for (const IntervalCase &c : kCases)
        expected.append(c.interval);
    EXPECT_EQ(allUpdateCheckIntervals(), expected);
}

TEST(UpdateCheckIntervalTest, AcceptsOnlyExactRawValues)
{
    // Matching ignores neither case nor surrounding white space, and an unknown text gives no
    // value instead of a default.
    for (const char *raw : {"Daily", "DAILY", " daily", "daily ", "", "6H", "1d", "weekly\n", "none"}) {
        SCOPED_TRACE(raw);
        EXPECT_FALSE(updateCheckIntervalFromRaw(QString::fromLatin1(raw)).has_value());
    }
}

} // namespace
