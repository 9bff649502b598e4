/*
 * Exercises the settings store through real INI files in temporary folders and through the
 * in-memory fake, so that both keep one contract. Most tests write through one IniSettingsStore,
 * then read back through a second one or from the raw bytes on disk, which separates what was
 * saved from what an object merely remembers. Outside edits are played by rewriting the file under
 * an open store, and RewriteCounter watches the folder to tell how often the file was replaced.
 * The last tests cover declared settings, which pair a key with a default and sometimes a codec,
 * and run on the fake alone.
 */
#include "platform/IniSettingsStore.h"

#include "FakeSettingsStore.h"
#include "TestFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace kestrune;
using namespace kestrune::test;

TEST(SettingsStore, EveryValueTypeSurvivesARealIniFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("kestrune.conf"));
    // The length is given because the text holds a NUL in the middle, where a length taken from
    // the string would stop. The other bytes are ones an INI parser could trip on: a line break, a
    // byte that is not valid UTF-8, and separator and comment signs.
    const QByteArray bytes("[{\"id\":1}]\n\0\xff\x01 = ; # [x]", 25);
    const QDateTime when(QDate(2026, 3, 14), QTime(9, 26, 53, 589));
    // Mixes INI syntax, quotes and a comma with letters outside ASCII. The emoji takes two UTF-16
    // units, so an encoding that handles units one by one would damage it.
    const QString text = QStringLiteral("Firefox ESR, \"quoted\" = ; #x [General] ü 🦊");
    {
        // The writer lives in its own block, so it is gone before the reader opens the same path.
        IniSettingsStore writer(path);
        writer.setBool(QStringLiteral("monitoringEnabled"), true);
        writer.setBool(QStringLiteral("checkOnWake"), false);
        writer.setInt(QStringLiteral("browserChangeCount"), 42);
        // Far above 2^53, where doubles near this size are 1024 apart: a detour through a double
        // would lose the final 1.
        writer.setInt(QStringLiteral("big"), 9'000'000'000'000'000'001LL);
        writer.setInt(QStringLiteral("negative"), -7);
        writer.setDouble(QStringLiteral("updateSnoozeUntil"), 1773480413.25);
        writer.setString(QStringLiteral("checkInterval"), QStringLiteral("10min"));
        writer.setString(QStringLiteral("text"), text);
        writer.setData(QStringLiteral("KestruneLogs"), bytes);
        writer.setDate(QStringLiteral("lastBrowserChange"), when);
    }
    ASSERT_TRUE(QFile::exists(path));

    const IniSettingsStore reader(path);
    EXPECT_TRUE(reader.boolValue(QStringLiteral("monitoringEnabled")));
    // The fallback is the opposite of the stored value, so a reader that missed the key would
    // return true and fail here.
    EXPECT_FALSE(reader.boolValue(QStringLiteral("checkOnWake"), true));
    EXPECT_EQ(reader.intValue(QStringLiteral("browserChangeCount")), 42);
    EXPECT_EQ(reader.intValue(QStringLiteral("big")), 9'000'000'000'000'000'001LL);
    EXPECT_EQ(reader.intValue(QStringLiteral("negative")), -7);
    EXPECT_DOUBLE_EQ(reader.doubleValue(QStringLiteral("updateSnoozeUntil")), 1773480413.25);
    EXPECT_EQ(reader.stringValue(QStringLiteral("checkInterval")), QStringLiteral("10min"));
    EXPECT_EQ(reader.stringValue(QStringLiteral("text")), text);
    EXPECT_EQ(reader.dataValue(QStringLiteral("KestruneLogs")), bytes);
    EXPECT_EQ(reader.dateValue(QStringLiteral("lastBrowserChange")), when);

    // Data stays data and text stays text: neither reads as the other.
    EXPECT_FALSE(reader.stringValue(QStringLiteral("KestruneLogs")));
    // A value of the other type comes back as an empty result, which tests false, and not as
    // converted content.
    EXPECT_FALSE(reader.dataValue(QStringLiteral("text")));
    EXPECT_FALSE(reader.dateValue(QStringLiteral("checkInterval")));
    EXPECT_TRUE(reader.contains(QStringLiteral("checkOnWake")));
    EXPECT_FALSE(reader.contains(QStringLiteral("absent")));
}

TEST(SettingsStore, TypedReadersConvertTextAsTheIniFileGivesIt)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("hand-written.conf"));
    // The quotes around " 7 " keep its spaces, which QSettings would trim from a bare value, so
    // the integer reader has to cope with them itself.
    ASSERT_TRUE(writeFile(path, "[General]\n"
                                "t1=true\nt2=TRUE\nt3=yes\nt4=1\nt5=2.5\n"
                                "f1=false\nf2=no\nf3=0\nf4=0.0\n"
                                "n1=42\nn2=\" 7 \"\nn3=3.9\nn4=-12\nn5=1e3\n"
                                "d1=2.5\nd2=-0.125\nd3=12\n"
                                "junk=banana\nempty=\n"));
    const IniSettingsStore s(path);

    // Each flag is read with the opposite fallback, here false and below true, so a value that
    // failed to convert cannot pass by luck.
    for (const char *key : {"t1", "t2", "t3", "t4", "t5"})
        EXPECT_TRUE(s.boolValue(QString::fromLatin1(key), false)) << key;
    for (const char *key : {"f1", "f2", "f3", "f4"})
        EXPECT_FALSE(s.boolValue(QString::fromLatin1(key), true)) << key;

    // Fractions are cut, not rounded (3.9 gives 3), exponents are understood (1e3 gives 1000) and
    // a true flag counts as 1. The fallback of -1 is none of the expected numbers.
    const std::vector<std::pair<const char *, qint64>> ints{{"n1", 42},  {"n2", 7},    {"n3", 3},
                                                            {"n4", -12}, {"n5", 1000}, {"t1", 1}};
    for (const auto &[key, expected] : ints)
        EXPECT_EQ(s.intValue(QString::fromLatin1(key), -1), expected) << key;

    const std::vector<std::pair<const char *, double>> doubles{{"d1", 2.5}, {"d2", -0.125}, {"d3", 12.0}};
    for (const auto &[key, expected] : doubles)
        EXPECT_DOUBLE_EQ(s.doubleValue(QString::fromLatin1(key), -1), expected) << key;

    // Unconvertible or absent values give the caller's fallback.
    for (const char *key : {"junk", "empty", "absent"}) {
        const QString k = QString::fromLatin1(key);
        // Both fallbacks are tried, since one alone might match a wrong conversion. The key
        // "empty" exists but holds no text, and for these readers that is the same as being
        // absent.
        EXPECT_TRUE(s.boolValue(k, true)) << key;
        EXPECT_FALSE(s.boolValue(k, false)) << key;
        EXPECT_EQ(s.intValue(k, 99), 99) << key;
        EXPECT_DOUBLE_EQ(s.doubleValue(k, 0.5), 0.5) << key;
    }
    EXPECT_EQ(s.stringValue(QStringLiteral("junk")), QStringLiteral("banana"));
    EXPECT_FALSE(s.stringValue(QStringLiteral("absent")));
    EXPECT_FALSE(s.dataValue(QStringLiteral("junk")));
    EXPECT_FALSE(s.dateValue(QStringLiteral("n1")));
}

TEST(SettingsStore, ChangedFollowsEveryWriteAndRemovalWithTheValueInPlace)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    IniSettingsStore ini(dir.filePath(QStringLiteral("k.conf")));
    FakeSettingsStore fake;

    // The same steps run on the real store and on the fake, so tests built on the fake can rely on
    // the same signals, order and timing.
    for (SettingsStore *store : std::initializer_list<SettingsStore *>{&ini, &fake}) {
        QSignalSpy spy(store, &SettingsStore::changed);
        QStringList seenValues;
        QObject::connect(store, &SettingsStore::changed, store, [&](const QString &key) {
            // A directly connected observer already reads the new value.
            seenValues.append(store->contains(key) ? store->value(key).toString() : QStringLiteral("<gone>"));
        });

        store->setBool(QStringLiteral("checkOnWake"), true);
        // Observers are told of each write, not of each difference, so code that reacts to the
        // signal must tolerate a repeated value.
        store->setBool(QStringLiteral("checkOnWake"), true); // unchanged, still a change signal
        store->setString(QStringLiteral("checkInterval"), QStringLiteral("5min"));
        store->setInt(QStringLiteral("browserChangeCount"), 3);
        store->remove(QStringLiteral("checkInterval"));
        // Removing a key that was never there signals too, which makes six: four writes and two
        // removals.
        store->remove(QStringLiteral("neverStored"));

        ASSERT_EQ(spy.count(), 6);
        QStringList keys;
        for (const auto &args : spy)
            keys.append(args.at(0).toString());
        EXPECT_EQ(keys, (QStringList{"checkOnWake", "checkOnWake", "checkInterval", "browserChangeCount",
                                     "checkInterval", "neverStored"}));
        // Values are compared as text because the two stores may hold different variant types;
        // true and 3 read the same either way. After a removal the key is already gone when the
        // observer runs.
        EXPECT_EQ(seenValues, (QStringList{"true", "true", "5min", "3", "<gone>", "<gone>"}));
    }
}

TEST(SettingsStore, EachWriteReachesTheFileAtOnceAndOutsideEditsAreSeen)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("kestrune.conf"));
    IniSettingsStore store(path);
    // The bytes on disk, as another process would find them while ours
    // stays open (QSettings objects of one process share a cache).
    const auto onDisk = [&path] { return fileContents(path); };

    store.setString(QStringLiteral("checkInterval"), QStringLiteral("5min"));
    // The store is still open here, so the text can only be on disk if the write itself saved it,
    // without waiting for the destructor or the event loop.
    EXPECT_TRUE(onDisk().contains("checkInterval=5min")) << onDisk().toStdString();
    store.setBool(QStringLiteral("checkOnWake"), true);
    EXPECT_TRUE(onDisk().contains("checkOnWake=true")) << onDisk().toStdString();
    store.remove(QStringLiteral("checkInterval"));
    EXPECT_FALSE(onDisk().contains("checkInterval")) << onDisk().toStdString();

    // A first launch: neither the file nor its folder is there yet.
    const QString fresh = dir.filePath(QStringLiteral("config/kestrune/kestrune.conf"));
    // Two folder levels, config and kestrune, are missing, so the first write has to create them
    // before it can save.
    IniSettingsStore first(fresh);
    first.setBool(QStringLiteral("hasLaunchedBefore"), true);
    EXPECT_TRUE(fileContents(fresh).contains("hasLaunchedBefore=true"));

    // Another program rewrites the file.
    ASSERT_TRUE(writeFile(path, "[General]\nemailCheckInterval=daily\n"));
    // The open store notices the new content on a plain read. The rewrite replaced the whole file,
    // so checkOnWake must vanish as well and not linger from memory.
    EXPECT_EQ(store.stringValue(QStringLiteral("emailCheckInterval")), QStringLiteral("daily"));
    EXPECT_FALSE(store.contains(QStringLiteral("checkOnWake")));
}

namespace {

// Sets a file's modification time to the nanosecond.
bool setModified(const QString &path, qint64 ns)
{
    // UTIME_OMIT leaves the access time alone. The rest splits into seconds and nanoseconds:
    // 1700000000123000100 becomes 1700000000 s and 123000100 ns.
    const struct timespec times[2] = {{0, UTIME_OMIT}, {ns / 1000000000, ns % 1000000000}};
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0;
}

} // namespace

// Qt parses a file again only when its size or its time to the millisecond
// moved: an outside rewrite of the same length within one millisecond of
// the last read kept the old value, and the next write put it back.
TEST(SettingsStore, AnOutsideRewriteOfTheSameLengthInTheSameMillisecondIsSeen)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("kestrune.conf"));
    // Sits exactly on millisecond 123 of its second. Adding 100 or 200 ns stays within that
    // millisecond, so the two versions differ only in their nanoseconds and one character.
    constexpr qint64 kAt = 1'700'000'000'123'000'000LL;
    ASSERT_TRUE(writeFile(path, "[General]\ncheckInterval=5min\n"));
    ASSERT_TRUE(setModified(path, kAt + 100));
    IniSettingsStore store(path);
    IniSettingsStore second(path); // another reader in the same process
    // These reads matter beyond their check: both stores must have taken in the old content before
    // the rewrite, or there would be nothing stale to catch.
    ASSERT_EQ(store.stringValue(QStringLiteral("checkInterval")), QStringLiteral("5min"));
    ASSERT_EQ(second.stringValue(QStringLiteral("checkInterval")), QStringLiteral("5min"));

    ASSERT_TRUE(writeFile(path, "[General]\ncheckInterval=1min\n"));
    ASSERT_TRUE(setModified(path, kAt + 200));
    EXPECT_EQ(store.stringValue(QStringLiteral("checkInterval")), QStringLiteral("1min"));
    // The first store has already picked up the change by now. That must not hide it from the
    // second, as both work on the same file in one process.
    EXPECT_EQ(second.stringValue(QStringLiteral("checkInterval")), QStringLiteral("1min"));
    // Writing an unrelated key saves the whole file again, so a store working from old content
    // would bring 5min back.
    store.setBool(QStringLiteral("checkOnWake"), true);
    EXPECT_TRUE(fileContents(path).contains("checkInterval=1min")) << fileContents(path).toStdString();
}

// Values only Qt writes (a list typed by hand, a key in a section of its
// own) go through a write as they were.
TEST(SettingsStore, ValuesOnlyQtWritesSurviveAWrite)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("kestrune.conf"));
    ASSERT_TRUE(writeFile(path, "[General]\nlist=a, b\ncheckOnWake=true\n\n[Window]\nsize=3\n"));
    {
        IniSettingsStore store(path);
        // Adding one key rewrites the file, and the keys this store did not touch have to come
        // through with it.
        store.setInt(QStringLiteral("browserChangeCount"), 5);
    }
    const IniSettingsStore reader(path);
    // QSettings reads an unquoted comma as a list separator, so the value is a list of two and not
    // the text "a, b".
    EXPECT_EQ(reader.value(QStringLiteral("list")), QVariant(QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    // A key outside [General] is addressed as section/key, and its value arrives as text since the
    // file carries no type.
    EXPECT_EQ(reader.value(QStringLiteral("Window/size")), QVariant(QStringLiteral("3")));
    EXPECT_TRUE(reader.boolValue(QStringLiteral("checkOnWake")));
    EXPECT_EQ(reader.intValue(QStringLiteral("browserChangeCount")), 5);
}

namespace {

// Counts the times a file is put in place at a path (created there or
// renamed over it), as a rewrite through a temporary file does.
class RewriteCounter
{
public:
    // The watch is on the folder, not on the file: a rename puts a different file at the path, and
    // a watch on the old one would miss it. Counting starts here, so a test must have its starting
    // file in place first.
    explicit RewriteCounter(const QString &path)
        : m_name(QFileInfo(path).fileName().toUtf8())
        , m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        ::inotify_add_watch(m_fd, QFile::encodeName(QFileInfo(path).absolutePath()).constData(),
                            IN_MOVED_TO | IN_CREATE);
    }
    ~RewriteCounter() { ::close(m_fd); }

    // Drains the waiting events and returns the total since construction, not since the last call.
    // After one transaction and two single writes it therefore gives 3, not 2.
    int count()
    {
        // Aligned for inotify_event because the records are read in place through a cast pointer.
        alignas(inotify_event) char buffer[4096];
        for (;;) {
            const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
            // The descriptor is non-blocking, so an empty queue makes read fail at once instead of
            // waiting, and that ends the loop.
            if (n <= 0)
                return m_count;
            for (ssize_t at = 0; at < n;) {
                const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
                // Other files in the folder, such as a temporary one that is later renamed, raise
                // events under their own names and are not counted.
                if (event->len > 0 && m_name == event->name)
                    ++m_count;
                // Records vary in size: each is followed by len bytes of name with its padding, so
                // the step has to include both.
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
    }

private:
    QByteArray m_name;
    int m_fd;
    int m_count = 0;
};

} // namespace

// A change of several keys was a rewrite of the whole file per key.
TEST(SettingsStore, ATransactionIsOneRewriteAtItsEndAndReadsSeeItsWritesMeanwhile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("kestrune.conf"));
    ASSERT_TRUE(writeFile(path, "[General]\nbrowserChangeCount=4\nlastBrowserChange=old\n"));
    IniSettingsStore store(path);
    ASSERT_EQ(store.intValue(QStringLiteral("browserChangeCount")), 4);
    RewriteCounter rewrites(path);
    {
        const SettingsStore::Transaction outer(store);
        store.setData(QStringLiteral("KestruneLogs"), QByteArray("[]"));
        {
            // Ending the inner transaction must not write. Only the end of the outermost one does,
            // so a function with its own transaction can be called inside a larger one.
            const SettingsStore::Transaction inner(store);
            store.setInt(QStringLiteral("browserChangeCount"), 5);
        }
        store.remove(QStringLiteral("lastBrowserChange"));
        // Reads in mid-transaction answer from the pending writes, while the file below still
        // holds the old count of 4.
        EXPECT_EQ(store.intValue(QStringLiteral("browserChangeCount")), 5);
        EXPECT_FALSE(store.contains(QStringLiteral("lastBrowserChange")));
        EXPECT_EQ(store.dataValue(QStringLiteral("KestruneLogs")), QByteArray("[]"));
        EXPECT_EQ(rewrites.count(), 0);
        EXPECT_TRUE(fileContents(path).contains("browserChangeCount=4")) << "not before the end";
    }
    EXPECT_EQ(rewrites.count(), 1);
    const IniSettingsStore reader(path);
    EXPECT_EQ(reader.intValue(QStringLiteral("browserChangeCount")), 5);
    EXPECT_FALSE(reader.contains(QStringLiteral("lastBrowserChange")));
    EXPECT_EQ(reader.dataValue(QStringLiteral("KestruneLogs")), QByteArray("[]"));

    // Without one, every write is its own rewrite; an empty one is none.
    store.setInt(QStringLiteral("browserChangeCount"), 6);
    store.setInt(QStringLiteral("browserChangeCount"), 7);
    {
        const SettingsStore::Transaction nothing(store);
    }
    // The running total was 1 after the transaction. Two single writes add one each, and the empty
    // transaction adds none.
    EXPECT_EQ(rewrites.count(), 3);
}

namespace kestrune::test {
namespace {

enum class Speed { Slow, Fast };

// An unknown name gives nullopt, not a guess, which lets the setting fall back to its declared
// default.
std::optional<Speed> speedFromRaw(const QString &raw)
{
    if (raw == u"slow")
        return Speed::Slow;
    if (raw == u"fast")
        return Speed::Fast;
    return std::nullopt;
}

// Must stay the inverse of speedFromRaw. Whatever is not Slow becomes "fast", so a third speed
// would need a branch in both functions.
QString speedToRaw(Speed s)
{
    return s == Speed::Slow ? QStringLiteral("slow") : QStringLiteral("fast");
}

// A declaration's default stands wherever the file holds nothing usable:
// nothing at all, text where a flag belongs, or a name the codec does not know.
TEST(SettingsStore, DeclaredSettingsReadTheirDefaultWhenAbsentOrUnusable)
{
    const Setting<bool> flag{QStringLiteral("flag"), true};
    const Setting<qint64> count{QStringLiteral("count"), 7};
    const Setting<QString> name{QStringLiteral("name"), QStringLiteral("none")};
    const CodedSetting<Speed> speed{QStringLiteral("speed"), Speed::Fast, speedFromRaw, speedToRaw};

    FakeSettingsStore s;
    EXPECT_TRUE(s.get(flag));
    EXPECT_EQ(s.get(count), 7);
    EXPECT_EQ(s.get(name), QStringLiteral("none"));
    EXPECT_EQ(s.get(speed), Speed::Fast);

    s.preset(flag.key, QStringLiteral("maybe"));
    s.preset(count.key, QStringLiteral("many"));
    // A number where text belongs is not turned into "12"; the default stands.
    s.preset(name.key, 12);
    s.preset(speed.key, QStringLiteral("Slow")); // names are exact
    EXPECT_TRUE(s.get(flag));
    EXPECT_EQ(s.get(count), 7);
    EXPECT_EQ(s.get(name), QStringLiteral("none"));
    EXPECT_EQ(s.get(speed), Speed::Fast);

    // Each value differs from its default (false against true, 3 against 7, Slow against Fast), so
    // these reads cannot pass by falling back.
    s.preset(flag.key, QStringLiteral("false"));
    s.preset(count.key, QStringLiteral("3"));
    s.preset(speed.key, QStringLiteral("slow"));
    EXPECT_FALSE(s.get(flag));
    EXPECT_EQ(s.get(count), 3);
    EXPECT_EQ(s.get(speed), Speed::Slow);
}

TEST(SettingsStore, DeclaredSettingsWriteTheirStoredFormAndNothingRemovesAnOptional)
{
    const CodedSetting<Speed> speed{QStringLiteral("speed"), Speed::Fast, speedFromRaw, speedToRaw};
    // Declared without a default: a missing key reads as nullopt, and setting nullopt takes the
    // key out of the store.
    const Setting<std::optional<QDateTime>> when{QStringLiteral("when")};

    FakeSettingsStore s;
    QSignalSpy changed(&s, &SettingsStore::changed);
    s.set(speed, Speed::Slow);
    EXPECT_EQ(s.value(speed.key), QVariant(QStringLiteral("slow")));

    const QDateTime t = QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC);
    s.set(when, t);
    EXPECT_EQ(s.get(when), t);
    s.set(when, std::nullopt);
    EXPECT_FALSE(s.contains(when.key));
    EXPECT_EQ(s.get(when), std::nullopt);
    // One signal for the speed, one for the date and one for its removal.
    EXPECT_EQ(changed.count(), 3);
}

// A reset writes what the declaration says, in its stored form; an optional
// preference has no default and goes.
TEST(SettingsStore, ResetWritesEachDeclaredDefault)
{
    const Setting<bool> flag{QStringLiteral("flag"), true};
    const Setting<qint64> count{QStringLiteral("count"), 7};
    const CodedSetting<Speed> speed{QStringLiteral("speed"), Speed::Slow, speedFromRaw, speedToRaw};
    const Setting<std::optional<QString>> name{QStringLiteral("name")};

    FakeSettingsStore s;
    s.set(flag, false);
    s.set(count, 1);
    s.set(speed, Speed::Fast);
    s.set(name, QStringLiteral("x"));
    // Created after the four writes above, so it counts the resets alone, including the one that
    // removes the name.
    QSignalSpy changed(&s, &SettingsStore::changed);

    s.reset(flag);
    s.reset(count);
    s.reset(speed);
    s.reset(name);
    EXPECT_EQ(s.value(flag.key), QVariant(true));
    EXPECT_EQ(s.value(count.key), QVariant(qint64(7)));
    EXPECT_EQ(s.value(speed.key), QVariant(QStringLiteral("slow")));
    EXPECT_FALSE(s.contains(name.key));
    EXPECT_EQ(changed.count(), 4);
}

} // namespace
} // namespace kestrune::test
