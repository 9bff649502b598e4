/*
 * Follows a filled form on its way to the JSON bytes that are sent. The first tests set the
 * payload's fields by hand and look at the serialised text, the later ones build it with
 * fromForm() and check what is derived from the mood index, the message, the clock and the build
 * settings. The time is passed in, which lets the result be compared with a fixed string.
 */
#include "core/feedback/FeedbackPayload.h"

#include "BuildConfig.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSysInfo>
#include <QTimeZone>

#include "QtPrinters.h"

#include <gtest/gtest.h>

using namespace kestrune;

TEST(FeedbackPayload, JsonHasTheNineMembersInOrder)
{
    FeedbackPayload p;
    p.mood = QString::fromUtf8("\U0001F929");
    p.rating = 5;
    p.tag = QStringLiteral("idea");
    p.message = QString::fromUtf8("Zeile 1\n\"zitiert\" \\ tab\t \u00fc \U0001F1E9\U0001F1EA");
    p.language = QStringLiteral("de");
    p.appVersion = QStringLiteral("1.0.0");
    p.appBuild = QStringLiteral("42");
    p.osVersion = QStringLiteral("Debian GNU/Linux 12 (bookworm), kernel 6.1.0");
    p.createdAt = QStringLiteral("2026-01-02T03:04:05Z");

    // Compared as bytes because QJsonObject sorts its keys, so parsing the text back could not
    // reveal the order of the members. Characters beyond ASCII stay as plain UTF-8.
    const QByteArray expected =
        "{\"mood\":\"\xF0\x9F\xA4\xA9\",\"rating\":5,\"tag\":\"idea\","
        "\"message\":\"Zeile 1\\n\\\"zitiert\\\" \\\\ tab\\t \xC3\xBC \xF0\x9F\x87\xA9\xF0\x9F\x87\xAA\","
        "\"language\":\"de\",\"appVersion\":\"1.0.0\",\"appBuild\":\"42\","
        "\"osVersion\":\"Debian GNU/Linux 12 (bookworm), kernel 6.1.0\","
        "\"createdAt\":\"2026-01-02T03:04:05Z\"}";
    EXPECT_EQ(p.toJson(), expected);

    // And it reads back as the same values.
    const QJsonObject read = QJsonDocument::fromJson(p.toJson()).object();
    EXPECT_EQ(read.size(), 9);
    EXPECT_EQ(read.value(QStringLiteral("message")).toString(), p.message);
    // Qt holds JSON numbers as doubles; this rules out a rating written as the string "5".
    EXPECT_TRUE(read.value(QStringLiteral("rating")).isDouble());
}

TEST(FeedbackPayload, ControlCharactersAreEscaped)
{
    FeedbackPayload p;
    p.message = QString::fromUtf8("a\u0001b\u001fc");
    const QByteArray json = p.toJson();
    EXPECT_TRUE(json.contains("\"message\":\"a\\u0001b\\u001fc\"")) << json.toStdString();
    EXPECT_FALSE(QJsonDocument::fromJson(json).isNull());
}

TEST(FeedbackPayload, BuiltFromTheForm)
{
    struct Case
    {
        int mood;
        qint64 rating;
        const char *emoji;
    };
    // The rating is the mood index plus one, so index 0 gives 1 and index 4 gives 5.
    const Case cases[] = {
        {0, 1, "\U0001F621"}, {1, 2, "\U0001F615"}, {2, 3, "\U0001F610"}, {3, 4, "\U0001F60A"}, {4, 5, "\U0001F929"}};
    // 05:04:05.678 at UTC+2 is 03:04:05 UTC, milliseconds dropped.
    const QDateTime now(QDate(2026, 1, 2), QTime(5, 4, 5, 678), Qt::OffsetFromUTC, 7200);
    for (const Case &c : cases) {
        // fromForm() has to trim the message itself: the outer blanks go, while the line break and
        // the space before "lines" stay.
        const FeedbackForm form{c.mood, FeedbackTag::Translation, QStringLiteral("  \n  two\n lines \n ")};
        const FeedbackPayload p = FeedbackPayload::fromForm(form, QStringLiteral("pt"), now);
        EXPECT_EQ(p.mood, QString::fromUtf8(c.emoji));
        EXPECT_EQ(p.rating, c.rating);
        EXPECT_EQ(p.tag, QStringLiteral("translation"));
        EXPECT_EQ(p.message, QStringLiteral("two\n lines"));
        EXPECT_EQ(p.language, QStringLiteral("pt"));
        EXPECT_EQ(p.appVersion, QStringLiteral(KESTRUNE_VERSION));
        EXPECT_EQ(p.appBuild, FeedbackPayload::orUnknown(QStringLiteral(KESTRUNE_BUILD_NUMBER)));
        EXPECT_EQ(p.createdAt, QStringLiteral("2026-01-02T03:04:05Z"));
        EXPECT_EQ(p.osVersion, FeedbackPayload::systemVersion());
    }
}

TEST(FeedbackPayload, SystemVersionNamesTheSystemAndTheKernel)
{
    const QString version = FeedbackPayload::systemVersion();
    // Just the two ends are compared; the text that joins product name and kernel version is left
    // open.
    EXPECT_TRUE(version.startsWith(QSysInfo::prettyProductName())) << version.toStdString();
    EXPECT_TRUE(version.endsWith(QSysInfo::kernelVersion())) << version.toStdString();
}

TEST(FeedbackPayload, MissingVersionsAreUnknownInLowerCase)
{
    EXPECT_EQ(FeedbackPayload::orUnknown(QString()), QStringLiteral("unknown"));
    // A value of blanks alone counts as missing, not just an empty one.
    EXPECT_EQ(FeedbackPayload::orUnknown(QStringLiteral("  ")), QStringLiteral("unknown"));
    EXPECT_EQ(FeedbackPayload::orUnknown(QStringLiteral("2.1")), QStringLiteral("2.1"));
}
