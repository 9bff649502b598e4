/*
 * Checks the conversions of the check interval and snooze length enums: to and from their stored
 * text, to seconds, and to the translation key that the pickers show. Tables written out by hand
 * serve as the reference, so a changed text or length has to be changed here as well. Most lengths
 * are fixed, but the snooze for the rest of the day depends on the moment passed in, so it has
 * tests of its own for the end of the day, an invalid time and clock changes.
 */
#include "core/handlers/MonitoringPeriods.h"

#include "FakeClock.h"
#include "FakeConsole.h"
#include "FakeSettingsStore.h"
#include "core/i18n/LanguageManager.h"

#include <QTimeZone>

#include <gtest/gtest.h>

#include <ctime>

using namespace kestrune;
using namespace kestrune::test;

TEST(MonitoringPeriods, CheckIntervalTable)
{
    struct Row
    {
        CheckInterval interval;
        const char *raw;
        double seconds;
    };
    const std::vector<Row> rows{{CheckInterval::None, "none", 0},
                                {CheckInterval::OneMinute, "1min", 60},
                                {CheckInterval::FiveMinutes, "5min", 300},
                                {CheckInterval::TenMinutes, "10min", 600},
                                {CheckInterval::SixtyMinutes, "60min", 3600},
                                {CheckInterval::Daily, "daily", 86400}};
    // Collected from the rows, so the table's order is also the order in which the list of all
    // intervals must be given.
    QList<CheckInterval> order;
    for (const Row &r : rows) {
        EXPECT_EQ(toRawValue(r.interval), QString::fromLatin1(r.raw));
        EXPECT_EQ(checkIntervalFromRaw(QString::fromLatin1(r.raw)), r.interval) << r.raw;
        EXPECT_EQ(timeInterval(r.interval), r.seconds) << r.raw;
        order.append(r.interval);
    }
    EXPECT_EQ(allCheckIntervals(), order);
}

TEST(MonitoringPeriods, SnoozeDurationTable)
{
    struct Row
    {
        SnoozeDuration duration;
        const char *raw;
        double seconds;
    };
    const std::vector<Row> rows{{SnoozeDuration::FifteenMinutes, "15min", 900},
                                {SnoozeDuration::ThirtyMinutes, "30min", 1800},
                                {SnoozeDuration::OneHour, "1hour", 3600},
                                {SnoozeDuration::FourHours, "4hours", 14400},
                                {SnoozeDuration::Today, "today", -1}};
    // Fixed lengths must not depend on this moment. The "today" row does, so its -1 only marks it
    // to be skipped in the seconds check; its text and its place in the order are still compared.
    const QDateTime now(QDate(2026, 3, 14), QTime(10, 0));
    QList<SnoozeDuration> order;
    for (const Row &r : rows) {
        EXPECT_EQ(toRawValue(r.duration), QString::fromLatin1(r.raw));
        EXPECT_EQ(snoozeDurationFromRaw(QString::fromLatin1(r.raw)), r.duration) << r.raw;
        if (r.seconds >= 0) {
            EXPECT_EQ(timeInterval(r.duration, now), r.seconds) << r.raw;
        }
        order.append(r.duration);
    }
    EXPECT_EQ(allSnoozeDurations(), order);
}

TEST(MonitoringPeriods, RawValuesAreExactAndCaseSensitive)
{
    // Parsing neither trims nor ignores case, and it does not accept a length in seconds: "600" is
    // refused although ten minutes last that long. The empty string gives no value, so the caller
    // has to choose the fallback.
    for (const char *raw : {"10MIN", "Daily", "NONE", " 5min", "5min ", "2min", "1 min", "", "600"})
        EXPECT_FALSE(checkIntervalFromRaw(QString::fromLatin1(raw))) << raw;
    for (const char *raw : {"1Hour", "TODAY", "2hours", "15 min", "4hours\n", "", "3600"})
        EXPECT_FALSE(snoozeDurationFromRaw(QString::fromLatin1(raw))) << raw;
}

TEST(MonitoringPeriods, TodayRunsUntilOneSecondBeforeMidnight)
{
    struct Case
    {
        QTime at;
        double seconds;
    };
    const QDate day(2026, 6, 10);
    // The end point is 23:59:59.000. From 22:00 that is 7199 seconds, and from 12:30:00.250 it is
    // 86399 - 45000.25 = 41398.75. Milliseconds count, and the result is not clamped: half a
    // second past the end point gives -0.5, so callers have to cope with a negative length.
    for (const Case &c : {Case{QTime(22, 0, 0, 0), 7199}, Case{QTime(0, 0), 86399}, Case{QTime(23, 59, 59), 0},
                          Case{QTime(23, 59, 59, 500), -0.5}, Case{QTime(12, 30, 0, 250), 41398.75}}) {
        EXPECT_DOUBLE_EQ(timeInterval(SnoozeDuration::Today, QDateTime(day, c.at)), c.seconds)
            << c.at.toString(Qt::ISODateWithMs).toStdString();
    }
    // An invalid date and time has no end of day, so a fixed eight hours is used: 8 * 3600 =
    // 28800.
    EXPECT_EQ(timeInterval(SnoozeDuration::Today, QDateTime()), 28800) << "no usable now";
}

TEST(MonitoringPeriods, TodayOnDaylightSavingDays)
{
    const QTimeZone berlin("Europe/Berlin");
    ASSERT_TRUE(berlin.isValid());
    struct Case
    {
        QDate day;
        QTime at;
        double seconds;
    };
    // The length is real elapsed time, not a difference of clock readings. From midnight the lost
    // or repeated hour shifts it by 3600 seconds; from 22:00 the change is already over, and the
    // usual 7199 applies.
    const std::vector<Case> cases{
        {QDate(2026, 3, 29), QTime(0, 0), 86399 - 3600},  // clocks go forward: a 23-hour day
        {QDate(2026, 10, 25), QTime(0, 0), 86399 + 3600}, // clocks go back: a 25-hour day
        {QDate(2026, 3, 29), QTime(22, 0), 7199},
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(timeInterval(SnoozeDuration::Today, QDateTime(c.day, c.at, berlin)), c.seconds)
            << c.day.toString(Qt::ISODate).toStdString();

    // The same through the process's local time.
    qputenv("TZ", "Europe/Berlin");
    // Makes the C library take up the new TZ value; the date-times below name no zone and so use
    // local time.
    tzset();
    EXPECT_DOUBLE_EQ(timeInterval(SnoozeDuration::Today, QDateTime(QDate(2026, 3, 29), QTime(0, 0))), 86399 - 3600);
    EXPECT_DOUBLE_EQ(timeInterval(SnoozeDuration::Today, QDateTime(QDate(2026, 10, 25), QTime(0, 0))), 86399 + 3600);
    // In UTC there is no such thing.
    EXPECT_DOUBLE_EQ(timeInterval(SnoozeDuration::Today, QDateTime(QDate(2026, 3, 29), QTime(0, 0), Qt::UTC)), 86399);
}

// The pickers show each case by its key, in the language of their view.
TEST(MonitoringPeriods, EachCaseHasTheKeyOfItsName)
{
    FakeSettingsStore settings;
    FakeConsole console;
    FakeClock clock;
    LanguageManager language{settings, console, clock, {QStringLiteral("en")}};

    struct Name
    {
        const char *key;
        const char *english;
    };
    const std::vector<std::pair<CheckInterval, Name>> intervals{
        {CheckInterval::None, {"interval_none", "Never"}},
        {CheckInterval::OneMinute, {"interval_every_minute", "Every minute"}},
        {CheckInterval::FiveMinutes, {"interval_every_5_minutes", "Every 5 minutes"}},
        {CheckInterval::TenMinutes, {"interval_every_10_minutes", "Every 10 minutes"}},
        {CheckInterval::SixtyMinutes, {"interval_every_hour", "Every hour"}},
        {CheckInterval::Daily, {"interval_daily", "Daily"}}};
    // Checks the key and its English text separately, so a failure shows whether the mapping or
    // the translation is wrong.
    for (const auto &[interval, name] : intervals) {
        EXPECT_EQ(displayNameKey(interval), QString::fromUtf8(name.key));
        EXPECT_EQ(language.localizedString(displayNameKey(interval)), QString::fromUtf8(name.english));
    }
    const std::vector<std::pair<SnoozeDuration, Name>> snoozes{
        {SnoozeDuration::FifteenMinutes, {"snooze_15_minutes", "15 minutes"}},
        {SnoozeDuration::ThirtyMinutes, {"snooze_30_minutes", "30 minutes"}},
        {SnoozeDuration::OneHour, {"snooze_1_hour", "1 hour"}},
        {SnoozeDuration::FourHours, {"snooze_4_hours", "4 hours"}},
        {SnoozeDuration::Today, {"snooze_rest_of_today", "Rest of today"}}};
    for (const auto &[duration, name] : snoozes) {
        EXPECT_EQ(displayNameKey(duration), QString::fromUtf8(name.key));
        EXPECT_EQ(language.localizedString(displayNameKey(duration)), QString::fromUtf8(name.english));
    }

    // The enum functions return only keys, so the same two calls must give German text once the
    // language has changed.
    language.setCurrentLanguage(AppLanguage::German);
    clock.advance(std::chrono::seconds(1)); // the table follows the language shortly
    EXPECT_EQ(language.localizedString(displayNameKey(CheckInterval::Daily)), QStringLiteral("Täglich"));
    EXPECT_EQ(language.localizedString(displayNameKey(SnoozeDuration::Today)), QStringLiteral("Rest des Tages"));
}
