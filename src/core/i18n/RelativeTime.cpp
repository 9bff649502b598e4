#include "core/i18n/RelativeTime.h"

#include "core/i18n/DateTimeText.h"

#include <unicode/locid.h>
#include <unicode/reldatefmt.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cstdlib>

namespace kestrune {

namespace {

constexpr qint64 kMinute = 60;
constexpr qint64 kHour = 60 * kMinute;
constexpr qint64 kDay = 24 * kHour;
constexpr qint64 kWeek = 7 * kDay;
// Calendar months and years vary; these only pick the unit and the count.
constexpr qint64 kMonth = 30 * kDay;
constexpr qint64 kYear = 365 * kDay;

struct Distance
{
    URelativeDateTimeUnit unit;
    qint64 unitSeconds;
};

Distance distanceFor(qint64 seconds)
{
    const qint64 a = std::llabs(seconds);
    if (a < kMinute)
        return {UDAT_REL_UNIT_SECOND, 1};
    if (a < kHour)
        return {UDAT_REL_UNIT_MINUTE, kMinute};
    if (a < kDay)
        return {UDAT_REL_UNIT_HOUR, kHour};
    if (a < kWeek)
        return {UDAT_REL_UNIT_DAY, kDay};
    if (a < kMonth)
        return {UDAT_REL_UNIT_WEEK, kWeek};
    if (a < kYear)
        return {UDAT_REL_UNIT_MONTH, kMonth};
    return {UDAT_REL_UNIT_YEAR, kYear};
}

// Qt's "C" locale has no ICU counterpart; it reads as plain English.
icu::Locale icuLocale(const QLocale &locale)
{
    if (locale.language() == QLocale::C)
        return icu::Locale("en_US");
    return icu::Locale(locale.name().toLatin1().constData());
}

QString fromUnicode(const icu::UnicodeString &s)
{
    return QString(reinterpret_cast<const QChar *>(s.getBuffer()), s.length());
}

} // namespace

QString relativeTimeText(const QDateTime &when, const QDateTime &now, const QLocale &locale)
{
    // Negative: in the past, as ICU counts.
    const qint64 seconds = now.secsTo(when);
    const Distance d = distanceFor(seconds);
    const qint64 count = seconds / d.unitSeconds;

    UErrorCode status = U_ZERO_ERROR;
    const icu::RelativeDateTimeFormatter formatter(icuLocale(locale), nullptr, UDAT_STYLE_LONG,
                                                   UDISPCTX_CAPITALIZATION_NONE, status);
    if (U_FAILURE(status))
        return shortDateTimeText(when, locale);
    icu::UnicodeString out;
    formatter.format(static_cast<double>(count), d.unit, out, status);
    if (U_FAILURE(status))
        return shortDateTimeText(when, locale);
    return fromUnicode(out);
}

std::chrono::milliseconds relativeTimeRefreshDelay(const QDateTime &when, const QDateTime &now)
{
    const qint64 ms = std::llabs(now.msecsTo(when));
    const Distance d = distanceFor(now.secsTo(when));
    const qint64 unitMs = d.unitSeconds * 1000;
    // For a past moment the count grows at the next whole unit; for a future
    // one it shrinks when the remainder runs out.
    const qint64 remainder = ms % unitMs;
    const qint64 untilChange = now.msecsTo(when) <= 0 ? unitMs - remainder : remainder + 1;
    return std::chrono::milliseconds(std::max<qint64>(1000, untilChange));
}

} // namespace kestrune
