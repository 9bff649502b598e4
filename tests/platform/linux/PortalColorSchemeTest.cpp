// The desktop portal's colour scheme on a private session bus, with a fake
// portal living in the test.
#include "platform/linux/PortalColorScheme.h"
#include "ui/kit/AppearanceManager.h"

#include "FakeClock.h"
#include "PrivateDBus.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusVariant>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace kestrune::test {
namespace {

using Scheme = ColorSchemePreference::Scheme;

// Stands in for xdg-desktop-portal's settings interface.
class FakePortalSettings : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    // Nothing: the key is unknown, as on a portal without the appearance namespace.
    std::optional<uint> colorScheme = 1;
    // Counted before the key is looked at, so a refused read counts as well. awaitFirstRead()
    // waits on this number, and the Listening::Later test uses it to show that nothing was asked.
    int reads = 0;

public Q_SLOTS:
    // Q_SCRIPTABLE is what puts the slot on the bus: SetUp registers the object with
    // ExportScriptableSlots, and a plain slot would not be callable from outside.
    Q_SCRIPTABLE QDBusVariant Read(const QString &nameSpace, const QString &key)
    {
        ++reads;
        if (!colorScheme || nameSpace != PortalColorScheme::appearanceNamespace
            || key != PortalColorScheme::colorSchemeKey) {
            // The error is the whole answer: sendErrorReply marks the call as answered, so the
            // empty variant returned next is not sent.
            sendErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"), QStringLiteral("not found"));
            return {};
        }
        // The value comes wrapped in one variant more than the signal's.
        return QDBusVariant(QVariant::fromValue(QDBusVariant(*colorScheme)));
    }
};

class PortalColorSchemeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(bus.isRunning()) << "dbus-daemon could not be started";
        rx = bus.connect(QStringLiteral("rx"));
        portalConnection = bus.connect(QStringLiteral("portal"));
        impostor = bus.connect(QStringLiteral("impostor"));
        // Each connection has its own unique bus name. That is the one thing that tells the
        // impostor's signal from the portal's when path, interface and member are the same.
        for (QDBusConnection *c : {&rx, &portalConnection, &impostor})
            ASSERT_TRUE(c->isConnected()) << qPrintable(c->lastError().message());
        ASSERT_TRUE(sentinel.listenOn(rx));
        // The object is exported here, but the service name stays unowned until startPortal(). A
        // test can therefore set portal.colorScheme first, or begin with no portal at all.
        ASSERT_TRUE(
            portalConnection.registerObject(PortalColorScheme::path, &portal, QDBusConnection::ExportScriptableSlots));
    }

    bool startPortal() { return portalConnection.registerService(PortalColorScheme::service); }

    static bool settingChanged(QDBusConnection &from, const QString &nameSpace, const QString &key, uint value)
    {
        // The value is wrapped in one variant here, where Read wraps it in two. The stored
        // portal.colorScheme is not touched, so a later Read still gives the old number.
        return sendSignal(from, PortalColorScheme::path, PortalColorScheme::interface, QStringLiteral("SettingChanged"),
                          {nameSpace, key, QVariant::fromValue(QDBusVariant(value))});
    }
    bool schemeChangedFrom(QDBusConnection &from, uint value)
    {
        return settingChanged(from, PortalColorScheme::appearanceNamespace, PortalColorScheme::colorSchemeKey, value);
    }
    // A fatal assertion in a helper leaves only the helper. The failure is recorded, but the
    // calling test runs on unless it wraps the call in ASSERT_NO_FATAL_FAILURE.
    void flush(QDBusConnection &from) { ASSERT_TRUE(sentinel.flush(from)); }

    // The portal has answered the first read, and the answer has had the
    // time to arrive.
    void awaitFirstRead()
    {
        // The wait runs the event loop, which the fake portal needs in order to answer, as it
        // lives in this same process. The count must be exactly 1.
        ASSERT_TRUE(QTest::qWaitFor([&] { return portal.reads == 1; }, 5000));
        // The count goes up while the request is being served, before the reply is back at rx.
        // Tests that expect NoPreference see no change they could wait for, hence the fixed pause.
        QTest::qWait(50);
    }

    // Returns at once if the scheme already has the wanted value, so it proves something only for
    // a value not yet held.
    static bool waitFor(const PortalColorScheme &p, Scheme wanted)
    {
        return QTest::qWaitFor([&] { return p.scheme() == wanted; }, 5000);
    }

    // Members are destroyed in reverse order, so the bus declared first outlives the connections,
    // the sentinel and the portal object.
    PrivateBus bus;
    // QDBusConnection has no default constructor. The empty name gives an unconnected placeholder
    // that SetUp replaces.
    QDBusConnection rx{QString()};
    QDBusConnection portalConnection{QString()};
    QDBusConnection impostor{QString()};
    BusSentinel sentinel;
    FakePortalSettings portal;
};

TEST_F(PortalColorSchemeTest, ReadsThePortalsValueAndFollowsItsChanges)
{
    ASSERT_TRUE(startPortal());
    PortalColorScheme scheme(rx);
    EXPECT_TRUE(waitFor(scheme, Scheme::PreferDark));
    // The spy starts after the first read has arrived, so the step to PreferDark is not counted
    // and the signals 2 and 0 make exactly two changes.
    QSignalSpy changed(&scheme, &ColorSchemePreference::schemeChanged);

    ASSERT_TRUE(schemeChangedFrom(portalConnection, 2));
    flush(portalConnection);
    EXPECT_EQ(scheme.scheme(), Scheme::PreferLight);
    ASSERT_TRUE(schemeChangedFrom(portalConnection, 0));
    flush(portalConnection);
    EXPECT_EQ(scheme.scheme(), Scheme::NoPreference);
    EXPECT_EQ(changed.count(), 2);

    // Another key of the namespace, or another namespace, is not ours.
    ASSERT_TRUE(
        settingChanged(portalConnection, PortalColorScheme::appearanceNamespace, QStringLiteral("accent-color"), 1));
    // Both foreign signals carry 1, which would mean dark. If either got through, the scheme would
    // leave NoPreference and the spy would count a third change.
    ASSERT_TRUE(settingChanged(portalConnection, QStringLiteral("org.gnome.desktop.interface"),
                               PortalColorScheme::colorSchemeKey, 1));
    flush(portalConnection);
    EXPECT_EQ(scheme.scheme(), Scheme::NoPreference);
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(PortalColorSchemeTest, ListeningLaterAsksAndHearsNothingBeforeListen)
{
    ASSERT_TRUE(startPortal());
    PortalColorScheme scheme(rx, nullptr, Listening::Later);
    ASSERT_TRUE(schemeChangedFrom(portalConnection, 2));
    flush(portalConnection);
    QTest::qWait(50);
    EXPECT_EQ(portal.reads, 0);
    EXPECT_EQ(scheme.scheme(), Scheme::NoPreference);

    scheme.listen();
    // The early signal said 2, yet the fake still answers 1 to Read. PreferDark therefore comes
    // from the read that listen() starts, and the next signal shows that changes are heard too.
    EXPECT_TRUE(waitFor(scheme, Scheme::PreferDark));
    EXPECT_EQ(portal.reads, 1);
    ASSERT_TRUE(schemeChangedFrom(portalConnection, 2));
    flush(portalConnection);
    EXPECT_EQ(scheme.scheme(), Scheme::PreferLight);
}

TEST_F(PortalColorSchemeTest, OnlyThePortalsOwnSignalCounts)
{
    ASSERT_TRUE(startPortal());
    // With 0 as the portal's own answer, only the impostor's 1 could turn the scheme dark.
    portal.colorScheme = 0;
    PortalColorScheme scheme(rx);
    ASSERT_NO_FATAL_FAILURE(awaitFirstRead());

    ASSERT_TRUE(schemeChangedFrom(impostor, 1));
    flush(impostor);
    EXPECT_EQ(scheme.scheme(), Scheme::NoPreference);
}

TEST_F(PortalColorSchemeTest, WithoutAPortalThereIsNoPreferenceUntilOneAppears)
{
    PortalColorScheme scheme(rx);
    QTest::qWait(100);
    EXPECT_EQ(scheme.scheme(), Scheme::NoPreference);

    ASSERT_TRUE(startPortal());
    // No SettingChanged is sent here, so the value can come only from a new Read.
    EXPECT_TRUE(waitFor(scheme, Scheme::PreferDark)) << "asked again when the portal appeared";

    ASSERT_TRUE(portalConnection.unregisterService(PortalColorScheme::service));
    EXPECT_TRUE(waitFor(scheme, Scheme::NoPreference)) << "a portal that went away says nothing";
}

TEST_F(PortalColorSchemeTest, APortalWithoutTheKeyGivesNoPreference)
{
    portal.colorScheme.reset();
    ASSERT_TRUE(startPortal());
    PortalColorScheme scheme(rx);
    ASSERT_NO_FATAL_FAILURE(awaitFirstRead());
    EXPECT_EQ(scheme.scheme(), Scheme::NoPreference);
}

TEST(PortalColorSchemeValueTest, OnlyTheThreeNumbersMeanSomething)
{
    EXPECT_EQ(PortalColorScheme::schemeFromValue(QVariant(1u)), Scheme::PreferDark);
    EXPECT_EQ(PortalColorScheme::schemeFromValue(QVariant(2u)), Scheme::PreferLight);
    EXPECT_EQ(PortalColorScheme::schemeFromValue(QVariant(0u)), Scheme::NoPreference);
    // A number outside 0 to 2, a string that looks like a number and an invalid variant all end as
    // NoPreference.
    EXPECT_EQ(PortalColorScheme::schemeFromValue(QVariant(7u)), Scheme::NoPreference);
    EXPECT_EQ(PortalColorScheme::schemeFromValue(QVariant(QStringLiteral("1"))), Scheme::NoPreference);
    EXPECT_EQ(PortalColorScheme::schemeFromValue(QVariant()), Scheme::NoPreference);
    // Two wrappings, the shape in which Read delivers its value; the plain numbers above have
    // none.
    const QVariant nested = QVariant::fromValue(QDBusVariant(QVariant::fromValue(QDBusVariant(1u))));
    EXPECT_EQ(PortalColorScheme::schemeFromValue(nested), Scheme::PreferDark);
}

// The whole road: System follows the desktop's dark preference live, and an
// explicit choice does not.
TEST_F(PortalColorSchemeTest, SystemAppearanceFollowsThePortal)
{
    portal.colorScheme = 0;
    ASSERT_TRUE(startPortal());
    PortalColorScheme scheme(rx);
    ASSERT_NO_FATAL_FAILURE(awaitFirstRead());

    FakeClock clock;
    // Taken before the manager exists, as the reference for what System must give back when the
    // desktop is not dark.
    const QPalette startUp = QApplication::palette();
    AppearanceManager appearance(scheme, clock);
    appearance.apply(AppearanceMode::System);
    clock.advance(0ms);
    EXPECT_FALSE(appearance.isDark());
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), startUp.color(QPalette::Window));

    ASSERT_TRUE(schemeChangedFrom(portalConnection, 1));
    flush(portalConnection);
    EXPECT_TRUE(appearance.isDark());
    EXPECT_EQ(QApplication::palette().color(QPalette::Window),
              AppearanceManager::darkPalette().color(QPalette::Window));
    EXPECT_EQ(QApplication::style()->name().toLower(), QStringLiteral("fusion"));

    appearance.apply(AppearanceMode::Light);
    clock.advance(0ms);
    ASSERT_TRUE(schemeChangedFrom(portalConnection, 1));
    flush(portalConnection);
    EXPECT_FALSE(appearance.isDark()) << "an explicit choice ignores the desktop";

    appearance.apply(AppearanceMode::System);
    clock.advance(0ms);
    // No signal came after the switch back to System: the manager takes up the dark value the
    // scheme already holds.
    EXPECT_TRUE(appearance.isDark());
    ASSERT_TRUE(schemeChangedFrom(portalConnection, 0));
    flush(portalConnection);
    EXPECT_FALSE(appearance.isDark());
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), startUp.color(QPalette::Window));
}

} // namespace
} // namespace kestrune::test

#include "PortalColorSchemeTest.moc"
