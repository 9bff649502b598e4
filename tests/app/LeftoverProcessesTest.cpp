// A test that dies half-way (a crash, ctest's kill after a timeout) runs no
// destructor; the servers its fixtures started must end with it all the same.

#include "ChildMode.h"
#include "ChildProcess.h"
#include "HeadlessSession.h"
#include "PrivateDBus.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <thread>

namespace kestrune {
namespace {

using namespace test;

constexpr char kChildMode[] = "leftover-processes";

// Gone, or a zombie only waiting for init to reap it.
bool hasEnded(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray line = stat.readAll();
    const qsizetype afterName = line.lastIndexOf(')');
    return afterName < 0 || line.mid(afterName + 2, 1) == "Z";
}

TEST(LeftoverProcesses, TheBusAndTheChildrenOfAKilledTestEndWithIt)
{
    if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("sleep")).isEmpty())
        GTEST_SKIP() << "dbus-daemon or sleep is missing";
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kChildModeVariable), QString::fromLatin1(kChildMode));
    Child test(env);
    ASSERT_TRUE(test.start(QCoreApplication::applicationFilePath(), {}));
    ASSERT_TRUE(test.waitForOutput(QStringLiteral("HOLDING\n"), 60000)) << test.output().toStdString();
    static const QRegularExpression pids(QStringLiteral("BUS (\\d+) CHILD (\\d+)"));
    const QRegularExpressionMatch m = pids.match(test.output());
    ASSERT_TRUE(m.hasMatch()) << test.output().toStdString();
    const qint64 bus = m.captured(1).toLongLong();
    const qint64 child = m.captured(2).toLongLong();
    ASSERT_GT(bus, 0);
    ASSERT_GT(child, 0);
    ASSERT_FALSE(hasEnded(bus));
    ASSERT_FALSE(hasEnded(child));

    // As ctest ends a test that ran out of time: no destructor runs.
    test.process().kill();
    ASSERT_TRUE(test.process().waitForFinished(30000));
    EXPECT_TRUE(waitFor([&] { return hasEnded(bus) && hasEnded(child); }, 30000))
        << "bus " << bus << (hasEnded(bus) ? " ended" : " still runs") << ", child " << child
        << (hasEnded(child) ? " ended" : " still runs");
}

// The child: a bus and a child of its own, held until it is killed.
int holdABusAndAChild()
{
    PrivateBus bus;
    if (!bus.isRunning())
        return 1;
    Child sleeper(QProcessEnvironment::systemEnvironment());
    if (!sleeper.start(QStringLiteral("sleep"), {QStringLiteral("300")}))
        return 1;
    std::printf("BUS %lld CHILD %lld\nHOLDING\n", static_cast<long long>(bus.daemonPid()),
                static_cast<long long>(sleeper.process().processId()));
    std::fflush(stdout);
    std::this_thread::sleep_for(std::chrono::seconds(120));
    return 0;
}

[[maybe_unused]] const bool kRegistered = registerChildMode(kChildMode, &holdABusAndAChild);

} // namespace
} // namespace kestrune
