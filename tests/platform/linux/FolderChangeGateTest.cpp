/*
 * Changes real folders in a temporary directory and checks that the gate reports each change at
 * the next look and not again after it. A test hands encoded paths to watch(), takes a first look,
 * which reports a change whatever the disk holds, then alters the disk and looks again. A look
 * uses up what it reports, so the order of looks and changes decides each result. Folders that are
 * missing, replaced or linked get tests of their own, as there a path and the directory behind it
 * part ways.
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

class FolderChangeGateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(temp.isValid());
        ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/vendor")));
        ASSERT_TRUE(writeFile(file, "[Default Applications]\n"));
    }

    QTemporaryDir temp;
    // Both paths are built from temp, so they have to stay declared after it.
    const QString folder = temp.path() + QStringLiteral("/applications");
    const QString file = folder + QStringLiteral("/mimeapps.list");
};

TEST_F(FolderChangeGateTest, SeesEachKindOfChangeInsideTheFolderOnce)
{
    // Each change returns whether it worked, so a step that failed on disk is not taken for a
    // change the gate missed.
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
             // Saving by rename touches the folder more than once: a new name, a write, then a
             // move over the old file. All of it falls between two looks and must count as one
             // change.
             return writeFile(folder + QStringLiteral("/.tmp"), "y")
                    && ::rename(QFile::encodeName(folder + QStringLiteral("/.tmp")).constData(),
                                QFile::encodeName(file).constData())
                           == 0;
         },
         true},
        {"the folder replaced",
         [&] {
             // The path exists again at the end, with the same file name in it, so a check for
             // existence alone would see no difference.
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
        // A folder left over from the replacing case would make a later rename to that name fail.
        QDir(folder + QStringLiteral(".old")).removeRecursively();
        // Some cases move or delete the folder, so each starts from a rebuilt tree and a new gate.
        // Building comes before watch(), so it is no part of what the case measures.
        ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/vendor")));
        ASSERT_TRUE(writeFile(file, "[Default Applications]\n"));
        FolderChangeGate gate;
        gate.watch({QFile::encodeName(folder)});
        EXPECT_TRUE(gate.changedSinceLastLook()) << "a first look";
        EXPECT_FALSE(gate.changedSinceLastLook());
        ASSERT_TRUE(c.change());
        EXPECT_EQ(gate.changedSinceLastLook(), c.seen);
        EXPECT_FALSE(gate.changedSinceLastLook()) << "seen twice";
    }
}

// After the folder was moved away, the watch is on what the path names now.
TEST_F(FolderChangeGateTest, FollowsTheFolderThePathNames)
{
    FolderChangeGate gate;
    gate.watch({QFile::encodeName(folder)});
    // Takes the first look, which would report a change anyway, so the next one speaks only for
    // the move.
    gate.changedSinceLastLook();
    ASSERT_TRUE(QDir().rename(folder, folder + QStringLiteral(".old")));
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_TRUE(gate.changedSinceLastLook());
    EXPECT_FALSE(gate.changedSinceLastLook());

    // A watch that stayed with the moved directory instead of the path would report this write.
    ASSERT_TRUE(writeFile(folder + QStringLiteral(".old/mimeapps.list"), "old"));
    EXPECT_FALSE(gate.changedSinceLastLook()) << "the folder moved away is no longer watched";
    ASSERT_TRUE(writeFile(file, "new"));
    EXPECT_TRUE(gate.changedSinceLastLook());
}

TEST_F(FolderChangeGateTest, AFolderThatDoesNotExistCountsOnceItAppears)
{
    // Two levels are missing, not one, so the folder's direct parent does not exist either when
    // the watch is set.
    const QString absent = temp.path() + QStringLiteral("/later/applications");
    FolderChangeGate gate;
    gate.watch({QFile::encodeName(absent), QFile::encodeName(folder)});
    gate.changedSinceLastLook();
    // A missing folder is no change in itself, or the gate would report one at each look until it
    // appeared.
    EXPECT_FALSE(gate.changedSinceLastLook());
    EXPECT_FALSE(gate.changedSinceLastLook());

    ASSERT_TRUE(QDir().mkpath(absent));
    EXPECT_TRUE(gate.changedSinceLastLook());
    EXPECT_FALSE(gate.changedSinceLastLook());
    ASSERT_TRUE(writeFile(absent + QStringLiteral("/mimeapps.list"), "x"));
    EXPECT_TRUE(gate.changedSinceLastLook()) << "watched since it appeared";
}

// Its target may change where no watch reaches.
TEST_F(FolderChangeGateTest, AFolderThatIsALinkCountsAsChangedAtEveryLook)
{
    const QString link = temp.path() + QStringLiteral("/linked");
    ASSERT_TRUE(QFile::link(folder, link));
    FolderChangeGate gate;
    gate.watch({QFile::encodeName(link)});
    // Nothing is changed between these looks, and each must still say yes.
    for (int look = 0; look < 3; ++look)
        EXPECT_TRUE(gate.changedSinceLastLook()) << look;
}

TEST_F(FolderChangeGateTest, WatchingOtherFoldersForgetsTheFirst)
{
    const QString other = temp.path() + QStringLiteral("/other");
    ASSERT_TRUE(QDir().mkpath(other));
    FolderChangeGate gate;
    gate.watch({QFile::encodeName(folder)});
    gate.changedSinceLastLook();
    // The second call replaces the list and starts over, so its first look reports a change
    // although the disk stood still.
    gate.watch({QFile::encodeName(other)});
    EXPECT_TRUE(gate.changedSinceLastLook()) << "a first look";
    // This write is in the folder dropped from the list. The one to the new folder below shows
    // that the gate still works.
    ASSERT_TRUE(writeFile(file, "x"));
    EXPECT_FALSE(gate.changedSinceLastLook());
    ASSERT_TRUE(writeFile(other + QStringLiteral("/mimeapps.list"), "x"));
    EXPECT_TRUE(gate.changedSinceLastLook());
}

} // namespace
