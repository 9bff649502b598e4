// The StatusNotifier side of the tray hosts on a private session bus, with a
// watcher of our own. (Offscreen has no X11: the run tests under Xvfb cover
// the X11 tray.)

#include "platform/linux/DesktopTrayHosts.h"

#include "EventLoopWait.h"
#include "FakeStatusNotifierWatcher.h"
#include "PrivateDBus.h"

#include <QDBusError>
#include <QTest>

#include <gtest/gtest.h>

using namespace kestrune;
using namespace kestrune::test;

namespace {

using Presence = TrayHosts::Presence;

// Long enough for a signal, a question and its answer on a local bus.
constexpr int kQuietMs = 300;

// Three connections to one private bus play separate peers: the application under test, the
// desktop that owns the watcher, and an unrelated sender. Each test calls start() itself, so it
// can set up the watcher before or after the hosts begin to look.
class DesktopTrayHostsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(bus.isRunning()) << "dbus-daemon could not be started";
        app = bus.connect(QStringLiteral("kestrune"));
        desktop = bus.connect(QStringLiteral("watcher"));
        impostor = bus.connect(QStringLiteral("impostor"));
        for (const QDBusConnection *c : {&app, &desktop, &impostor})
            ASSERT_TRUE(c->isConnected()) << qPrintable(c->lastError().message());
        hosts = std::make_unique<DesktopTrayHosts>(app);
        watcher = std::make_unique<FakeStatusNotifierWatcher>(desktop);
        // Counted from before start(), so a test can compare the number of changes and not only
        // the state it ends in.
        QObject::connect(hosts.get(), &TrayHosts::changed, hosts.get(), [this] { ++changes; });
    }

    // Polls, because answers arrive over the bus some time after the call that caused them; false
    // means the state was not reached within waitUntil's limit.
    bool settlesAt(Presence presence)
    {
        return waitUntil([&] { return hosts->statusNotifierHost() == presence; });
    }

    // Members are destroyed in reverse order, so the watcher and the hosts go before their
    // connections, and the bus goes last.
    PrivateBus bus;
    // QDBusConnection has no default constructor; an empty name gives an unconnected placeholder
    // until SetUp assigns the real one.
    QDBusConnection app{QString()};
    QDBusConnection desktop{QString()};
    QDBusConnection impostor{QString()};
    std::unique_ptr<DesktopTrayHosts> hosts;
    std::unique_ptr<FakeStatusNotifierWatcher> watcher;
    int changes = 0;
};

TEST_F(DesktopTrayHostsTest, FollowsTheWatchersOwnerAndItsHosts)
{
    hosts->start();
    // Read before any event is handled, so the question to the bus cannot have been answered yet.
    EXPECT_EQ(hosts->statusNotifierHost(), Presence::Unknown);
    ASSERT_TRUE(settlesAt(Presence::Absent)) << "no watcher answers as no host";
    EXPECT_FALSE(hosts->hasXEmbedTray());

    // A watcher that comes with its host already registered.
    watcher->setHostRegistered(true, false);
    const int before = changes;
    ASSERT_TRUE(watcher->appear());
    ASSERT_TRUE(settlesAt(Presence::Present));
    // Exactly one change: going from Absent to Present must not be reported in steps.
    EXPECT_EQ(changes, before + 1);

    watcher->setHostRegistered(false);
    ASSERT_TRUE(settlesAt(Presence::Absent));
    watcher->setHostRegistered(true);
    ASSERT_TRUE(settlesAt(Presence::Present));

    // The watcher goes away with the panel.
    watcher->leave();
    ASSERT_TRUE(settlesAt(Presence::Absent));
}

TEST_F(DesktopTrayHostsTest, AHostThatAnnouncesNothingIsFoundOnTheNextLook)
{
    ASSERT_TRUE(watcher->appear());
    hosts->start();
    ASSERT_TRUE(settlesAt(Presence::Absent));

    watcher->setHostRegistered(true, false);
    // qWait keeps the event loop running, so a signal would be delivered; a plain sleep would let
    // this pass without testing anything.
    QTest::qWait(kQuietMs);
    EXPECT_EQ(hosts->statusNotifierHost(), Presence::Absent);
    hosts->recheck();
    EXPECT_TRUE(settlesAt(Presence::Present));
}

TEST_F(DesktopTrayHostsTest, AnotherPeersSignalDoesNotMakeAHost)
{
    ASSERT_TRUE(watcher->appear());
    hosts->start();
    ASSERT_TRUE(settlesAt(Presence::Absent));
    const int before = changes;

    // Path, interface and signal name are the watcher's own; only the sender differs, so the
    // sender has to decide.
    ASSERT_TRUE(sendSignal(impostor, QString::fromLatin1(FakeStatusNotifierWatcher::kPath),
                           QString::fromLatin1(FakeStatusNotifierWatcher::kInterface),
                           QStringLiteral("StatusNotifierHostRegistered"), {}));
    QTest::qWait(kQuietMs);
    EXPECT_EQ(hosts->statusNotifierHost(), Presence::Absent);
    EXPECT_EQ(changes, before);
}

TEST_F(DesktopTrayHostsTest, StoppedItHearsNothing)
{
    hosts->start();
    ASSERT_TRUE(settlesAt(Presence::Absent));
    hosts->stop();
    const int before = changes;

    // An appearing watcher, an announced host and a recheck each lead to Present while started;
    // after stop() the last answer has to stay.
    watcher->setHostRegistered(true, false);
    ASSERT_TRUE(watcher->appear());
    watcher->setHostRegistered(true);
    hosts->recheck();
    QTest::qWait(kQuietMs);
    EXPECT_EQ(changes, before);
    EXPECT_EQ(hosts->statusNotifierHost(), Presence::Absent);

    // And starts again where a caller asks it to.
    hosts->start();
    EXPECT_TRUE(settlesAt(Presence::Present));
}

TEST(DesktopTrayHostsWithoutBus, NoSessionBusMeansNoHostAtOnce)
{
    DesktopTrayHosts hosts(QDBusConnection(QStringLiteral("kestrune-test-no-such-connection")));
    hosts.start();
    // Checked with no wait: without a connection there is no reply to wait for, so Unknown would
    // never be resolved.
    EXPECT_EQ(hosts.statusNotifierHost(), Presence::Absent);
    EXPECT_FALSE(hosts.hasXEmbedTray());
}

} // namespace
