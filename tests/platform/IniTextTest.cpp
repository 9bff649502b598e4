/*
 * Checks iniFileText, which turns a map of settings into the text of an INI file, or returns
 * nothing when it cannot write one of them. The main test passes its text through readBack, where
 * QSettings parses it from a real file, so what counts is what Qt understands and not how the text
 * looks. The other two fix the exact text of simple values and the cases where the whole map is
 * refused.
 */
#include "platform/IniText.h"

#include "TestFiles.h"

#include <QDateTime>
#include <QRect>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace kestrune;
using namespace kestrune::test;

namespace {

// What Qt's reader makes of the text.
QMap<QString, QVariant> readBack(const QByteArray &text)
{
    // QSettings may reuse what it has already parsed from the same path in this process, so each
    // call gets a file name of its own.
    static int files = 0;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("%1.conf").arg(++files));
    // An empty map makes the caller's check for its key fail, so a failed write cannot pass
    // unnoticed.
    if (!writeFile(path, text))
        return {};
    QSettings settings(path, QSettings::IniFormat);
    QMap<QString, QVariant> values;
    for (const QString &key : settings.allKeys())
        values.insert(key, settings.value(key));
    // EXPECT and not ASSERT, which can only be used in functions returning void.
    EXPECT_EQ(settings.status(), QSettings::NoError) << text.toStdString();
    return values;
}

QByteArray everyByte()
{
    QByteArray bytes;
    // The counter is an int because a char could not reach 256 and the loop would not end.
    for (int b = 0; b < 256; ++b)
        bytes.append(char(b));
    return bytes;
}

// Each value comes back from Qt's reader as itself: text and data exactly,
// flags and numbers as the text Qt's own writer leaves (which the typed
// readers convert), points in time with their time spec.
TEST(IniText, QtReadsBackEveryValueItWrites)
{
    const QDateTime utc(QDate(2026, 3, 14), QTime(9, 26, 53, 589), Qt::UTC);
    // Some literals are split after a hex escape because C++ would take the next hex digit into
    // it. The written file has the same trouble: an escape for 1 followed by the letter A could be
    // read back as 1A.
    const struct
    {
        const char *what;
        QVariant value;
        QVariant expected; // invalid: the value itself
    } cases[] = {
        {"plain text", QStringLiteral("10min"), {}},
        {"empty text", QString(), QString()},
        {"spaces at both ends", QStringLiteral("  Firefox ESR "), {}},
        {"list and comment marks", QStringLiteral("a,b;c=d#e [General]"), {}},
        {"quotes and backslashes", QStringLiteral("\"q\" \\ \\\\n \\x41"), {}},
        {"control characters before hex digits",
         QStringLiteral("\x01"
                        "A\t7f\n\r\x1f"
                        "0\x7f"
                        "b"),
         {}},
        {"a NUL", QString(QChar(0)) + QStringLiteral("12"), {}},
        {"non-ASCII", QStringLiteral("ü 中 🦊 é"), {}},
        {"a leading at sign", QStringLiteral("@ByteArray(not data)"), {}},
        {"two at signs", QStringLiteral("@@x"), {}},
        {"a name that looks like a flag", QStringLiteral("true"), {}},
        {"data: every byte", everyByte(), {}},
        {"data: JSON", QByteArray(R"([{"id":"A","message":"B, ü ; \"x\""}])"), {}},
        {"data: hex digits after escapes",
         QByteArray("\x01"
                    "ab\x00"
                    "9\xff"
                    "F",
                    7),
         {}},
        {"empty data", QByteArray(), {}},
        {"data: a closing bracket inside", QByteArray("a)b)"), {}},
        {"true", true, QStringLiteral("true")},
        {"false", false, QStringLiteral("false")},
        {"an int", 42, QStringLiteral("42")},
        {"the largest qint64", std::numeric_limits<qint64>::max(), QStringLiteral("9223372036854775807")},
        {"a negative qint64", qint64(-7), QStringLiteral("-7")},
        {"a double", 1773480413.25, QStringLiteral("1773480413.25")},
        {"a small double", 1e-300, QStringLiteral("1e-300")},
        {"a time in UTC", utc, {}},
        {"a local time", utc.toLocalTime(), {}},
        {"a time with an offset", utc.toOffsetFromUtc(3600 * 5 + 1800), {}},
        {"no value", QVariant(), {}},
    };
    for (const auto &c : cases) {
        // The second key sorts after the first, so a value that ran past the end of its line would
        // damage or swallow it.
        const QMap<QString, QVariant> values{{QStringLiteral("key"), c.value}, {QStringLiteral("other"), 1}};
        const std::optional<QByteArray> text = iniFileText(values);
        ASSERT_TRUE(text) << c.what;
        const QMap<QString, QVariant> back = readBack(*text);
        const QVariant expected = c.expected.isValid() ? c.expected : c.value;
        ASSERT_TRUE(back.contains(QStringLiteral("key"))) << c.what << ": " << text->toStdString();
        const QVariant got = back.value(QStringLiteral("key"));
        // QVariant can find numbers of different types equal, so the type is checked by itself.
        EXPECT_EQ(got.typeId(), expected.typeId()) << c.what << ": " << text->toStdString();
        EXPECT_EQ(got, expected) << c.what << ": " << text->toStdString();
        if (expected.typeId() == QMetaType::QDateTime) {
            // QDateTime compares only the moment: 09:26 UTC equals 14:56 at +05:30. The time spec
            // and offset would be lost unseen without these two checks.
            EXPECT_EQ(got.toDateTime().timeSpec(), expected.toDateTime().timeSpec()) << c.what;
            EXPECT_EQ(got.toDateTime().offsetFromUtc(), expected.toDateTime().offsetFromUtc()) << c.what;
        }
        EXPECT_EQ(back.value(QStringLiteral("other")), QVariant(QStringLiteral("1"))) << c.what;
        // A line break or equals sign let through unescaped could have made a third key.
        EXPECT_EQ(back.size(), 2) << c.what << ": " << text->toStdString();
    }
}

TEST(IniText, SimpleValuesStayReadableAsTyped)
{
    // Given out of order, the keys come out sorted, as QMap keeps them, and simple values stand
    // without quotes.
    const auto text = iniFileText({{QStringLiteral("checkInterval"), QStringLiteral("5min")},
                                   {QStringLiteral("checkOnWake"), true},
                                   {QStringLiteral("browserChangeCount"), qint64(2)}});
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, "[General]\nbrowserChangeCount=2\ncheckInterval=5min\ncheckOnWake=true\n");
    // No settings give an empty text, without even the section line. That is a valid result,
    // different from the missing one that means the map was refused.
    EXPECT_EQ(iniFileText({}), QByteArray());
}

// What this writer does not know is left to Qt rather than written wrong.
TEST(IniText, LeavesToQtWhatItDoesNotKnow)
{
    // Each of these would come back changed or under another key if written plainly. Half a
    // surrogate pair, for one, has no valid UTF-8 form.
    const struct
    {
        const char *what;
        QString key;
        QVariant value;
    } cases[] = {
        {"a key in a section", QStringLiteral("Section/key"), 1},
        {"a key Qt escapes", QStringLiteral("with space"), 1},
        {"an empty key", QString(), 1},
        {"a list", QStringLiteral("list"), QStringList{QStringLiteral("a"), QStringLiteral("b")}},
        {"a rectangle", QStringLiteral("rect"), QRect(1, 2, 3, 4)},
        {"not a number", QStringLiteral("nan"), std::nan("")},
        {"a broken surrogate pair", QStringLiteral("text"), QString(QChar(0xd800)) + QStringLiteral("x")},
    };
    // The key beside it could be written, yet nothing is returned: one unknown entry refuses the
    // whole map, so no text with a setting missing can come out.
    for (const auto &c : cases)
        EXPECT_FALSE(iniFileText({{c.key, c.value}, {QStringLiteral("fine"), 1}})) << c.what;
}

} // namespace
