// Faults of the settings file: nothing the user had is lost, nothing fails
// silently.

#include "core/handlers/ChangeLog.h"
#include "platform/IniSettingsStore.h"

#include "FakeClock.h"
#include "FakeConsole.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace kestrune;
using namespace kestrune::test;

namespace {

// With a read-only folder or a full disk nothing reached the disk, and
// nothing said so.
TEST(IniSettingsStoreFaults, AFailedWriteIsSaidOnceAndRetriedWithTheNextOne)
{
    // One store lives through the whole test: the folder fails, works, and fails again beneath it.
    // What it keeps in memory and whether it has already complained both carry over from step to
    // step.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A file where the settings folder belongs: nothing can be written below it.
    const QString folder = dir.filePath(QStringLiteral("kestrune"));
    ASSERT_TRUE(writeFile(folder, "not a folder"));
    const QString path = folder + QStringLiteral("/kestrune.conf");
    FakeConsole console;
    IniSettingsStore store(path, &console);
    // The whole line is compared, so a change in its wording must be made here too.
    const QString failed = QStringLiteral("⚠️ Settings could not be saved to ") + path
                           + QStringLiteral("; they are kept in memory and saved with the next change");

    store.setInt(QStringLiteral("browserChangeCount"), 1);
    store.setString(QStringLiteral("checkInterval"), QStringLiteral("5min"));
    store.setInt(QStringLiteral("browserChangeCount"), 2);
    // Three writes failed, yet only the first was reported.
    EXPECT_EQ(console.lines, QStringList{failed});
    // Kept in memory meanwhile.
    EXPECT_EQ(store.intValue(QStringLiteral("browserChangeCount")), 2);
    // A key set while writing was failing is kept as well, not just the one that met the fault
    // first.
    EXPECT_EQ(store.stringValue(QStringLiteral("checkInterval")), QStringLiteral("5min"));

    // The fault goes away: the next write saves everything kept.
    ASSERT_TRUE(QFile::remove(folder));
    ASSERT_TRUE(QDir().mkpath(folder));
    // Only this key changes now, but the file must also receive the two that never reached the
    // disk, the counter with its latest value 2 and not the 1 set first.
    store.setBool(QStringLiteral("checkOnWake"), true);
    const QByteArray onDisk = fileContents(path);
    EXPECT_TRUE(onDisk.contains("browserChangeCount=2")) << onDisk.toStdString();
    EXPECT_TRUE(onDisk.contains("checkInterval=5min")) << onDisk.toStdString();
    EXPECT_TRUE(onDisk.contains("checkOnWake=true")) << onDisk.toStdString();
    // The successful write adds no line of its own; the one here is still the first complaint.
    EXPECT_EQ(console.lines.size(), 1);

    // A new fault after a success is said again.
    ASSERT_TRUE(QDir(folder).removeRecursively());
    ASSERT_TRUE(writeFile(folder, "not a folder"));
    store.setInt(QStringLiteral("browserChangeCount"), 3);
    store.setInt(QStringLiteral("browserChangeCount"), 4);
    // Two more failures add one more line: the success in between made the next failure worth
    // reporting, and the one after it is a repeat again.
    EXPECT_EQ(console.lines, (QStringList{failed, failed}));
    EXPECT_EQ(store.intValue(QStringLiteral("browserChangeCount")), 4);
}

// A file that cannot be read, or does not parse, was written over (or, a
// FIFO, hung start-up): it is moved aside whole before the first write.
TEST(IniSettingsStoreFaults, AnUnreadableFileIsMovedAsideBeforeTheFirstWrite)
{
    // Selects how the obstacle is put at the settings path and which of the later checks apply to
    // it.
    enum class Kind { Garbage, Folder, Fifo, NoPermission };
    const struct
    {
        const char *what;
        Kind kind;
        QString reason;
    } cases[] = {
        {"random bytes", Kind::Garbage, QStringLiteral("not a settings file")},
        {"a folder", Kind::Folder, QStringLiteral("not a regular file")},
        {"a FIFO", Kind::Fifo, QStringLiteral("not a regular file")},
        {"mode 000", Kind::NoPermission, QStringLiteral("Permission denied")},
    };
    const QByteArray garbage("\x89\x01\xfe[unclosed\n\x00\x13 no equals sign\n\xff\xfe\x7f", 36);
    for (const auto &c : cases) {
        // Root reads any file.
        if (c.kind == Kind::NoPermission && ::geteuid() == 0)
            continue;
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("kestrune.conf"));
        switch (c.kind) {
        case Kind::Garbage:
            ASSERT_TRUE(writeFile(path, garbage));
            break;
        case Kind::Folder:
            // The folder has something in it, so the test can tell a move with its contents from
            // an empty folder made anew.
            ASSERT_TRUE(QDir().mkpath(path + QStringLiteral("/inside")));
            break;
        case Kind::Fifo:
            ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
            break;
        case Kind::NoPermission:
            ASSERT_TRUE(writeFile(path, "[General]\ncheckOnWake=true\n"));
            // No permissions at all, so even the owner cannot open the file.
            ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::Permissions()));
            break;
        }
        // Noted before the store sees the path, to be compared with what is found under the new
        // name.
        const bool wasDir = QFileInfo(path).isDir();
        const qint64 size = QFileInfo(path).size();

        FakeConsole console;
        // Opening a FIFO to read blocks until somebody opens it to write, and nobody does here, so
        // a store that simply opened the path would never get past this point.
        IniSettingsStore store(path, &console);
        // Reads as a first launch, and touches nothing.
        EXPECT_FALSE(store.contains(QStringLiteral("hasLaunchedBefore"))) << c.what;
        EXPECT_FALSE(store.value(QStringLiteral("checkOnWake")).isValid()) << c.what;
        // A file that cannot be read is not reported while it is only being read; the message
        // comes with the move.
        EXPECT_TRUE(console.lines.isEmpty()) << c.what;
        if (c.kind == Kind::Garbage) {
            EXPECT_EQ(fileContents(path), garbage) << c.what;
        }

        // The first write sets off the move: the old entry gets a new name, and a fresh settings
        // file takes its place.
        store.setBool(QStringLiteral("hasLaunchedBefore"), true);
        // The name carries a time stamp the test cannot know, so it is searched for by pattern.
        // QDir leaves out a FIFO unless System is given.
        const QStringList aside =
            QDir(dir.path()).entryList({QStringLiteral("kestrune.conf.unreadable-*")}, QDir::AllEntries | QDir::System);
        // Must hold before first() is called below, which needs a list that is not empty.
        ASSERT_EQ(aside.size(), 1) << c.what;
        const QString asidePath = dir.filePath(aside.first());
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^kestrune\\.conf\\.unreadable-\\d{8}T\\d{6}Z$"))
                        .match(aside.first())
                        .hasMatch())
            << aside.first().toStdString();
        const QFileInfo kept(asidePath);
        // Type and size together show that the entry itself was moved, not replaced by a new one
        // of another kind.
        EXPECT_EQ(kept.isDir(), wasDir) << c.what;
        EXPECT_EQ(kept.size(), size) << c.what;
        if (c.kind == Kind::Garbage) {
            EXPECT_EQ(fileContents(asidePath), garbage) << c.what;
        }
        if (c.kind == Kind::Folder) {
            EXPECT_TRUE(QFileInfo::exists(asidePath + QStringLiteral("/inside"))) << c.what;
        }
        if (c.kind == Kind::Fifo) {
            // Asks for the type without opening the FIFO, so it cannot block.
            struct stat st;
            ASSERT_EQ(::stat(QFile::encodeName(asidePath).constData(), &st), 0);
            EXPECT_TRUE(S_ISFIFO(st.st_mode));
        }
        // One line gives the old path, the reason and the new path, so the user can find the file
        // again. Comparing the whole list also shows that nothing else was said.
        EXPECT_EQ(console.lines, QStringList{QStringLiteral("⚠️ Settings file cannot be read: ") + path
                                             + QStringLiteral(": ") + c.reason + QStringLiteral("; moved to ")
                                             + asidePath + QStringLiteral(", starting afresh")})
            << c.what;

        // From then on, a settings file like any other.
        EXPECT_TRUE(QFileInfo(path).isFile()) << c.what;
        EXPECT_TRUE(store.boolValue(QStringLiteral("hasLaunchedBefore"))) << c.what;
        EXPECT_TRUE(fileContents(path).contains("hasLaunchedBefore=true")) << c.what;
        // A second store has nothing in memory, so the value it returns must have come from the
        // file. It also works without a console.
        IniSettingsStore reopened(path);
        EXPECT_TRUE(reopened.boolValue(QStringLiteral("hasLaunchedBefore"))) << c.what;
    }
}

// One hand-typed line made Qt report a format error for the whole file:
// every read came back empty (both guards "Not Protected", changes not
// logged), and the next write moved the file aside, target, log and
// counters with it. Qt still reads the other lines key by key.
TEST(IniSettingsStoreFaults, AFileWithBadLinesKeepsEveryKeyThatParses)
{
    const struct
    {
        const char *what;
        // Inserted after the line with this (1-based) number.
        QList<QPair<int, QByteArray>> bad;
        QString said;
    } cases[] = {
        {"a line typed at the end", {{5, "browser should stay firefox"}}, R"(line 6: "browser should stay firefox")"},
        {"a line in the middle", {{2, "oops"}}, R"(line 3: "oops")"},
        {"two of them", {{1, "[no end"}, {4, "x"}}, R"(line 2: "[no end", line 6: "x")"},
    };
    for (const auto &c : cases) {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("kestrune.conf"));
        {
            IniSettingsStore writer(path);
            // Declared after the writer and so destroyed before it; both are gone by the time the
            // file is read below.
            const SettingsStore::Transaction transaction(writer);
            writer.setBool(QStringLiteral("checkOnWake"), true);
            writer.setInt(QStringLiteral("browserChangeCount"), 12);
            writer.setData(QStringLiteral("KestruneLogs"), QByteArray("[{\"id\":1}]"));
            writer.setString(QStringLiteral("checkInterval"), QStringLiteral("5min"));
        }
        QList<QByteArray> lines = fileContents(path).split('\n');
        ASSERT_EQ(lines.size(), 6) << c.what; // [General], four keys, the end
        for (auto it = c.bad.crbegin(); it != c.bad.crend(); ++it)
            lines.insert(it->first, it->second);
        const QByteArray damaged = lines.join('\n');
        ASSERT_TRUE(writeFile(path, damaged));

        FakeConsole console;
        IniSettingsStore store(path, &console);
        EXPECT_TRUE(store.boolValue(QStringLiteral("checkOnWake"))) << c.what;
        EXPECT_EQ(store.intValue(QStringLiteral("browserChangeCount")), 12) << c.what;
        EXPECT_EQ(store.dataValue(QStringLiteral("KestruneLogs")), QByteArray("[{\"id\":1}]")) << c.what;
        EXPECT_EQ(store.stringValue(QStringLiteral("checkInterval")), QStringLiteral("5min")) << c.what;
        // Unlike a file that cannot be used at all, this one is reported before any write, since
        // settings are already being read from it.
        EXPECT_EQ(console.lines, QStringList{QStringLiteral("⚠️ Settings file has lines that cannot be read: ")
                                             + path + QStringLiteral(": ") + c.said
                                             + QStringLiteral("; they are ignored, every other setting is used")})
            << c.what;
        EXPECT_EQ(fileContents(path), damaged) << c.what << ": reading touches nothing";

        // Leaves only what the coming write says to be compared.
        console.clear();
        // This write drops the bad lines from the settings file, so a copy of the damaged text
        // must be put aside with it.
        store.setBool(QStringLiteral("checkOnUnlock"), true);
        // The pattern needs a second dot, so it finds copies but not kestrune.conf itself.
        const QStringList copies = QDir(dir.path()).entryList({QStringLiteral("kestrune.conf.*")}, QDir::Files);
        ASSERT_EQ(copies.size(), 1) << c.what << ": " << copies.join(u' ').toStdString();
        // The name says damaged, not unreadable, which keeps this case apart from a file that was
        // moved aside whole.
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^kestrune\\.conf\\.damaged-\\d{8}T\\d{6}Z$"))
                        .match(copies.first())
                        .hasMatch())
            << copies.first().toStdString();
        // The copy holds each byte as it was, bad lines included, and not just the settings that
        // parsed.
        EXPECT_EQ(fileContents(dir.filePath(copies.first())), damaged) << c.what;
        EXPECT_EQ(console.lines,
                  QStringList{QStringLiteral("⚠️ Settings file kept as it was in ") + dir.filePath(copies.first())
                              + QStringLiteral("; its unreadable lines are left out from now on")})
            << c.what;

        // Written back whole, without the bad lines: nothing more to say.
        FakeConsole later;
        // Has a console of its own, so its silence shows that the rewritten file has no bad lines
        // left.
        IniSettingsStore reopened(path, &later);
        EXPECT_TRUE(reopened.boolValue(QStringLiteral("checkOnWake"))) << c.what;
        EXPECT_TRUE(reopened.boolValue(QStringLiteral("checkOnUnlock"))) << c.what;
        EXPECT_EQ(reopened.intValue(QStringLiteral("browserChangeCount")), 12) << c.what;
        EXPECT_EQ(reopened.dataValue(QStringLiteral("KestruneLogs")), QByteArray("[{\"id\":1}]")) << c.what;
        EXPECT_EQ(reopened.stringValue(QStringLiteral("checkInterval")), QStringLiteral("5min")) << c.what;
        EXPECT_TRUE(later.lines.isEmpty()) << later.lines.join(u'\n').toStdString();
        // The damage is dealt with once: another write by the same store makes no second copy and
        // says nothing more.
        store.setInt(QStringLiteral("browserChangeCount"), 13);
        EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("kestrune.conf.*")}, QDir::Files).size(), 1)
            << c.what << ": one copy";
        EXPECT_TRUE(console.lines.size() == 1) << console.lines.join(u'\n').toStdString();
    }
}

// An undecodable @Variant(…) was "kept" as @Invalid(): what the settings
// layer made of it, not what was stored.
TEST(IniSettingsStoreFaults, TheChangeLogBackupKeepsTheStoredText)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("kestrune.conf"));
    // The backslashes are doubled so that the file holds the escapes as text, the way a settings
    // file does, and not the bytes they stand for.
    const QByteArray stored("@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x6garbage)");
    ASSERT_TRUE(writeFile(path, "[General]\nKestruneLogs=" + stored + "\ncheckOnWake=true\n"));
    IniSettingsStore store(path);
    FakeConsole console;
    FakeClock clock;
    // Works on the same store as the test, so the backup it makes can be read straight from there.
    LogManager log(store, console, clock);

    // Adding an entry needs the stored log, which does not decode here; its text is kept under the
    // backup key and a new log begins.
    log.logBrowserChange(QStringLiteral("A"), QStringLiteral("B"));
    // Compared with the text as it stands in the file, escapes and all.
    EXPECT_EQ(store.value(LogManager::unreadableBackupKey()).toString().toStdString(), stored.toStdString());
    // Only the new entry: nothing of the undecodable value is counted as one.
    EXPECT_EQ(log.getAllLogs().size(), 1);
}

} // namespace
