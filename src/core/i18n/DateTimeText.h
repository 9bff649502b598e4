#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace kestrune {

// A date and time in the locale's medium style: the month abbreviated, the
// full year, no weekday, and the time with seconds but without time zone,
// e.g. "Mar 14, 2026 10:00:05 AM" (en_US) or "14. März 2026 10:00:05" (de_DE).
QString mediumDateTimeText(const QDateTime &dateTime, const QLocale &locale);

} // namespace kestrune
