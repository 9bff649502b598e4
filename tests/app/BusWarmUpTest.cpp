#include "app/BusWarmUp.h"

#include "ChildMode.h"
#include "HeadlessSession.h"
#include "PrivateDBus.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QObject>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdio>

namespace kestrune {
namespace {

using namespace test;

const char kWarmedMode[] = "bus-warm-up-listener";
const QString kPath = QStringLiteral("/org/kestrune/Test");
const QString kInterface = QStringLiteral("org.kestrune.Test");
const QString kMember = QStringLiteral("Ping");

class PingReceiver final : public QObject
{
    Q_OBJECT

public Q_SLOTS:
    void onPing(const QString &text)
    {
        std::printf("HEARD %s\n", qPrintable(text));
        std::fflush(stdout);
        QCoreApplication::exit(0);
    }
};

// The child: the default session bus connected on the warm-up's thread,
// then used from the main thread as the program does. Says when it listens
// and what it heard.
int listenOnWarmedBus()
{
    BusWarmUp warmUp;
    warmUp.finish();
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return 3;
    PingReceiver receiver;
    if (!bus.connect(QString(), kPath, kInterface, kMember, &receiver, SLOT(onPing(QString))))
        return 4;
    std::printf("LISTENING %s\n", qPrintable(bus.baseService()));
    std::fflush(stdout);
    QTimer::singleShot(kStepTimeoutMs, [] { QCoreApplication::exit(5); });
    return QCoreApplication::exec();
}

const bool kWarmedModeRegistered = registerChildMode(kWarmedMode, listenOnWarmedBus);

TEST(BusWarmUpTest, TheWarmedSessionBusDeliversSignalsToTheMainThread)
{
    ASSERT_TRUE(kWarmedModeRegistered);
    PrivateBus bus;
    ASSERT_TRUE(bus.isRunning()) << "dbus-daemon could not be started";
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kChildModeVariable), QString::fromLatin1(kWarmedMode));
    env.insert(QStringLiteral("KESTRUNE_TEST_KEEP_BUS"), QStringLiteral("1"));
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
    env.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), QStringLiteral("disabled:"));
    Child child(env);
    ASSERT_TRUE(child.start(QCoreApplication::applicationFilePath(), {}));
    ASSERT_TRUE(child.waitForOutput(QStringLiteral("LISTENING :"))) << child.output().toStdString();

    QDBusConnection sender = bus.connect(QStringLiteral("sender"));
    ASSERT_TRUE(sender.isConnected());
    ASSERT_TRUE(sendSignal(sender, kPath, kInterface, kMember, {QStringLiteral("hello")}));
    EXPECT_TRUE(child.waitForOutput(QStringLiteral("HEARD hello"))) << child.output().toStdString();
    child.process().waitForFinished(kStepTimeoutMs);
    ASSERT_EQ(child.process().state(), QProcess::NotRunning);
    EXPECT_EQ(child.process().exitCode(), 0) << child.output().toStdString();
}

// Without any bus the warm-up neither blocks nor fails: start-up goes on
// and the connections report themselves unconnected.
TEST(BusWarmUpTest, WithoutBusesItEndsAndLeavesThemUnconnected)
{
    // The test runner points both standard buses at "disabled:".
    BusWarmUp warmUp;
    warmUp.finish();
    EXPECT_FALSE(QDBusConnection::sessionBus().isConnected());
    EXPECT_FALSE(QDBusConnection::systemBus().isConnected());
}

} // namespace
} // namespace kestrune

#include "BusWarmUpTest.moc"
