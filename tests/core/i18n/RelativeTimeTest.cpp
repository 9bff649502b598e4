/*
 * Checks the relative time text, the delay until it must be refreshed, and the short date and
 * count texts, with a fixed "now" so that the clock of the machine plays no part. English results
 * are compared with literals, other languages with what ICU itself returns for a stated count and
 * unit. The last delay test joins the two functions: the text must hold until one millisecond
 * before the delay ends and differ once it has ended.
 */
#include "core/i18n/RelativeTime.h"
#include "core/i18n/DateTimeText.h"

#include <gtest/gtest.h>

#include <unicode/locid.h>
#include <unicode/reldatefmt.h>
#include <unicode/unistr.h>

using namespace kestrune;
using namespace std::chrono_literals;

namespace {

// Both moments of a comparison derive from this one through addSecs or addMSecs, so their distance
// is exact elapsed time.
const QDateTime kNow(QDate(2026, 3, 14), QTime(10, 0, 0));

struct LiteralCase
{
    qint64 offsetSeconds; // negative: in the past
    const char *expected;
};

// Literal English, so that a wrong unit, a wrong count or a lost "ago"
// shows even if ICU's data moved.
TEST(RelativeTimeText, EnglishDistancesInTheirLargestWholeUnit)
{
    const QLocale en(QLocale::English, QLocale::UnitedStates);
    // Counts are cut down, not rounded: 200 seconds are 3 minutes, 15 days are 2 weeks and 800
    // days are 2 years. A unit gives way only when the next one is full, so 23 h 59 min is still
    // "23 hours ago" and 24 h is "yesterday".
    const std::vector<LiteralCase> cases = {
        {0, "now"},
        {-5, "5 seconds ago"},
        {-59, "59 seconds ago"},
        {-60, "1 minute ago"},
        {-(3 * 60 + 20), "3 minutes ago"},
        {-(59 * 60 + 59), "59 minutes ago"},
        {-2 * 3600, "2 hours ago"},
        {-(23 * 3600 + 59 * 60), "23 hours ago"},
        {-24 * 3600, "yesterday"},
        {-3 * 86400, "3 days ago"},
        {-15 * 86400, "2 weeks ago"},
        {-65 * 86400, "2 months ago"},
        {-800 * 86400, "2 years ago"},
        // A clock set back: the moment lies ahead.
        {2 * 3600 + 1800, "in 2 hours"},
    };
    for (const LiteralCase &c : cases) {
        SCOPED_TRACE(c.offsetSeconds);
        EXPECT_EQ(relativeTimeText(kNow.addSecs(c.offsetSeconds), kNow, en).toStdString(), c.expected);
    }
}

TEST(RelativeTimeText, QtsCLocaleReadsAsEnglish)
{
    // This locale is named "C", which is no language, yet the text must still be English.
    EXPECT_EQ(relativeTimeText(kNow.addSecs(-180), kNow, QLocale::c()).toStdString(), "3 minutes ago");
}

QString icuText(const char *locale, double count, URelativeDateTimeUnit unit)
{
    UErrorCode status = U_ZERO_ERROR;
    // With no number format passed in, ICU makes its own for the locale.
    icu::RelativeDateTimeFormatter f(icu::Locale(locale), nullptr, UDAT_STYLE_LONG, UDISPCTX_CAPITALIZATION_NONE,
                                     status);
    icu::UnicodeString out;
    // A negative count means the past. format() may pick a word over a number, as with "yesterday"
    // for -1 day.
    f.format(count, unit, out, status);
    EXPECT_TRUE(U_SUCCESS(status));
    // Both string types hold UTF-16, so the buffer can be read as QChar. The length is passed
    // because the buffer need not end in a null, and QString copies the text before the ICU string
    // goes away.
    return QString(reinterpret_cast<const QChar *>(out.getBuffer()), out.length());
}

struct LocaleCase
{
    QLocale locale;
    const char *icuLocale;
    qint64 offsetSeconds;
    // Count and unit are worked out by hand from the offset: -10 days must become -1 week, and
    // -400 days -1 year.
    double count;
    URelativeDateTimeUnit unit;
};

// Other languages in ICU's own words: the unit and count chosen here must
// be the ones ICU is asked for.
TEST(RelativeTimeText, OtherLocalesUseIcusWordsForTheChosenUnit)
{
    // Polish appears with both 5 and 22 minutes because these take different plural forms there.
    const std::vector<LocaleCase> cases = {
        {QLocale(QLocale::German, QLocale::Germany), "de_DE", -(3 * 60 + 20), -3, UDAT_REL_UNIT_MINUTE},
        {QLocale(QLocale::Polish, QLocale::Poland), "pl_PL", -5 * 60, -5, UDAT_REL_UNIT_MINUTE},
        {QLocale(QLocale::Polish, QLocale::Poland), "pl_PL", -22 * 60, -22, UDAT_REL_UNIT_MINUTE},
        {QLocale(QLocale::Japanese, QLocale::Japan), "ja_JP", -2 * 3600, -2, UDAT_REL_UNIT_HOUR},
        {QLocale(QLocale::Portuguese, QLocale::Brazil), "pt_BR", -86400, -1, UDAT_REL_UNIT_DAY},
        {QLocale(QLocale::French, QLocale::France), "fr_FR", -10 * 86400, -1, UDAT_REL_UNIT_WEEK},
        {QLocale(QLocale::Chinese, QLocale::China), "zh_CN", -400 * 86400, -1, UDAT_REL_UNIT_YEAR},
    };
    for (const LocaleCase &c : cases) {
        SCOPED_TRACE(c.icuLocale);
        SCOPED_TRACE(c.offsetSeconds);
        const QString text = relativeTimeText(kNow.addSecs(c.offsetSeconds), kNow, c.locale);
        EXPECT_EQ(text, icuText(c.icuLocale, c.count, c.unit));
        // Not the English words under another name.
        EXPECT_NE(text, relativeTimeText(kNow.addSecs(c.offsetSeconds), kNow, QLocale(QLocale::English)));
    }
    EXPECT_EQ(relativeTimeText(kNow.addSecs(-180), kNow, QLocale(QLocale::German, QLocale::Germany)).toStdString(),
              "vor 3 Minuten");
}

struct DelayCase
{
    qint64 offsetMs;
    std::chrono::milliseconds expected;
};

TEST(RelativeTimeRefreshDelay, WaitsUntilTheShownCountMovesOn)
{
    // The past case of 3 min 20 s moves on at 4:00, so 40 s remain. Ahead of now, "in 2 hours"
    // still holds with exactly 2 h left, so 2 h 30 min needs 30 min and one more millisecond.
    const std::vector<DelayCase> cases = {
        {-10'000, 1000ms},                          // seconds: every second
        {-10'400, 1000ms},                          // never shorter than a second
        {-(3 * 60 + 20) * 1000, 40s},               // "3 minutes ago" until 4:00
        {-59 * 60 * 1000, 60s},                     // "59 minutes ago" until "1 hour ago"
        {-(2 * 3600 + 5 * 60) * 1000, 55min},       // "2 hours ago" until 3:00
        {(2 * 3600 + 30 * 60) * 1000, 30min + 1ms}, // "in 2 hours" until less than 2 hours remain
    };
    for (const DelayCase &c : cases) {
        SCOPED_TRACE(c.offsetMs);
        EXPECT_EQ(relativeTimeRefreshDelay(kNow.addMSecs(c.offsetMs), kNow), c.expected);
    }
}

TEST(RelativeTimeRefreshDelay, TheTextChangesWhenTheDelayRunsOut)
{
    const QLocale en(QLocale::English, QLocale::UnitedStates);
    // These offsets are all a minute or more away. Below that, the one second floor can outlast
    // the shown count: 10.4 s ago becomes "11 seconds ago" after 600 ms, while the delay is 1000
    // ms.
    for (qint64 offset : {-200'000LL, -3'599'000LL, -7'300'000LL, 9'000'000LL}) {
        SCOPED_TRACE(offset);
        const QDateTime when = kNow.addMSecs(offset);
        const auto delay = relativeTimeRefreshDelay(when, kNow);
        const QDateTime justBefore = kNow.addMSecs(delay.count() - 1);
        const QDateTime at = kNow.addMSecs(delay.count());
        EXPECT_EQ(relativeTimeText(when, justBefore, en), relativeTimeText(when, kNow, en));
        EXPECT_NE(relativeTimeText(when, at, en), relativeTimeText(when, kNow, en));
    }
}

TEST(SystemLocaleTexts, ShortDateTimeAndCountsFollowTheLocale)
{
    const QDateTime t(QDate(2026, 3, 14), QTime(15, 7));
    const QLocale en(QLocale::English, QLocale::UnitedStates);
    const QLocale de(QLocale::German, QLocale::Germany);
    // English is compared with Qt's own short format, as the spacing before AM or PM can vary with
    // the locale data.
    EXPECT_EQ(shortDateTimeText(t, en), en.toString(t, QLocale::ShortFormat));
    EXPECT_EQ(shortDateTimeText(t, de).toStdString(), "14.03.26 15:07");
    EXPECT_EQ(countText(1234567, en).toStdString(), "1,234,567");
    EXPECT_EQ(countText(1234567, de).toStdString(), "1.234.567");
    EXPECT_EQ(countText(0, de).toStdString(), "0");
}

} // namespace
