// An unlock on a private session bus, through the real D-Bus event source, to
// both real handler managers: the screen saver's owner starts a check, the
// same signal from anyone else does not.

#include "platform/linux/DBusSystemEvents.h"

// The two managers' console lines and alert texts, as the core tests spell them.
#include "HandlerManagerTestSupport.h"
#include "PrivateDBus.h"

#include <QDBusError>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace kestrune;
using namespace kestrune::test;
using namespace std::chrono_literals;

namespace {

const QString kScreenSaver = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kScreenSaverPath = QStringLiteral("/org/freedesktop/ScreenSaver");

// One guarded default: the handler the user protects and the one another
// program puts in its place.
struct Guard
{
    Twin twin;
    QString targetId;
    QString targetName;
    QString otherId;
    QString otherName;
    std::unique_ptr<HandlerManager> manager;
    // Reads of the registry's default before the first unlock.
    int readsBefore = 0;

    int reads(const FakeHandlerRegistry &registry) const
    {
        return registry.defaultReads(twin.config().currentSchemes.first());
    }
    // What the manager publishes as the current default.
    std::string published() const
    {
        const std::optional<HandlerEntry> &current = manager->currentDefault();
        return current ? current->bundleIdentifier.toStdString() : std::string();
    }
};

class UnlockCheckOnPrivateBus : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(bus.isRunning()) << "dbus-daemon could not be started";
        receiver = bus.connect(QStringLiteral("kestrune"));
        owner = bus.connect(QStringLiteral("screen-saver"));
        impostor = bus.connect(QStringLiteral("impostor"));
        for (const QDBusConnection *c : {&receiver, &owner, &impostor})
            ASSERT_TRUE(c->isConnected()) << qPrintable(c->lastError().message());
        ASSERT_TRUE(sentinel.listenOn(receiver));
        ASSERT_TRUE(owner.registerService(kScreenSaver));

        guards.push_back({browserTwin(), QStringLiteral("alpha-browser.desktop"), QStringLiteral("Alpha Browser"),
                          QStringLiteral("beta-browser.desktop"), QStringLiteral("Beta Browser"), nullptr});
        guards.push_back({emailTwin(), QStringLiteral("post-mail.desktop"), QStringLiteral("Post Mail"),
                          QStringLiteral("quill-mail.desktop"), QStringLiteral("Quill Mail"), nullptr});
        for (Guard &g : guards) {
            installForTwin(registry, g.twin, g.targetId, g.targetName);
            installForTwin(registry, g.twin, g.otherId, g.otherName);
            makeDefaultForTwin(registry, g.twin, g.targetId);
            const HandlerManagerConfig cfg = g.twin.config();
            settings.preset(cfg.keys.hasLaunchedBefore.key, true);
            settings.preset(cfg.keys.monitoringEnabled.key, true);
            settings.preset(cfg.keys.checkInterval.key, toRawValue(CheckInterval::TenMinutes));
            settings.preset(cfg.keys.checkOnUnlock.key, true);
            settings.preset(cfg.keys.target.key, cfg.encodeRecord(ManagerEnv::entry(g.targetId, g.targetName)));
        }

        // No system bus: only the screen saver can report this unlock.
        events = std::make_unique<DBusSystemEvents>(QDBusConnection(QString()), receiver, console, clock);
        for (Guard &g : guards) {
            g.manager = g.twin.make(
                HandlerManagerDependencies{settings, console, clock, registry, *events, alerts, log, language, false});
            ASSERT_TRUE(g.manager->checkOnUnlock());
        }
        // The check at start finds the target in place. The clock never moves
        // forward, so no monitoring tick can stand in for an unlock check.
        clock.advance(0ms);
        ASSERT_TRUE(alerts.shown.isEmpty());

        // Another program takes both defaults while the screen is locked.
        for (Guard &g : guards) {
            makeDefaultForTwin(registry, g.twin, g.otherId);
            g.readsBefore = g.reads(registry);
        }
    }

    void TearDown() override
    {
        for (Guard &g : guards)
            g.manager.reset();
        events.reset();
    }

    // ActiveChanged(false) from `from`, handled by the time this returns,
    // with any alert it queued presented.
    void unlockFrom(QDBusConnection &from, const QString &to = QString())
    {
        ASSERT_TRUE(sendSignal(from, kScreenSaverPath, kScreenSaver, QStringLiteral("ActiveChanged"), {false}, to));
        ASSERT_TRUE(sentinel.flush(from));
        clock.advance(0ms);
    }

    // Declared first: the daemon outlives every connection and object below.
    PrivateBus bus;
    QDBusConnection receiver{QString()};
    QDBusConnection owner{QString()};
    QDBusConnection impostor{QString()};
    BusSentinel sentinel;

    FakeSettingsStore settings;
    FakeConsole console;
    FakeClock clock;
    FakeHandlerRegistry registry;
    FakeAlertPresenter alerts;
    FakeAnalyticsClient analytics;
    ScopedAnalyticsClient scopedAnalytics{analytics};
    LogManager log{settings, console, clock};
    LanguageManager language{settings, console, clock, {QStringLiteral("en")}};
    std::unique_ptr<DBusSystemEvents> events;
    std::vector<Guard> guards;
};

TEST_F(UnlockCheckOnPrivateBus, OnlyTheScreenSaversOwnerMakesBothManagersCheck)
{
    // Same path, interface and member, broadcast and sent straight to us, but
    // not from the name's owner.
    ASSERT_NO_FATAL_FAILURE(unlockFrom(impostor));
    ASSERT_NO_FATAL_FAILURE(unlockFrom(impostor, receiver.baseService()));
    for (const Guard &g : guards) {
        SCOPED_TRACE(g.twin.name);
        EXPECT_EQ(console.lines.count(g.twin.checkingLine(QStringLiteral("unlock"))), 0);
        EXPECT_EQ(g.reads(registry), g.readsBefore);
        EXPECT_EQ(g.published(), g.targetId.toStdString());
    }
    EXPECT_TRUE(alerts.shown.isEmpty());

    ASSERT_NO_FATAL_FAILURE(unlockFrom(owner));
    for (const Guard &g : guards) {
        SCOPED_TRACE(g.twin.name);
        EXPECT_EQ(console.lines.count(g.twin.checkingLine(QStringLiteral("unlock"))), 1)
            << qPrintable(console.lines.join(QLatin1Char('\n')));
        EXPECT_EQ(g.reads(registry), g.readsBefore + 1);
        EXPECT_EQ(g.published(), g.otherId.toStdString());
        // The change is put to the user once, naming what was found.
        QStringList messages;
        for (const AlertContent &a : std::as_const(alerts.shown))
            if (a.title == g.twin.alertTitle())
                messages.append(a.message);
        EXPECT_EQ(messages.join(QLatin1Char('\n')).toStdString(),
                  g.twin.alertMessage(g.otherName, g.targetName).toStdString());
    }
    EXPECT_EQ(alerts.shown.size(), 2);
}

} // namespace
