/*
 * Maps the check intervals and snooze lengths to their stored text, seconds and localisation key
 * through two constant tables, so a lookup in either direction reads the same row. Snoozing for
 * the rest of today is the exception: its length is computed from the moment passed in, by way of
 * the end of that calendar day. Nothing here reads the clock or keeps state, so callers supply the
 * time.
 */
#include "core/handlers/MonitoringPeriods.h"

#include "core/CaseTable.h"
#include "core/i18n/Localization.h"

#include <QTimeZone>

#include <array>

namespace kestrune {

namespace {

using IntervalRow = PeriodRow<CheckInterval>;

// Row positions matter: row() below picks its ten-minute fallback by index 3, so a row inserted
// before it changes that fallback.
const std::array<IntervalRow, 6> kIntervals{{
    {CheckInterval::None, u"none", 0, LK("interval_none")},
    {CheckInterval::OneMinute, u"1min", 60, LK("interval_every_minute")},
    {CheckInterval::FiveMinutes, u"5min", 300, LK("interval_every_5_minutes")},
    {CheckInterval::TenMinutes, u"10min", 600, LK("interval_every_10_minutes")},
    {CheckInterval::SixtyMinutes, u"60min", 3600, LK("interval_every_hour")},
    {CheckInterval::Daily, u"daily", 86400, LK("interval_daily")},
}};

using SnoozeRow = PeriodRow<SnoozeDuration>;

// Today's length depends on the time of day: its seconds are unused.
const std::array<SnoozeRow, 5> kSnoozes{{
    {SnoozeDuration::FifteenMinutes, u"15min", 900, LK("snooze_15_minutes")},
    {SnoozeDuration::ThirtyMinutes, u"30min", 1800, LK("snooze_30_minutes")},
    {SnoozeDuration::OneHour, u"1hour", 3600, LK("snooze_1_hour")},
    {SnoozeDuration::FourHours, u"4hours", 14400, LK("snooze_4_hours")},
    {SnoozeDuration::Today, u"today", 0, LK("snooze_rest_of_today")},
}};

// When the end of today cannot be worked out.
constexpr double kTodayFallbackSeconds = 8 * 3600;

const IntervalRow &row(CheckInterval interval)
{
    return rowOf(kIntervals, interval, kIntervals[3]);
}

// The fallback handed over, index 2, is the one-hour row.
const SnoozeRow &row(SnoozeDuration duration)
{
    return rowOf(kSnoozes, duration, kSnoozes[2]);
}

// 23:59:59 on now's calendar day, in now's own time representation.
QDateTime endOfDay(const QDateTime &now)
{
    const QDate day = now.date();
    const QTime last(23, 59, 59);
    // Keeping now's representation keeps its calendar day: 23:30 UTC ends at 23:59:59 UTC,
    // whatever day the local zone has by then.
    switch (now.timeSpec()) {
    case Qt::LocalTime:
        return QDateTime(day, last, Qt::LocalTime);
    case Qt::UTC:
        return QDateTime(day, last, Qt::UTC);
    case Qt::OffsetFromUTC:
        return QDateTime(day, last, Qt::OffsetFromUTC, now.offsetFromUtc());
    case Qt::TimeZone:
        return QDateTime(day, last, now.timeZone());
    }
    return {};
}

} // namespace

QString toRawValue(CheckInterval interval)
{
    return QString::fromUtf16(row(interval).raw);
}

std::optional<CheckInterval> checkIntervalFromRaw(const QString &raw)
{
    return caseFromRaw(kIntervals, raw);
}

double timeInterval(CheckInterval interval)
{
    return row(interval).seconds;
}

QList<CheckInterval> allCheckIntervals()
{
    return allCases(kIntervals);
}

QString displayNameKey(CheckInterval interval)
{
    return row(interval).nameKey;
}

QString toRawValue(SnoozeDuration duration)
{
    return QString::fromUtf16(row(duration).raw);
}

std::optional<SnoozeDuration> snoozeDurationFromRaw(const QString &raw)
{
    return caseFromRaw(kSnoozes, raw);
}

double timeInterval(SnoozeDuration duration, const QDateTime &now)
{
    // Today must not reach the table, where its 0 seconds would mean no snooze at all.
    if (duration != SnoozeDuration::Today)
        return row(duration).seconds;
    if (!now.isValid())
        return kTodayFallbackSeconds;
    const QDateTime end = endOfDay(now);
    if (!end.isValid())
        return kTodayFallbackSeconds;
    // At 22:00:00 with no clock change ahead this gives 7199; within the day's last second it
    // turns negative, at 23:59:59.500 to -0.5, so callers must accept values below zero.
    return static_cast<double>(now.msecsTo(end)) / 1000.0;
}

QList<SnoozeDuration> allSnoozeDurations()
{
    return allCases(kSnoozes);
}

QString displayNameKey(SnoozeDuration duration)
{
    return row(duration).nameKey;
}

} // namespace kestrune
