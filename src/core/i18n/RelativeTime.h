#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

#include <chrono>

namespace kestrune {

// How far a moment lies from now, in the locale's own words ("3 minutes
// ago", "vor 3 Minuten", "yesterday", "in 2 hours"), from ICU's relative
// date-time formatter. The distance is given in its largest whole unit
// (seconds up to a minute, then minutes, hours, days, weeks, months, years).
QString relativeTimeText(const QDateTime &when, const QDateTime &now, const QLocale &locale);

// How long relativeTimeText() stays the same from now: the time until the
// shown count of its unit moves on. At least one second.
std::chrono::milliseconds relativeTimeRefreshDelay(const QDateTime &when, const QDateTime &now);

} // namespace kestrune
