#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace kestrune {

// A date and time in the locale's medium style: the month abbreviated, the
// full year, no weekday, and the time with seconds but without time zone,
// e.g. "Mar 14, 2026 10:00:05 AM" (en_US) or "14. März 2026 10:00:05" (de_DE).
QString mediumDateTimeText(const QDateTime &dateTime, const QLocale &locale);

// A date and time in the locale's short format, e.g. "3/14/26 10:00 AM"
// (en_US) or "14.03.26 10:00" (de_DE).
QString shortDateTimeText(const QDateTime &dateTime, const QLocale &locale);

// A count in the locale's number format, e.g. "1,234" (en_US), "1.234" (de_DE).
QString countText(qint64 count, const QLocale &locale);

} // namespace kestrune
