#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace kestrune {

// How often a handler manager checks its default.
enum class CheckInterval { None, OneMinute, FiveMinutes, TenMinutes, SixtyMinutes, Daily };

// How long a handler manager stays quiet after the user keeps a changed default.
enum class SnoozeDuration { FifteenMinutes, ThirtyMinutes, OneHour, FourHours, Today };

// Stored forms: "none", "1min", "5min", "10min", "60min", "daily".
QString toRawValue(CheckInterval interval);
// Exact, case-sensitive raw values only.
std::optional<CheckInterval> checkIntervalFromRaw(const QString &raw);
// Seconds: 0, 60, 300, 600, 3600, 86400.
double timeInterval(CheckInterval interval);
// Picker order.
QList<CheckInterval> allCheckIntervals();
// The localisation key of the case's name; a view looks it up in its
// language whenever it is drawn again.
QString displayNameKey(CheckInterval interval);

// Stored forms: "15min", "30min", "1hour", "4hours", "today".
QString toRawValue(SnoozeDuration duration);
std::optional<SnoozeDuration> snoozeDurationFromRaw(const QString &raw);
// Seconds from now; for Today, until 23:59:59 local time of now's day
// (28800 when that moment cannot be worked out), not clamped.
double timeInterval(SnoozeDuration duration, const QDateTime &now);
QList<SnoozeDuration> allSnoozeDurations();
QString displayNameKey(SnoozeDuration duration);

} // namespace kestrune
