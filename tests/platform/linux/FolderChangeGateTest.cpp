/*
 * Checks a gate that tells, each time it is asked, whether watched folders changed since it was
 * last asked. The tests hand folders to watch(), take a first look, which counts as a change, and
 * then alter real files in a temporary directory between further looks. A look uses up what it
 * reports, so a second one with nothing in between must say no. After a look, changedAtLastLook()
 * and touchedAtLastLook() split the answer by folder, in the order given to watch(). The tests
 * also cover folders that are replaced, missing at first, reached through a link or watched for
 * certain file names only.
 */
#include "platform/linux/FolderChangeGate.h"

#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>
#include <utime.h>

using namespace kestrune;
using kestrune::test::writeFile;

namespace {

// Folders where a change of any file counts.
QList<FolderChangeGate::Folder> anyFileIn(std::initializer_list<QString> paths)
{
    // Only the path is set for each folder; the list of names stays empty, which is what makes any
    // file count.
    QList<FolderChangeGate::Folder> out;
    for (const QString &path : paths)
        out.append({QFile::encodeName(path)});
    return out;
}

class FolderChangeGateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(temp.isValid());
        ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/vendor")));
        ASSERT_TRUE(writeFile(file, "[Default Applications]\n"));
    }

    // The order of declaration matters: folder is built from temp, and file from folder.
    QTemporaryDir temp;
    const QString folder = temp.path() + QStringLiteral("/applications");
    const QString file = folder + QStringLiteral("/mimeapps.list");
};

TEST_F(FolderChangeGateTest, SeesEachKindOfChangeInsideTheFolderOnce)
{
    // Each case starts from a rebuilt folder, so the cases do not depend on each other; seen is
    // what the first look after the change must return.
    const struct
    {
        const char *what;
        std::function<bool()> change;
        bool seen;
    } cases[] = {
        {"nothing", [] { return true; }, false},
        {"a file rewritten", [&] { return writeFile(file, "[Default Applications]\nx=y\n"); }, true},
        {"a file touched", [&] { return ::utime(QFile::encodeName(file).constData(), nullptr) == 0; }, true},
        {"a file made", [&] { return writeFile(folder + QStringLiteral("/new.desktop"), "x"); }, true},
        {"a file removed", [&] { return QFile::remove(file); }, true},
        {"a file renamed into place",
         [&] {
             // ::rename replaces the existing file in one step, whereas QFile::rename refuses a
             // target that exists.
             return writeFile(folder + QStringLiteral("/.tmp"), "y")
                    && ::rename(QFile::encodeName(folder + QStringLiteral("/.tmp")).constData(),
                                QFile::encodeName(file).constData())
                           == 0;
         },
         true},
        {"the folder replaced",
         [&] {
             // One case with several events, a folder moved, a folder made and a file written,
             // that must still add up to a single change.
             return QDir().rename(folder, folder + QStringLiteral(".old")) && QDir().mkpath(folder)
                    && writeFile(file, "z");
         },
         true},
        {"the folder removed", [&] { return QDir(folder).removeRecursively(); }, true},
        // Below the folder: not watched.
        {"a file in a subfolder", [&] { return writeFile(folder + QStringLiteral("/vendor/x.desktop"), "x"); }, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the replaced-folder case leaves behind; QDir::rename would fail if the .old
        // folder were still there.
        QDir(folder + QStringLiteral(".old")).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/vendor")));
        ASSERT_TRUE(writeFile(file, "[Default Applications]\n"));
        // Made after the folder is restored, so the restoring itself is not taken for a change.
        FolderChangeGate gate;
        gate.watch(anyFileIn({folder}));
        EXPECT_TRUE(gate.changedSinceLastLook()) << "a first look";
        EXPECT_FALSE(gate.changedSinceLastLook());
        ASSERT_TRUE(c.change());
        // For a subfolder file such as vendor/x.desktop this is false: only the folder's direct
        // entries count.
        EXPECT_EQ(gate.changedSinceLastLook(), c.seen);
        EXPECT_FALSE(gate.changedSinceLastLook()) << "seen twice";
    }
}

// After the folder was moved away, the watch is on what the path names now.
TEST_F(FolderChangeGateTest, FollowsTheFolderThePathNames)
{
    FolderChangeGate gate;
    gate.watch(anyFileIn({folder}));
    // The first look is only used up here, so the next one reports the replaced folder and nothing
    // else.
    gate.changedSinceLastLook();
    ASSERT_TRUE(QDir().rename(folder, folder + QStringLiteral(".old")));
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_TRUE(gate.changedSinceLastLook());
    EXPECT_FALSE(gate.changedSinceLastLook());

    // A watch tied to the moved folder rather than to its path would still report this write.
    ASSERT_TRUE(writeFile(folder + QStringLiteral(".old/mimeapps.list"), "old"));
    EXPECT_FALSE(gate.changedSinceLastLook()) << "the folder moved away is no longer watched";
    ASSERT_TRUE(writeFile(file, "new"));
    EXPECT_TRUE(gate.changedSinceLastLook());
}

TEST_F(FolderChangeGateTest, AFolderThatDoesNotExistCountsOnceItAppears)
{
    // Two levels are missing, later and applications, so even the parent of the watched folder
    // does not exist yet.
    const QString absent = temp.path() + QStringLiteral("/later/applications");
    FolderChangeGate gate;
    gate.watch(anyFileIn({absent, folder}));
    gate.changedSinceLastLook();
    // Asked twice, as a folder that stays missing must not count as new at every look.
    EXPECT_FALSE(gate.changedSinceLastLook());
    EXPECT_FALSE(gate.changedSinceLastLook());

    ASSERT_TRUE(QDir().mkpath(absent));
    EXPECT_TRUE(gate.changedSinceLastLook());
    EXPECT_FALSE(gate.changedSinceLastLook());
    // Appearing once is not enough: the folder must also be watched from then on, or this write
    // would be missed.
    ASSERT_TRUE(writeFile(absent + QStringLiteral("/mimeapps.list"), "x"));
    EXPECT_TRUE(gate.changedSinceLastLook()) << "watched since it appeared";
}

// A linked folder (a linked XDG_CONFIG_HOME) is watched where it leads,
// and pointed elsewhere it counts as changed.
TEST_F(FolderChangeGateTest, AFolderThatIsALinkIsWatchedWhereItLeads)
{
    const QString link = temp.path() + QStringLiteral("/linked");
    const QString other = temp.path() + QStringLiteral("/other");
    ASSERT_TRUE(QDir().mkpath(other));
    ASSERT_TRUE(QFile::link(folder, link));
    FolderChangeGate gate;
    gate.watch(anyFileIn({link}));
    EXPECT_TRUE(gate.changedSinceLastLook()) << "a first look";
    EXPECT_FALSE(gate.changedSinceLastLook());
    // Written through the real path, not through the link, so the gate has to have followed the
    // link.
    ASSERT_TRUE(writeFile(file, "x"));
    EXPECT_TRUE(gate.changedSinceLastLook()) << "a file where it leads";
    EXPECT_FALSE(gate.changedSinceLastLook());

    // Removes the link alone; the folder it leads to and its files stay, and are written to again
    // below.
    ASSERT_TRUE(QFile::remove(link));
    ASSERT_TRUE(QFile::link(other, link));
    EXPECT_TRUE(gate.changedSinceLastLook()) << "pointed elsewhere";
    EXPECT_FALSE(gate.changedSinceLastLook());
    ASSERT_TRUE(writeFile(file, "y"));
    EXPECT_FALSE(gate.changedSinceLastLook()) << "where it led before";
    ASSERT_TRUE(writeFile(other + QStringLiteral("/mimeapps.list"), "y"));
    EXPECT_TRUE(gate.changedSinceLastLook()) << "where it leads now";
}

// Other programs keep their settings next to mimeapps.list.
TEST_F(FolderChangeGateTest, AFolderWatchedForSomeNamesCountsOnlyTheirChanges)
{
    const QString config = temp.path() + QStringLiteral("/config");
    ASSERT_TRUE(QDir().mkpath(config + QStringLiteral("/editor")));
    const QString list = config + QStringLiteral("/mimeapps.list");
    const QString desktopList = config + QStringLiteral("/xfce-mimeapps.list");
    // Unlike the first table, these cases build on each other: the list written in the third is
    // replaced by the fifth and removed by the last, so their order matters.
    const struct
    {
        const char *what;
        std::function<bool()> change;
        bool seen;
    } cases[] = {
        {"another program's settings", [&] { return writeFile(config + QStringLiteral("/editor.conf"), "x"); }, false},
        {"a file of a similar name", [&] { return writeFile(list + QStringLiteral(".bak"), "x"); }, false},
        {"mimeapps.list written", [&] { return writeFile(list, "[Default Applications]\n"); }, true},
        {"the desktop's own list written", [&] { return writeFile(desktopList, "[Default Applications]\n"); }, true},
        {"mimeapps.list renamed into place",
         [&] {
             // The file passes through two names that do not count, .tmp and mimeapps.list.new,
             // before it replaces the list; only the last step gives it a watched name.
             return writeFile(config + QStringLiteral("/.tmp"), "y")
                    && QFile::rename(config + QStringLiteral("/.tmp"), list + QStringLiteral(".new"))
                    && ::rename(QFile::encodeName(list + QStringLiteral(".new")).constData(),
                                QFile::encodeName(list).constData())
                           == 0;
         },
         true},
        {"mimeapps.list removed", [&] { return QFile::remove(list); }, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        FolderChangeGate gate;
        // The first folder counts for two names only; the second has no names, so any file there
        // would count, but nothing happens in it and its entry stays false.
        gate.watch(
            {{QFile::encodeName(config), {QByteArrayLiteral("mimeapps.list"), QByteArrayLiteral("xfce-mimeapps.list")}},
             {QFile::encodeName(folder)}});
        ASSERT_TRUE(gate.changedSinceLastLook());
        ASSERT_FALSE(gate.changedSinceLastLook());
        ASSERT_TRUE(c.change());
        EXPECT_EQ(gate.changedSinceLastLook(), c.seen);
        // For editor.conf the look returns false and this is {false, false}, while
        // touchedAtLastLook() is {true, false}: touched ignores the names, changed respects them.
        EXPECT_EQ(gate.changedAtLastLook(), (QList<bool>{c.seen, false}));
        // Whoever watches the whole folder heard of every one.
        EXPECT_EQ(gate.touchedAtLastLook(), (QList<bool>{true, false}));
        ASSERT_FALSE(gate.changedSinceLastLook());
        // Both lists describe the latest look only, so a quiet look clears them.
        EXPECT_EQ(gate.touchedAtLastLook(), (QList<bool>{false, false}));
    }
}

TEST_F(FolderChangeGateTest, SaysWhichFoldersChanged)
{
    const QString other = temp.path() + QStringLiteral("/other");
    ASSERT_TRUE(QDir().mkpath(other));
    FolderChangeGate gate;
    gate.watch(anyFileIn({folder, other}));
    ASSERT_TRUE(gate.changedSinceLastLook());
    // A first look marks each folder as changed, since nothing is known about it yet, but none as
    // touched, since no event was seen.
    EXPECT_EQ(gate.changedAtLastLook(), (QList<bool>{true, true})) << "a first look";
    EXPECT_EQ(gate.touchedAtLastLook(), (QList<bool>{false, false})) << "nothing happened at a first look";
    ASSERT_FALSE(gate.changedSinceLastLook());
    EXPECT_EQ(gate.changedAtLastLook(), (QList<bool>{false, false}));
    ASSERT_TRUE(writeFile(other + QStringLiteral("/x"), "x"));
    ASSERT_TRUE(gate.changedSinceLastLook());
    // The position follows the order given to watch(): folder is 0 and other is 1, so a write in
    // other gives {false, true}.
    EXPECT_EQ(gate.changedAtLastLook(), (QList<bool>{false, true}));
    EXPECT_EQ(gate.touchedAtLastLook(), (QList<bool>{false, true}));
    ASSERT_TRUE(writeFile(file, "x"));
    ASSERT_TRUE(writeFile(other + QStringLiteral("/x"), "y"));
    ASSERT_TRUE(gate.changedSinceLastLook());
    EXPECT_EQ(gate.changedAtLastLook(), (QList<bool>{true, true}));
}

TEST_F(FolderChangeGateTest, WatchingOtherFoldersForgetsTheFirst)
{
    const QString other = temp.path() + QStringLiteral("/other");
    ASSERT_TRUE(QDir().mkpath(other));
    FolderChangeGate gate;
    gate.watch(anyFileIn({folder}));
    gate.changedSinceLastLook();
    // A second watch() replaces the set instead of adding to it, and the next look counts as a
    // first one again.
    gate.watch(anyFileIn({other}));
    EXPECT_TRUE(gate.changedSinceLastLook()) << "a first look";
    ASSERT_TRUE(writeFile(file, "x"));
    EXPECT_FALSE(gate.changedSinceLastLook());
    ASSERT_TRUE(writeFile(other + QStringLiteral("/mimeapps.list"), "x"));
    EXPECT_TRUE(gate.changedSinceLastLook());
}

} // namespace
