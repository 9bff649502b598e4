/*
 * Tests a change log stored as one JSON array under a single settings key. An addition reads the
 * stored array again, puts the new entry first, cuts the list to its cap and writes it back; a
 * read sorts by time and yields nothing if an element within the cap is bad. Most tests use
 * Fixture, which joins the log manager to a fake store, console and clock, and preset raw bytes to
 * play another writer. They then check both the entries read and the bytes stored. Two tests work
 * on a real INI file, for the round trip and for edits made outside the open store.
 */
#include "core/handlers/ChangeLog.h"

#include "FakeClock.h"
#include "FakeConsole.h"
#include "FakeSettingsStore.h"
#include "TestFiles.h"
#include "core/i18n/DateTimeText.h"
#include "platform/IniSettingsStore.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

using namespace kestrune;
using namespace kestrune::test;

namespace {

// 2026-03-14 10:00:00.250 UTC, as seconds since 2001-01-01T00:00:00Z.
const QDateTime kStart = QDateTime(QDate(2026, 3, 14), QTime(10, 0, 0, 250), Qt::UTC).toLocalTime();

// The constant is 2001-01-01T00:00:00Z in Unix milliseconds. Dividing by 1000.0 keeps the
// milliseconds as a fraction: kStart gives 795175200.25, which a double holds exactly.
double referenceSeconds(const QDateTime &t)
{
    return (t.toMSecsSinceEpoch() - 978307200000LL) / 1000.0;
}

// Odd numbers make email entries, even ones browser entries. The id is new on each call and
// written in upper case without braces, the form the log itself stores.
QJsonObject entryJson(int n, double timestamp)
{
    return QJsonObject{{"id", QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper()},
                       {"type", n % 2 ? "email" : "browser"},
                       {"message", QStringLiteral("entry ") + QString::number(n)},
                       {"timestamp", timestamp}};
}

// Compact form, the one the log writes, so that stored bytes can be compared directly.
QByteArray arrayBytes(const QJsonArray &array)
{
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

// `log` is built from the three members above it, so it has to stay the last one.
struct Fixture
{
    FakeSettingsStore settings;
    FakeConsole console;
    FakeClock clock{kStart};
    LogManager log{settings, console, clock};

    // Looks at the raw value without going through the log manager. Bytes that do not parse give
    // an empty array, so callers check the size before they use an element.
    QJsonArray storedArray() const
    {
        const QVariant v = settings.value(LogManager::logsKey());
        EXPECT_EQ(v.typeId(), QMetaType::QByteArray);
        return QJsonDocument::fromJson(v.toByteArray()).array();
    }
    // n stored entries, entry i one minute after entry i-1, oldest "entry 0".
    void presetEntries(int n)
    {
        // Filled from the highest number down, so the array is newest first. Entry 0 lies 24 hours
        // before kStart; with n = 1000 the newest is 59940 s later, still 26460 s before kStart,
        // so an entry logged at kStart is the newest.
        QJsonArray a;
        for (int i = n - 1; i >= 0; --i)
            a.append(entryJson(i, referenceSeconds(kStart) - 3600.0 * 24 + 60.0 * i));
        settings.preset(LogManager::logsKey(), arrayBytes(a));
    }
};

} // namespace

TEST(ChangeLog, EmptyThenOneEmailEntry)
{
    Fixture f;
    EXPECT_TRUE(f.log.getAllLogs().isEmpty());

    f.log.logEmailChange(QStringLiteral("Evolution"), QStringLiteral("Thunderbird"));

    const QJsonArray stored = f.storedArray();
    ASSERT_EQ(stored.size(), 1);
    const QJsonObject o = stored[0].toObject();
    // The list is complete: a fifth member would fail here. QJsonObject returns its keys sorted,
    // whatever order they were written in.
    EXPECT_EQ(o.keys(), (QStringList{"id", "message", "timestamp", "type"}));
    EXPECT_EQ(o.value("type").toString(), QStringLiteral("email"));
    EXPECT_EQ(o.value("message").toString(), QStringLiteral("Email client changed from Evolution to Thunderbird"));
    ASSERT_TRUE(o.value("timestamp").isDouble());
    EXPECT_DOUBLE_EQ(o.value("timestamp").toDouble(), referenceSeconds(kStart));
    EXPECT_EQ(f.console.lines, QStringList{"📝 Log: Email client changed from Evolution to Thunderbird"});

    const auto entries = f.log.getAllLogs();
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].type, ChangeLogType::Email);
    EXPECT_EQ(entries[0].timestamp, kStart) << "milliseconds survive the round trip";
    EXPECT_EQ(entries[0].id.toString(QUuid::WithoutBraces).toUpper(), o.value("id").toString());
}

TEST(ChangeLog, BrowserMessageAndLineAreSanitisedOnlyForTheConsole)
{
    Fixture f;
    // The stored message keeps the line break as it came. On the console it is dropped, so that
    // one change remains one line and a name cannot start a line of its own.
    f.log.logBrowserChange(QStringLiteral("GNOME Web"), QStringLiteral("Firefox\n🦊 Fake line"));
    EXPECT_EQ(f.log.getAllLogs().at(0).message,
              QStringLiteral("Browser changed from GNOME Web to Firefox\n🦊 Fake line"));
    EXPECT_EQ(f.console.lines, QStringList{"📝 Log: Browser changed from GNOME Web to Firefox🦊 Fake line"});

    f.console.clear();
    // Empty names are logged too, and nothing is put in their place: both spaces around the first
    // gap remain.
    f.log.logBrowserChange(QString(), QString());
    EXPECT_EQ(f.console.lines, QStringList{"📝 Log: Browser changed from  to "});
}

TEST(ChangeLog, IdsAreDistinctAndUpperCase)
{
    Fixture f;
    for (int i = 0; i < 5; ++i)
        f.log.logBrowserChange(QStringLiteral("A"), QStringLiteral("B"));
    QSet<QString> ids;
    // Groups of 8, 4, 4, 4 and 12 digits, with no braces and no lower-case letters. Collecting the
    // ids in a set shows they are distinct: a repeated one would leave fewer than five.
    const QRegularExpression form(QStringLiteral("^[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}$"));
    for (const QJsonValue &v : f.storedArray()) {
        const QString id = v.toObject().value("id").toString();
        EXPECT_TRUE(form.match(id).hasMatch()) << id.toStdString();
        ids.insert(id);
    }
    EXPECT_EQ(ids.size(), 5);
}

TEST(ChangeLog, CapKeepsTheNewestThousand)
{
    struct Case
    {
        int stored;
        int expected;
    };
    // 999 stored and one added make 1000, so entry 0 stays. 1000 and one make 1001, so entry 0 is
    // dropped and entry 1 becomes the last.
    for (const Case c : {Case{999, 1000}, Case{1000, 1000}}) {
        Fixture f;
        f.presetEntries(c.stored);
        f.log.logBrowserChange(QStringLiteral("Chromium"), QStringLiteral("Firefox"));

        const auto entries = f.log.getAllLogs();
        ASSERT_EQ(entries.size(), c.expected) << c.stored;
        EXPECT_EQ(entries.first().message, QStringLiteral("Browser changed from Chromium to Firefox"));
        const bool oldestKept = entries.last().message == QStringLiteral("entry 0");
        EXPECT_EQ(oldestKept, c.stored < LogManager::kMaxLogs) << c.stored;
        if (c.stored == LogManager::kMaxLogs) {
            EXPECT_EQ(entries.last().message, QStringLiteral("entry 1"));
        }
        // The cap applies to what is written, not only to what a read returns.
        EXPECT_EQ(f.storedArray().size(), c.expected);
    }
}

// An addition encodes only its new entry; the stored array must still be
// byte for byte what the JSON encoder writes for the whole list, and the
// store is read again each time: an edit made outside, even one of the same
// length, is what the next read and addition start from.
TEST(ChangeLog, AdditionsWriteTheEncodersBytesAndStartFromTheStoredLog)
{
    Fixture f;
    // The names hold what an encoder must escape or pass through: a quote, a backslash, a line
    // break, a control character, characters beyond ASCII, and nothing at all. Each step of
    // 1234.567 s also gives the timestamps decimals, starting with 795176434.817, so the way
    // numbers are written is compared as well.
    f.presetEntries(3);
    for (const QString &name :
         {QStringLiteral("Fire\"fox\\ ü\n🦊"), QStringLiteral("A\u0001B"), QStringLiteral("")}) {
        f.clock.advance(std::chrono::milliseconds(1234567));
        f.log.logBrowserChange(name, QStringLiteral("Chromium"));
    }
    const QByteArray stored = f.settings.value(LogManager::logsKey()).toByteArray();
    // Parsing the stored bytes and encoding them again must change nothing: no stray spaces, no
    // other member order and no other escapes.
    EXPECT_EQ(stored, arrayBytes(f.storedArray()));
    ASSERT_EQ(f.log.getAllLogs().size(), 6);

    QByteArray edited = stored;
    const qsizetype at = edited.indexOf("entry 1");
    ASSERT_GE(at, 0);
    edited.replace(at, 7, "entry 9");
    f.settings.preset(LogManager::logsKey(), edited);
    QStringList messages;
    for (const ChangeLogEntry &e : f.log.getAllLogs())
        messages.append(e.message);
    EXPECT_TRUE(messages.contains(QStringLiteral("entry 9")));
    EXPECT_FALSE(messages.contains(QStringLiteral("entry 1")));

    f.log.logEmailChange(QStringLiteral("A"), QStringLiteral("B"));
    messages.clear();
    for (const ChangeLogEntry &e : f.log.getAllLogs())
        messages.append(e.message);
    // Three preset entries, three additions and this one make 7. The edited message has to be
    // among them, since the addition starts from the edited bytes.
    EXPECT_EQ(messages.size(), 7);
    EXPECT_TRUE(messages.contains(QStringLiteral("entry 9")));
    EXPECT_EQ(f.settings.value(LogManager::logsKey()).toByteArray(), arrayBytes(f.storedArray()));
}

TEST(ChangeLog, ALongerStoredArrayReadsAsItsFirstThousand)
{
    // Written by another program: the entries past the cap are not read,
    // not even a bad one.
    Fixture f;
    f.presetEntries(1500);
    QJsonArray a = QJsonDocument::fromJson(f.settings.value(LogManager::logsKey()).toByteArray()).array();
    // This lands at index 1500. Among the first 1000 elements the same value would make the whole
    // log read empty.
    a.append(QStringLiteral("not an entry"));
    f.settings.preset(LogManager::logsKey(), arrayBytes(a));

    const auto entries = f.log.getAllLogs();
    ASSERT_EQ(entries.size(), LogManager::kMaxLogs);
    EXPECT_EQ(entries.first().message, QStringLiteral("entry 1499"));
    EXPECT_EQ(entries.last().message, QStringLiteral("entry 500"));

    f.log.logEmailChange(QStringLiteral("A"), QStringLiteral("B"));
    // The new entry and the first 999 stored ones remain. Only the size is checked, as the presets
    // reach past kStart here: entry 1499 lies 3540 s after it.
    EXPECT_EQ(f.storedArray().size(), LogManager::kMaxLogs);
}

TEST(ChangeLog, NewEntryGoesFirstEvenWhenOlderAndReadsSortItIn)
{
    Fixture f;
    f.presetEntries(3);
    // Thirty days back is earlier than all three presets, so the new entry is the oldest by time
    // although it was added last.
    f.clock.setNow(kStart.addDays(-30)); // clock set back
    f.log.logEmailChange(QStringLiteral("A"), QStringLiteral("B"));
    // The stored position follows the order of additions, while the read below sorts by timestamp.
    // Code that takes the first stored element for the latest time would be wrong here.
    EXPECT_EQ(f.storedArray().at(0).toObject().value("message").toString(),
              QStringLiteral("Email client changed from A to B"));
    const auto entries = f.log.getAllLogs();
    ASSERT_EQ(entries.size(), 4);
    EXPECT_EQ(entries.last().message, QStringLiteral("Email client changed from A to B"));
}

TEST(ChangeLog, UnsortedStoredArrayReadsNewestFirst)
{
    Fixture f;
    const double t = referenceSeconds(kStart);
    // Offsets from t are -50, +10.5, -100 and 0, with +1 for the one appended below. Newest first,
    // that gives 2, 5, 4, 1, 3.
    QJsonArray a{entryJson(1, t - 50), entryJson(2, t + 10.5), entryJson(3, t - 100), entryJson(4, t)};
    // Unknown members are ignored.
    QJsonObject extra = entryJson(5, t + 1);
    extra.insert("severity", 3);
    a.append(extra);
    f.settings.preset(LogManager::logsKey(), arrayBytes(a));

    QStringList order;
    for (const ChangeLogEntry &e : f.log.getAllLogs())
        order.append(e.message);
    EXPECT_EQ(order, (QStringList{"entry 2", "entry 5", "entry 4", "entry 1", "entry 3"}));
}

// The first addition after a start encoded every stored entry again: with a
// full log, milliseconds on the main thread. Each keeps its stored text, in
// the order the entries read.
TEST(ChangeLog, AnAdditionKeepsEachStoredEntryAsItStands)
{
    Fixture f;
    const double t = referenceSeconds(kStart) - 1000;
    // Brackets, escaped quotes and a backslash inside the strings would mislead a search for the
    // element's end that does not keep track of strings. Encoding this entry anew would also show:
    // the spaces would go, the members would be sorted and 1e3 would be written differently.
    const QByteArray older = R"({ "id" : "7D2C1E0A-0000-4000-8000-000000000001", "type":"browser",)"
                             R"( "message":"a, ]} \"quoted\" \\ [x", "timestamp": 1e3, "extra": [1, {"k": "]"}]})";
    const QByteArray newer = QByteArray(R"({"id":"7D2C1E0A-0000-4000-8000-000000000002","message":"b",)")
                             + R"("timestamp":)" + QByteArray::number(t, 'f', 1) + R"(,"type":"email"})";
    // The older entry stands first in the store, so the addition has to swap the two. The spaces
    // and the line break between elements are not part of an entry and must disappear.
    f.settings.preset(LogManager::logsKey(), QByteArray(" [ ") + older + " ,\n" + newer + " ] ");
    ASSERT_EQ(f.log.getAllLogs().size(), 2);

    f.log.logBrowserChange(QStringLiteral("A"), QStringLiteral("B"));
    const QByteArray stored = f.settings.value(LogManager::logsKey()).toByteArray();
    const QJsonArray array = f.storedArray();
    ASSERT_EQ(array.size(), 3);
    // Only the new entry is compared in the encoder's form. The other two must be the very bytes
    // that were preset, joined by bare commas.
    EXPECT_EQ(stored, QByteArray("[") + QJsonDocument(array.at(0).toObject()).toJson(QJsonDocument::Compact) + ","
                          + newer + "," + older + "]");
    QStringList messages;
    for (const ChangeLogEntry &e : f.log.getAllLogs())
        messages.append(e.message);
    EXPECT_EQ(messages, (QStringList{"Browser changed from A to B", "b", R"(a, ]} "quoted" \ [x)"}));
}

TEST(ChangeLog, AnyBadElementMakesTheWholeLogReadEmptySilently)
{
    const double t = 795000000.0;
    // Builds an array of one good entry and one with a single member changed, so an empty result
    // shows that the good neighbour is not returned either. An undefined value stands for taking
    // the member out.
    const auto with = [&](const char *key, const QJsonValue &value) {
        QJsonObject o = entryJson(0, t);
        if (value.isUndefined())
            o.remove(QString::fromLatin1(key));
        else
            o.insert(QString::fromLatin1(key), value);
        return arrayBytes(QJsonArray{entryJson(1, t), o});
    };
    // QUuid would accept the braced id by itself, so the reader has to be stricter than that. In
    // the truncated row the last three bytes are the closing quote, the brace and the bracket.
    const std::vector<std::pair<const char *, QByteArray>> cases{
        {"unknown type", with("type", "web")},
        {"type in capitals", with("type", "EMAIL")},
        {"missing timestamp", with("timestamp", QJsonValue::Undefined)},
        {"textual timestamp", with("timestamp", "795000000")},
        {"missing id", with("id", QJsonValue::Undefined)},
        {"id no UUID", with("id", "entry-1")},
        {"braced id", with("id", "{6F1C2A9E-4B7D-4E2A-9C11-0D5E8F3A7B21}")},
        {"message a number", with("message", 12)},
        {"message null", with("message", QJsonValue::Null)},
        {"element not an object", arrayBytes(QJsonArray{entryJson(1, t), "entry"})},
        {"an object, not an array", QJsonDocument(entryJson(1, t)).toJson()},
        {"not JSON", QByteArrayLiteral("\x00\xff garbage")},
        {"truncated", arrayBytes(QJsonArray{entryJson(1, t)}).chopped(3)},
    };
    for (const auto &[label, bytes] : cases) {
        Fixture f;
        f.settings.preset(LogManager::logsKey(), bytes);
        EXPECT_TRUE(f.log.getAllLogs().isEmpty()) << label;
        // A read says nothing about a bad log; the console line comes with the addition that
        // overwrites it, as UnreadableValueIsKeptBeforeTheFirstOverwrite shows.
        EXPECT_TRUE(f.console.lines.isEmpty()) << label;
    }
}

TEST(ChangeLog, TextInsteadOfDataReadsEmpty)
{
    Fixture f;
    // The same JSON as text instead of a byte array: the content would be readable, and the type
    // of the stored value alone makes it read empty.
    f.settings.preset(LogManager::logsKey(), QString::fromUtf8(arrayBytes(QJsonArray{entryJson(1, 7.0)})));
    EXPECT_TRUE(f.log.getAllLogs().isEmpty());
}

TEST(ChangeLog, UnreadableValueIsKeptBeforeTheFirstOverwrite)
{
    Fixture f;
    const QByteArray first = QByteArrayLiteral("[{\"id\":\"broken\"}]");
    f.settings.preset(LogManager::logsKey(), first);
    ASSERT_TRUE(f.log.getAllLogs().isEmpty());
    EXPECT_FALSE(f.settings.contains(LogManager::unreadableBackupKey())) << "reading alone changes nothing";

    // The addition is the moment at which the old bytes would be lost, so they are copied to the
    // backup key first. The log then begins again with just this entry.
    f.log.logBrowserChange(QStringLiteral("A"), QStringLiteral("B"));
    EXPECT_EQ(f.settings.value(LogManager::unreadableBackupKey()), QVariant(first));
    ASSERT_EQ(f.log.getAllLogs().size(), 1) << "the log holds the new entry";
    EXPECT_TRUE(f.console.contains(QStringLiteral("⚠️ The stored change log could not be read; it was kept under ")
                                   + LogManager::unreadableBackupKey()));

    // A readable log is never backed up.
    f.log.logBrowserChange(QStringLiteral("B"), QStringLiteral("C"));
    EXPECT_EQ(f.log.getAllLogs().size(), 2);
    EXPECT_EQ(f.settings.value(LogManager::unreadableBackupKey()), QVariant(first));

    // A later, different unreadable value does not replace the first backup.
    const QString second = QStringLiteral("written as text by something else");
    f.settings.preset(LogManager::logsKey(), second);
    f.log.logEmailChange(QStringLiteral("C"), QStringLiteral("D"));
    EXPECT_EQ(f.settings.value(LogManager::unreadableBackupKey()), QVariant(first));
    // A further unreadable value goes under the next number, and it is kept as the string it was,
    // not turned into bytes.
    EXPECT_EQ(f.settings.value(LogManager::unreadableBackupKey() + QStringLiteral("2")), QVariant(second));

    // The same bytes again are not kept twice.
    f.settings.preset(LogManager::logsKey(), first);
    // These bytes are already kept under the first key, so no third copy is made. The log still
    // starts again from the new entry alone.
    f.log.logEmailChange(QStringLiteral("D"), QStringLiteral("E"));
    EXPECT_FALSE(f.settings.contains(LogManager::unreadableBackupKey() + QStringLiteral("3")));
    EXPECT_EQ(f.log.getAllLogs().size(), 1);
}

TEST(ChangeLog, RemovingTheBackupsTakesEveryKeptCopyAndNothingElse)
{
    Fixture f;
    for (int n = 1; n <= 3; ++n)
        f.settings.preset(LogManager::unreadableBackupKey(n), QByteArray("copy ") + QByteArray::number(n));
    f.settings.preset(LogManager::logsKey(), QByteArrayLiteral("[]"));
    // This key ends in a letter where a kept copy has a number or nothing, so removal must not
    // take everything that shares the beginning of the name.
    f.settings.preset(QStringLiteral("KestruneLogsUnreadableBackupX"), 1);
    ASSERT_EQ(LogManager::unreadableBackupKey(2), LogManager::unreadableBackupKey() + QStringLiteral("2"));

    f.log.removeUnreadableBackups();
    for (int n = 1; n <= 3; ++n)
        EXPECT_FALSE(f.settings.contains(LogManager::unreadableBackupKey(n))) << n;
    EXPECT_TRUE(f.settings.contains(LogManager::logsKey())) << "the log itself is clearAllLogs()'s";
    EXPECT_TRUE(f.settings.contains(QStringLiteral("KestruneLogsUnreadableBackupX")));
}

TEST(ChangeLog, ClearPrintsItsLineAlsoWhenEmpty)
{
    Fixture f;
    f.log.clearAllLogs();
    EXPECT_EQ(f.console.lines, QStringList{"🗑️ All logs cleared"});

    f.log.logBrowserChange(QStringLiteral("A"), QStringLiteral("B"));
    f.console.clear();
    f.log.clearAllLogs();
    EXPECT_EQ(f.console.lines, QStringList{"🗑️ All logs cleared"});
    // Clearing removes the key itself and does not leave an empty array behind.
    EXPECT_FALSE(f.settings.contains(LogManager::logsKey()));
    EXPECT_TRUE(f.log.getAllLogs().isEmpty());
}

TEST(ChangeLog, SurvivesARealIniFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("kestrune.conf"));
    FakeConsole console;
    FakeClock clock{kStart};
    {
        // The store and its log end with this block, before the file is opened again, so the
        // entries read later can only have come from the file.
        IniSettingsStore settings(path);
        LogManager log(settings, console, clock);
        log.logBrowserChange(QStringLiteral("Chromium"), QStringLiteral("Firefox ESR"));
        // Five seconds apart, so that the order of the two entries on reading is certain: the
        // email entry is the newer one and comes first.
        clock.advance(std::chrono::seconds(5));
        log.logEmailChange(QStringLiteral("Evolution"), QStringLiteral("Thunderbird"));
    }
    IniSettingsStore reopened(path);
    LogManager log(reopened, console, clock);
    const auto entries = log.getAllLogs();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].type, ChangeLogType::Email);
    EXPECT_EQ(entries[1].message, QStringLiteral("Browser changed from Chromium to Firefox ESR"));
    EXPECT_EQ(entries[1].timestamp, kStart);
}

TEST(ChangeLog, TypeRawValues)
{
    // These words are the "type" values in stored logs. With another spelling, logs already
    // written would hold an unknown type and read as empty.
    EXPECT_EQ(toRawValue(ChangeLogType::Browser), QStringLiteral("browser"));
    EXPECT_EQ(toRawValue(ChangeLogType::Email), QStringLiteral("email"));
    EXPECT_EQ(changeLogTypeFromRaw(QStringLiteral("browser")), ChangeLogType::Browser);
    EXPECT_EQ(changeLogTypeFromRaw(QStringLiteral("email")), ChangeLogType::Email);
    // The match is exact: no change of case, no trimming, and an empty text is no type.
    for (const char *bad : {"Browser", "EMAIL", "mail", " email", ""})
        EXPECT_FALSE(changeLogTypeFromRaw(QString::fromLatin1(bad))) << bad;
}

TEST(ChangeLog, DescriptionUsesTheMediumDateAndTheUpperCaseType)
{
    const QDateTime when(QDate(2026, 3, 14), QTime(22, 5, 9));
    const ChangeLogEntry email{QUuid::createUuid(), ChangeLogType::Email,
                               QStringLiteral("Email client changed from A to B"), when};
    const ChangeLogEntry browser{QUuid::createUuid(), ChangeLogType::Browser,
                                 QStringLiteral("Browser changed from A to B"), when};
    // description() follows the system's locale, so the expected date is made with the same
    // function and the test does not depend on the machine's language.
    const QString date = mediumDateTimeText(when, QLocale::system());
    EXPECT_EQ(email.description(), "[" + date + "] EMAIL: Email client changed from A to B");
    EXPECT_EQ(browser.description(), "[" + date + "] BROWSER: Browser changed from A to B");
}

TEST(ChangeLog, MediumDateTimeText)
{
    const QDateTime when(QDate(2026, 3, 14), QTime(22, 5, 9));
    const QString us = mediumDateTimeText(when, QLocale(QStringLiteral("en_US")));
    // The space before PM is an ordinary one or a narrow no-break one, depending on the locale
    // data, so the two ends are checked separately.
    EXPECT_TRUE(us.startsWith(QStringLiteral("Mar 14, 2026 10:05:09"))) << us.toStdString();
    EXPECT_TRUE(us.endsWith(QStringLiteral("PM"))) << us.toStdString();
    EXPECT_EQ(mediumDateTimeText(when, QLocale(QStringLiteral("de_DE"))), QStringLiteral("14. März 2026 22:05:09"));
    // The date alone is 10 characters long: four digits, three signs, and three more digits for
    // month and day.
    EXPECT_EQ(mediumDateTimeText(when, QLocale(QStringLiteral("ja_JP"))).left(10), QStringLiteral("2026年3月14日"));
    // A quoted literal of the pattern survives; the weekday and the zone do not.
    const QString es = mediumDateTimeText(when, QLocale(QStringLiteral("es_ES")));
    EXPECT_EQ(es, QStringLiteral("14 de mar de 2026 22:05:09"));
    for (const char *name : {"C", "en_US", "fr_FR", "pl_PL", "zh_CN"}) {
        const QLocale locale{QString::fromLatin1(name)};
        const QString text = mediumDateTimeText(when, locale);
        // Qt counts days from Monday as 1, so 6 is Saturday, the weekday of 14 March 2026.
        EXPECT_FALSE(text.contains(locale.dayName(6, QLocale::LongFormat))) << name << text.toStdString();
        const QString fullMonth = locale.monthName(3, QLocale::LongFormat);
        // Where the long and the short month name are the same, as "mars" in French, finding the
        // long one proves nothing, so the check is left out.
        if (fullMonth != locale.monthName(3, QLocale::ShortFormat)) {
            EXPECT_FALSE(text.contains(fullMonth)) << name << text.toStdString();
        }
        EXPECT_TRUE(text.contains(QStringLiteral("2026"))) << name;
        // Only minutes and seconds are looked for, because the hour is 22 or 10 depending on the
        // locale's clock.
        EXPECT_TRUE(text.contains(QStringLiteral("05:09"))) << name;
    }
}

// Another writer of the file (a second instance, the user) may have changed
// the log since this one last read it; an addition that starts from what
// was read before loses that. The edit here keeps the file's size and time
// to the millisecond, which is all Qt looks at before it reads a file again.
TEST(ChangeLog, AnAdditionStartsFromTheFileAsItIsNow)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("kestrune.conf"));
    FakeConsole console;
    FakeClock clock{kStart};
    IniSettingsStore settings(path);
    LogManager log(settings, console, clock);
    log.logBrowserChange(QStringLiteral("Chromium"), QStringLiteral("Firefox"));

    QByteArray bytes = fileContents(path);
    const qsizetype at = bytes.indexOf("Chromium");
    ASSERT_GE(at, 0);
    // Both names have 8 letters, so the file keeps its size.
    bytes.replace(at, 8, "Epiphany");
    struct stat before;
    // Has to be read before the file is written, since writing changes the modification time that
    // is put back below.
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &before), 0);
    // Written in place, as an editor may, with the time put back.
    ASSERT_TRUE(writeFile(path, bytes));
    const struct timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);

    clock.advance(std::chrono::seconds(1));
    // Goes through the store that was opened before the edit, the one that could still hold
    // "Chromium" from its last read.
    log.logEmailChange(QStringLiteral("Evolution"), QStringLiteral("Thunderbird"));
    // A new store reads the file from the start, so the result does not depend on what the first
    // one holds in memory.
    IniSettingsStore reopened(path);
    QStringList messages;
    for (const ChangeLogEntry &e : LogManager(reopened, console, clock).getAllLogs())
        messages.append(e.message);
    EXPECT_EQ(messages, (QStringList{QStringLiteral("Email client changed from Evolution to Thunderbird"),
                                     QStringLiteral("Browser changed from Epiphany to Firefox")}));
}
