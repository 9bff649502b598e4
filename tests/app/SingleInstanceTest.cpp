#include "app/SingleInstance.h"

#include "ChildProcess.h"
#include "FakeConsole.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

using namespace kestrune;

namespace {

const char kChildDirVariable[] = "KESTRUNE_TEST_LOCK_DIR";
const QString kNotice = QStringLiteral("⚠️ Another instance is already running. Exiting...");

TEST(SingleInstanceTest, TheLockLivesBesideTheSettingsUnderTheApplicationId)
{
    SingleInstance instance;
    EXPECT_EQ(instance.lockFilePath(),
              qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/kestrune/kestrune.lock"));
    ASSERT_EQ(instance.acquire(), SingleInstance::Result::Acquired);
    EXPECT_TRUE(QFile::exists(instance.lockFilePath()));
}

TEST(SingleInstanceTest, ASecondLockInTheSameDirectoryFailsUntilTheFirstIsReleased)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // On the heap so that the lock can be given back in mid-test; its destructor is what releases
    // it.
    auto first = std::make_unique<SingleInstance>(dir.path());
    ASSERT_EQ(first->acquire(), SingleInstance::Result::Acquired);

    SingleInstance second(dir.path());
    test::FakeConsole console;
    EXPECT_FALSE(second.ensure(console));
    EXPECT_EQ(console.lines, QStringList{kNotice});

    first.reset();
    console.clear();
    EXPECT_TRUE(second.ensure(console));
    EXPECT_TRUE(console.lines.isEmpty());
}

TEST(SingleInstanceTest, AnOldLockOfALiveInstanceIsNotTakenAsStale)
{
    QTemporaryDir dir;
    SingleInstance first(dir.path());
    ASSERT_EQ(first.acquire(), SingleInstance::Result::Acquired);
    // Older than the usual 30 s staleness: a session-long lock must hold.
    QFile lock(first.lockFilePath());
    ASSERT_TRUE(lock.open(QIODevice::ReadOnly));
    ASSERT_TRUE(lock.setFileTime(QDateTime::currentDateTime().addDays(-3), QFileDevice::FileModificationTime));
    lock.close();

    SingleInstance second(dir.path());
    EXPECT_EQ(second.acquire(), SingleInstance::Result::AlreadyRunning);
}

// An earlier version of the program locked the same file with QLockFile.
TEST(SingleInstanceTest, ALockOfAnEarlierVersionStillRunningIsRespected)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    SingleInstance probe(dir.path());
    QLockFile earlier(probe.lockFilePath());
    ASSERT_TRUE(earlier.tryLock(0));
    EXPECT_EQ(probe.acquire(), SingleInstance::Result::AlreadyRunning);
    earlier.unlock();
    EXPECT_EQ(probe.acquire(), SingleInstance::Result::Acquired);
}

TEST(SingleInstanceTest, AnUnwritableDirectoryDoesNotStopTheProgram)
{
    // No folder can be created under /proc, not even by root, so the lock can't be made whatever
    // account the tests run on.
    SingleInstance instance(QStringLiteral("/proc/kestrune-no-such-dir"));
    test::FakeConsole console;
    EXPECT_TRUE(instance.ensure(console));
    ASSERT_EQ(console.lines.size(), 1);
    EXPECT_TRUE(console.lines.first().startsWith(QStringLiteral("⚠️ Single-instance lock unavailable")));
}

// Qt answers an empty runtime location when none can be made; the lock then
// landed in the working directory, where another instance started elsewhere
// never saw it.
TEST(SingleInstanceTest, AnUnusableRuntimeLocationFallsBackToASharedAbsoluteFolder)
{
    QTemporaryDir fallback;
    QTemporaryDir workingDir;
    ASSERT_TRUE(fallback.isValid() && workingDir.isValid());
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(workingDir.path()));
    for (const QString &runtime :
         {QString(), QStringLiteral("relative/runtime"), QStringLiteral("/proc/kestrune-none")}) {
        SingleInstance first(QStringList{runtime, fallback.path()});
        test::FakeConsole console;
        EXPECT_TRUE(first.ensure(console)) << runtime.toStdString();
        EXPECT_TRUE(console.lines.isEmpty()) << console.lines.join(u'\n').toStdString();
        EXPECT_EQ(first.lockFilePath(), fallback.filePath(QStringLiteral("kestrune.lock"))) << runtime.toStdString();
        SingleInstance second(QStringList{runtime, fallback.path()});
        EXPECT_EQ(second.acquire(), SingleInstance::Result::AlreadyRunning) << runtime.toStdString();
    }
    EXPECT_TRUE(QDir(workingDir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    QDir::setCurrent(previous);

    // The settings folder first, then the runtime directory; the shared
    // fallback is the user's cache folder.
    const QStringList defaults = SingleInstance::defaultDirectories();
    EXPECT_EQ(defaults, (QStringList{qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/kestrune"),
                                     qEnvironmentVariable("XDG_RUNTIME_DIR"), qEnvironmentVariable("XDG_CACHE_HOME")}));
}

TEST(SingleInstanceTest, OnlyWhenNoFolderCanHoldTheLockIsItSaid)
{
    SingleInstance instance(
        QStringList{QString(), QStringLiteral("/proc/kestrune-a"), QStringLiteral("/proc/kestrune-b")});
    test::FakeConsole console;
    EXPECT_TRUE(instance.ensure(console));
    ASSERT_EQ(console.lines.size(), 1);
    // The empty entry is passed over and the first absolute folder is the one named; two failed
    // folders still give one line.
    EXPECT_EQ(console.lines.first(),
              QStringLiteral("⚠️ Single-instance lock unavailable: /proc/kestrune-a/kestrune.lock"));
}

// The other process of the tests below is this binary started again with
// the lock folder in its environment ("default" for the default folders):
// before any test runs, it takes the lock, says so and waits to be killed.
// Not a test of its own, so that no test run lists it.
[[noreturn]] void holdLockUntilKilled(const QString &dir)
{
    SingleInstance instance(dir == u"default" ? SingleInstance::defaultDirectories() : QStringList{dir});
    if (instance.acquire() != SingleInstance::Result::Acquired) {
        std::fputs("LOCK FAILED\n", stdout);
        std::fflush(stdout);
        std::_Exit(1);
    }
    std::fputs("LOCKED\n", stdout);
    std::fflush(stdout);
    std::this_thread::sleep_for(std::chrono::seconds(60));
    std::_Exit(0);
}

// Evaluated while globals are set up, so the child never reaches main(). In a normal run the
// variable is unset and the value is false; only the side effect counts.
[[maybe_unused]] const bool kIsLockHolder = [] {
    const QByteArray dir = qgetenv(kChildDirVariable);
    if (!dir.isEmpty())
        holdLockUntilKilled(QString::fromLocal8Bit(dir));
    return false;
}();

// Starts a process that holds the lock in the given folder ("default": the
// default ones), with the environment changed as given, and waits until it
// holds it.
testing::AssertionResult startLockHolder(QProcess &child, const QString &dir,
                                         const QList<QPair<QString, QString>> &environment = {})
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kChildDirVariable), dir);
    for (const auto &[name, value] : environment)
        env.insert(name, value);
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::SeparateChannels);
    test::endWithThisProcess(child);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_list_tests")});
    if (!child.waitForStarted())
        return testing::AssertionFailure() << "did not start";
    QByteArray out;
    QElapsedTimer waited;
    waited.start();
    while (!out.contains("LOCKED\n") && child.state() == QProcess::Running && waited.elapsed() < 20000) {
        child.waitForReadyRead(200);
        out += child.readAllStandardOutput();
    }
    out += child.readAllStandardOutput();
    if (!out.contains("LOCKED\n"))
        return testing::AssertionFailure() << out.toStdString();
    return testing::AssertionSuccess();
}

TEST(SingleInstanceTest, ALiveOtherProcessBlocksAndItsCrashLeavesATakeableLock)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QProcess child;
    ASSERT_TRUE(startLockHolder(child, dir.path()));

    SingleInstance mine(dir.path());
    test::FakeConsole console;
    EXPECT_FALSE(mine.ensure(console));
    EXPECT_EQ(console.lines, QStringList{kNotice});

    // A crash: no unlock, the file stays behind.
    child.kill();
    ASSERT_TRUE(child.waitForFinished(10000));
    ASSERT_TRUE(QFile::exists(mine.lockFilePath()));

    console.clear();
    EXPECT_TRUE(mine.ensure(console));
    EXPECT_TRUE(console.lines.isEmpty());
}

// Two logins of one user (a desktop session and an SSH or second seat one)
// have runtime directories of their own but one settings file: both ran,
// and each overwrote the other's change log.
TEST(SingleInstanceTest, AnotherLoginWithItsOwnRuntimeDirectoryIsAnotherInstance)
{
    QTemporaryDir otherRuntime;
    ASSERT_TRUE(otherRuntime.isValid());
    QProcess child;
    ASSERT_TRUE(
        startLockHolder(child, QStringLiteral("default"), {{QStringLiteral("XDG_RUNTIME_DIR"), otherRuntime.path()}}));

    SingleInstance mine;
    test::FakeConsole console;
    EXPECT_FALSE(mine.ensure(console));
    EXPECT_EQ(console.lines, QStringList{kNotice});
    child.kill();
    ASSERT_TRUE(child.waitForFinished(10000));
}

} // namespace
