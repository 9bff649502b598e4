/*
 * Holds the choices of check interval and snooze length: their stored texts, their lengths in
 * seconds and their translated names. Two tables drive the conversions and the lists, so a row's
 * position is also its place in the list. Reading an unknown stored text gives no case, while the
 * lookups by case fall back on a default row. Only the snooze for the rest of today depends on the
 * time passed in; the other lengths are fixed.
 */
#include "core/MonitoringPeriods.h"

#include "core/LanguageManager.h"
#include "core/Localization.h"

#include <QTimeZone>

#include <array>

namespace kestrune {

namespace {

struct IntervalRow
{
    CheckInterval interval;
    const char16_t *raw;
    double seconds;
};

// The raw texts are the form kept in the settings, so changing one would make values saved earlier
// unreadable. The 0 seconds of None mean no interval, not a very short one.
constexpr std::array<IntervalRow, 6> kIntervals{{
    {CheckInterval::None, u"none", 0},
    {CheckInterval::OneMinute, u"1min", 60},
    {CheckInterval::FiveMinutes, u"5min", 300},
    {CheckInterval::TenMinutes, u"10min", 600},
    {CheckInterval::SixtyMinutes, u"60min", 3600},
    {CheckInterval::Daily, u"daily", 86400},
}};

struct SnoozeRow
{
    SnoozeDuration duration;
    const char16_t *raw;
    double seconds; // unused for Today
};

constexpr std::array<SnoozeRow, 5> kSnoozes{{
    {SnoozeDuration::FifteenMinutes, u"15min", 900},
    {SnoozeDuration::ThirtyMinutes, u"30min", 1800},
    {SnoozeDuration::OneHour, u"1hour", 3600},
    {SnoozeDuration::FourHours, u"4hours", 14400},
    {SnoozeDuration::Today, u"today", 0},
}};

// When the end of today cannot be worked out.
constexpr double kTodayFallbackSeconds = 8 * 3600;

const IntervalRow &row(CheckInterval interval)
{
    for (const IntervalRow &r : kIntervals)
        if (r.interval == interval)
            return r;
    // Index 3 is TenMinutes, 600 seconds; the number must follow if rows are inserted or moved.
    return kIntervals[3];
}

const SnoozeRow &row(SnoozeDuration duration)
{
    for (const SnoozeRow &r : kSnoozes)
        if (r.duration == duration)
            return r;
    // Index 2 is OneHour, 3600 seconds, and depends on the row order in the same way.
    return kSnoozes[2];
}

// 23:59:59 on now's calendar day, in now's own time representation.
QDateTime endOfDay(const QDateTime &now)
{
    const QDate day = now.date();
    const QTime last(23, 59, 59);
    // The end is built with the same offset or zone as now, because the date was read in that
    // representation. Taking 23:59:59 as local time for a UTC value would shift the end by the
    // local offset.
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
    for (const IntervalRow &r : kIntervals)
        if (raw == QStringView(r.raw))
            return r.interval;
    return std::nullopt;
}

double timeInterval(CheckInterval interval)
{
    return row(interval).seconds;
}

QList<CheckInterval> allCheckIntervals()
{
    QList<CheckInterval> out;
    for (const IntervalRow &r : kIntervals)
        out.append(r.interval);
    return out;
}

QString displayName(CheckInterval interval)
{
    QString key;
    // Without a default label, a compiler that warns about switches can report a case that has no
    // name yet.
    switch (interval) {
    case CheckInterval::None:
        key = LK("interval_none");
        break;
    case CheckInterval::OneMinute:
        key = LK("interval_every_minute");
        break;
    case CheckInterval::FiveMinutes:
        key = LK("interval_every_5_minutes");
        break;
    case CheckInterval::TenMinutes:
        key = LK("interval_every_10_minutes");
        break;
    case CheckInterval::SixtyMinutes:
        key = LK("interval_every_hour");
        break;
    case CheckInterval::Daily:
        key = LK("interval_daily");
        break;
    }
    return LanguageManager::shared().localizedString(key);
}

QString toRawValue(SnoozeDuration duration)
{
    return QString::fromUtf16(row(duration).raw);
}

std::optional<SnoozeDuration> snoozeDurationFromRaw(const QString &raw)
{
    for (const SnoozeRow &r : kSnoozes)
        if (raw == QStringView(r.raw))
            return r.duration;
    return std::nullopt;
}

double timeInterval(SnoozeDuration duration, const QDateTime &now)
{
    // Settled first, so that an invalid now matters only for Today.
    if (duration != SnoozeDuration::Today)
        return row(duration).seconds;
    if (!now.isValid())
        return kTodayFallbackSeconds;
    const QDateTime end = endOfDay(now);
    if (!end.isValid())
        return kTodayFallbackSeconds;
    // Milliseconds become seconds with the fraction kept: at 22:00:00, on an evening without a
    // clock change, 7,199,000 ms give 7199.0.
    return static_cast<double>(now.msecsTo(end)) / 1000.0;
}

QList<SnoozeDuration> allSnoozeDurations()
{
    QList<SnoozeDuration> out;
    for (const SnoozeRow &r : kSnoozes)
        out.append(r.duration);
    return out;
}

QString displayName(SnoozeDuration duration)
{
    QString key;
    switch (duration) {
    case SnoozeDuration::FifteenMinutes:
        key = LK("snooze_15_minutes");
        break;
    case SnoozeDuration::ThirtyMinutes:
        key = LK("snooze_30_minutes");
        break;
    case SnoozeDuration::OneHour:
        key = LK("snooze_1_hour");
        break;
    case SnoozeDuration::FourHours:
        key = LK("snooze_4_hours");
        break;
    case SnoozeDuration::Today:
        key = LK("snooze_rest_of_today");
        break;
    }
    return LanguageManager::shared().localizedString(key);
}

} // namespace kestrune
