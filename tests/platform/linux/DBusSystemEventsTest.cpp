// Wake and unlock events against two private buses (a "system" and a
// "session" one), with fake owners of the desktop's names living in the test.
#include "platform/linux/DBusSystemEvents.h"

#include "FakeClock.h"
#include "FakeConsole.h"
#include "PrivateDBus.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusObjectPath>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

using namespace std::chrono_literals;

namespace kestrune::test {
namespace {

const QString kLogind = QStringLiteral("org.freedesktop.login1");
const QString kLogindPath = QStringLiteral("/org/freedesktop/login1");
const QString kOwnSessionPath = QStringLiteral("/org/freedesktop/login1/session/_37");
const QString kOtherSessionPath = QStringLiteral("/org/freedesktop/login1/session/_42");

// Stands in for logind's manager object.
class FakeLogindManager : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")

public:
    // Tests fill these two maps to decide what the fake answers; a missing entry becomes a D-Bus
    // error. The slots run in the test's thread, so replies come only while something such as
    // waitForSession turns the event loop.
    QMap<QString, QString> sessionsById;
    QMap<uint, QString> sessionsByPid;
    // Records of what was asked, failed lookups included, so a test can tell which route led to
    // the session.
    QStringList idsAsked;
    QList<uint> pidsAsked;

public Q_SLOTS:
    Q_SCRIPTABLE QDBusObjectPath GetSession(const QString &id)
    {
        idsAsked.append(id);
        if (sessionsById.contains(id))
            return QDBusObjectPath(sessionsById.value(id));
        // Once an error reply is sent, QtDBus ignores the slot's return value, so the empty path
        // below never reaches the caller.
        sendErrorReply(QStringLiteral("org.freedesktop.login1.NoSuchSession"), QStringLiteral("No session"));
        return {};
    }
    Q_SCRIPTABLE QDBusObjectPath GetSessionByPID(uint pid)
    {
        pidsAsked.append(pid);
        if (sessionsByPid.contains(pid))
            return QDBusObjectPath(sessionsByPid.value(pid));
        sendErrorReply(QStringLiteral("org.freedesktop.login1.NoSessionForPID"), QStringLiteral("No session for PID"));
        return {};
    }
};

enum class Bus { System, Session };

// Describes one signal that can mean "unlocked". The label becomes part of the test name, so it
// must be unique and hold only letters, digits or underscores.
struct UnlockSource
{
    const char *label;
    Bus bus;
    const char *service;
    const char *path; // empty: the login session found through logind
    const char *interface;
    const char *member;
};

// Some tests pick rows by position (0 and 1 freedesktop, 2 GNOME, 4 logind), so new rows belong at
// the end.
const UnlockSource kUnlockSources[] = {
    {"FreedesktopScreenSaver", Bus::Session, "org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver",
     "org.freedesktop.ScreenSaver", "ActiveChanged"},
    {"FreedesktopScreenSaverShortPath", Bus::Session, "org.freedesktop.ScreenSaver", "/ScreenSaver",
     "org.freedesktop.ScreenSaver", "ActiveChanged"},
    {"GnomeScreenSaver", Bus::Session, "org.gnome.ScreenSaver", "/org/gnome/ScreenSaver", "org.gnome.ScreenSaver",
     "ActiveChanged"},
    {"XfceScreenSaver", Bus::Session, "org.xfce.ScreenSaver", "/org/xfce/ScreenSaver", "org.xfce.ScreenSaver",
     "ActiveChanged"},
    {"LogindSession", Bus::System, "org.freedesktop.login1", "", "org.freedesktop.login1.Session", "Unlock"},
};

// GoogleTest finds this by argument type and prints the label in failures instead of the raw bytes
// of the struct. It has to stay in the namespace of the type.
void PrintTo(const UnlockSource &s, std::ostream *os)
{
    *os << s.label;
}

// Gives each test two fresh buses with three connections on each: one that receives, one that
// plays the rightful owner of the names and one that plays an impostor. No name is owned after
// SetUp. A test claims the names it needs with own(), calls createEvents(), sends signals and
// flushes before it counts, because a count taken before the flush could miss a signal still on
// its way.
class DBusSystemEventsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A run from a desktop terminal inherits the real session's id.
        m_savedSessionId = qgetenv("XDG_SESSION_ID");
        m_hadSessionId = qEnvironmentVariableIsSet("XDG_SESSION_ID");
        qunsetenv("XDG_SESSION_ID");

        ASSERT_TRUE(m_systemBus.isRunning()) << "dbus-daemon could not be started";
        ASSERT_TRUE(m_sessionBus.isRunning()) << "dbus-daemon could not be started";
        rxSystem = m_systemBus.connect(QStringLiteral("rx-system"));
        rxSession = m_sessionBus.connect(QStringLiteral("rx-session"));
        systemOwner = m_systemBus.connect(QStringLiteral("owner-system"));
        sessionOwner = m_sessionBus.connect(QStringLiteral("owner-session"));
        systemImpostor = m_systemBus.connect(QStringLiteral("impostor-system"));
        sessionImpostor = m_sessionBus.connect(QStringLiteral("impostor-session"));
        for (QDBusConnection *c :
             {&rxSystem, &rxSession, &systemOwner, &sessionOwner, &systemImpostor, &sessionImpostor})
            ASSERT_TRUE(c->isConnected()) << qPrintable(c->lastError().message());

        // The sentinels listen on the same connections as the object under test, which is what
        // lets flush() vouch for its deliveries.
        ASSERT_TRUE(m_systemSentinel.listenOn(rxSystem));
        ASSERT_TRUE(m_sessionSentinel.listenOn(rxSession));

        // By default logind knows this process by its PID alone, and the variable is unset above,
        // so the lookup ends at kOwnSessionPath unless a test arranges otherwise.
        logind.sessionsByPid.insert(static_cast<uint>(QCoreApplication::applicationPid()), kOwnSessionPath);
        // The object is exported before anyone owns logind's name, so a lookup started by the
        // name's appearance finds it ready.
        ASSERT_TRUE(systemOwner.registerObject(kLogindPath, &logind, QDBusConnection::ExportScriptableSlots));
    }

    void TearDown() override
    {
        // The spies and the events object go while the console, the clock and the bus connections
        // they were set up with still exist.
        unlocks.reset();
        wakes.reset();
        events.reset();
        if (m_hadSessionId)
            qputenv("XDG_SESSION_ID", m_savedSessionId);
    }

    void createEvents(Listening listening = Listening::AtOnce)
    {
        events = std::make_unique<DBusSystemEvents>(rxSystem, rxSession, console, clock, nullptr, listening);
        // The spies are attached after construction, so they cover what arrives from here on.
        // Calling createEvents() is required before unlocks or wakes is used, as both are empty
        // until then.
        unlocks.emplace(events.get(), &SystemEvents::screenUnlocked);
        wakes.emplace(events.get(), &SystemEvents::woke);
    }

    QDBusConnection &ownerFor(Bus bus) { return bus == Bus::System ? systemOwner : sessionOwner; }
    QDBusConnection &impostorFor(Bus bus) { return bus == Bus::System ? systemImpostor : sessionImpostor; }
    // An empty path marks the logind row, whose object is only known through the session lookup.
    static QString pathOf(const UnlockSource &s) { return *s.path ? QString::fromLatin1(s.path) : kOwnSessionPath; }

    // Returns false while another connection holds the name, so a handover has to unregister the
    // old owner first.
    static bool own(QDBusConnection &c, const QString &name) { return c.registerService(name); }

    // Waits until logind's answer about our session has been acted on.
    bool waitForSession(const QString &path = kOwnSessionPath)
    {
        // Turns the event loop until the answer is in. logind's Unlock is matched to the session
        // path, so one sent earlier could go unheard.
        return QTest::qWaitFor([&] { return events->loginSessionPath() == path; }, 5000);
    }

    // What a source sends for "unlocked", broadcast or straight to `to`.
    static bool sendUnlock(QDBusConnection &from, const UnlockSource &s, const QString &to = QString())
    {
        // ActiveChanged carries the screen saver's new state, and false means it went away.
        // logind's Unlock has no arguments.
        const QVariantList args =
            QString::fromLatin1(s.member) == QLatin1String("ActiveChanged") ? QVariantList{false} : QVariantList{};
        return sendSignal(from, pathOf(s), QString::fromLatin1(s.interface), QString::fromLatin1(s.member), args, to);
    }

    // Everything `from` sent before this call has been delivered on `bus`'s
    // receiving side: one sender's messages arrive in order.
    void flush(QDBusConnection &from, Bus bus)
    {
        // A failed ASSERT leaves only the function it stands in, which is why callers wrap these
        // helpers in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE((bus == Bus::System ? m_systemSentinel : m_sessionSentinel).flush(from));
    }

    // logind's Unlock of the session at `path`, sent by `from` and delivered.
    void sessionUnlockFrom(QDBusConnection &from, const QString &path)
    {
        ASSERT_TRUE(
            sendSignal(from, path, QStringLiteral("org.freedesktop.login1.Session"), QStringLiteral("Unlock"), {}));
        flush(from, Bus::System);
    }

    // The address the bus gave the receiving connection. A message sent to it arrives directly and
    // not as a broadcast.
    QString rxUniqueName(Bus bus) { return (bus == Bus::System ? rxSystem : rxSession).baseService(); }

    // The buses are declared first and so destroyed last, after the connections and objects that
    // use them.
    PrivateBus m_systemBus;
    PrivateBus m_sessionBus;
    // QDBusConnection has no default constructor, so an empty name makes an unconnected
    // placeholder that SetUp replaces.
    QDBusConnection rxSystem{QString()};
    QDBusConnection rxSession{QString()};
    QDBusConnection systemOwner{QString()};
    QDBusConnection sessionOwner{QString()};
    QDBusConnection systemImpostor{QString()};
    QDBusConnection sessionImpostor{QString()};
    BusSentinel m_systemSentinel;
    BusSentinel m_sessionSentinel;
    FakeLogindManager logind;
    FakeConsole console;
    FakeClock clock;
    std::unique_ptr<DBusSystemEvents> events;
    std::optional<QSignalSpy> unlocks;
    std::optional<QSignalSpy> wakes;
    QByteArray m_savedSessionId;
    bool m_hadSessionId = false;
};

class UnlockSourceTest : public DBusSystemEventsTest, public ::testing::WithParamInterface<UnlockSource>
{
protected:
    void ownTheName()
    {
        const UnlockSource &s = GetParam();
        ASSERT_TRUE(own(ownerFor(s.bus), QString::fromLatin1(s.service)));
    }
    // On the system bus, logind's Unlock is heard once our session is known.
    void awaitTheSession()
    {
        // The screen-saver rows do not depend on a session, so there is nothing to wait for on the
        // session bus.
        if (GetParam().bus == Bus::System) {
            ASSERT_TRUE(waitForSession());
        }
    }
    // One unlock signal from a peer, delivered before this returns.
    void unlockFrom(QDBusConnection &from)
    {
        const UnlockSource &s = GetParam();
        ASSERT_TRUE(sendUnlock(from, s));
        flush(from, s.bus);
    }
    // The impostor's signal, both broadcast and sent straight to us (which
    // no match rule filters).
    void unlockFromImpostor()
    {
        const UnlockSource &s = GetParam();
        ASSERT_TRUE(sendUnlock(impostorFor(s.bus), s));
        // This second copy would get past an object that relied on its match rules alone; it has
        // to compare the sender with the name's owner too.
        ASSERT_TRUE(sendUnlock(impostorFor(s.bus), s, rxUniqueName(s.bus)));
        flush(impostorFor(s.bus), s.bus);
    }
};

TEST_P(UnlockSourceTest, OwnersSignalIsOneUnlock)
{
    ASSERT_NO_FATAL_FAILURE(ownTheName());
    createEvents();
    ASSERT_NO_FATAL_FAILURE(awaitTheSession());

    ASSERT_NO_FATAL_FAILURE(unlockFrom(ownerFor(GetParam().bus)));
    EXPECT_EQ(unlocks->count(), 1);
    // An unlock must not be reported as a wake as well, since the two are separate signals.
    EXPECT_EQ(wakes->count(), 0);
}

TEST_P(UnlockSourceTest, ImpostorIsNotHeard)
{
    ASSERT_NO_FATAL_FAILURE(ownTheName());
    createEvents();
    ASSERT_NO_FATAL_FAILURE(awaitTheSession());

    ASSERT_NO_FATAL_FAILURE(unlockFromImpostor());
    EXPECT_EQ(unlocks->count(), 0);

    // The subscription itself is alive.
    clock.advance(5s);
    // A count of 0 would also come from an object that hears nothing, so the owner's signal has to
    // get through afterwards.
    ASSERT_NO_FATAL_FAILURE(unlockFrom(ownerFor(GetParam().bus)));
    EXPECT_EQ(unlocks->count(), 1);
}

TEST_P(UnlockSourceTest, NameThatAppearsLaterIsHeardFromItsOwnerOnly)
{
    createEvents();

    // Nobody owns the name yet: nobody is heard.
    ASSERT_NO_FATAL_FAILURE(unlockFromImpostor());
    EXPECT_EQ(unlocks->count(), 0);

    // The name appears only after the events object exists, so both the subscription and, for
    // logind, the session lookup must follow from that appearance.
    ASSERT_NO_FATAL_FAILURE(ownTheName());
    ASSERT_NO_FATAL_FAILURE(awaitTheSession());
    ASSERT_NO_FATAL_FAILURE(unlockFrom(ownerFor(GetParam().bus)));
    EXPECT_EQ(unlocks->count(), 1);

    // A report that closely follows a counted one is merged into it, which would leave the count
    // at 1 even if the impostor were heard. Moving the clock on first gives the check its meaning.
    clock.advance(5s);
    ASSERT_NO_FATAL_FAILURE(unlockFromImpostor());
    EXPECT_EQ(unlocks->count(), 1);
}

TEST_P(UnlockSourceTest, ListeningLaterHearsNothingBeforeListenAndTheOwnerAfter)
{
    ASSERT_NO_FATAL_FAILURE(ownTheName());
    createEvents(Listening::Later);
    ASSERT_NO_FATAL_FAILURE(unlockFrom(ownerFor(GetParam().bus)));
    EXPECT_EQ(unlocks->count(), 0);
    // Before listen() the session has not been looked up either, so the path is still empty.
    EXPECT_TRUE(events->loginSessionPath().isEmpty());

    events->listen();
    ASSERT_NO_FATAL_FAILURE(awaitTheSession());
    ASSERT_NO_FATAL_FAILURE(unlockFrom(ownerFor(GetParam().bus)));
    EXPECT_EQ(unlocks->count(), 1);
    clock.advance(5s);
    ASSERT_NO_FATAL_FAILURE(unlockFromImpostor());
    EXPECT_EQ(unlocks->count(), 1);
}

INSTANTIATE_TEST_SUITE_P(Sources, UnlockSourceTest, ::testing::ValuesIn(kUnlockSources),
                         [](const auto &info) { return std::string(info.param.label); });

TEST_F(DBusSystemEventsTest, ScreenSaverGoingActiveIsNoUnlock)
{
    for (const char *name : {"org.freedesktop.ScreenSaver", "org.gnome.ScreenSaver", "org.xfce.ScreenSaver"})
        ASSERT_TRUE(own(sessionOwner, QString::fromLatin1(name)));
    createEvents();

    // Four rows but only three names, as the freedesktop saver is tried on both of its paths. The
    // logind row is skipped because Unlock has no state that could be true.
    for (const UnlockSource &s : kUnlockSources) {
        if (s.bus != Bus::Session)
            continue;
        ASSERT_TRUE(sendSignal(sessionOwner, pathOf(s), QString::fromLatin1(s.interface), QString::fromLatin1(s.member),
                               {true}));
        flush(sessionOwner, Bus::Session);
        EXPECT_EQ(unlocks->count(), 0) << s.label;
    }
}

TEST_F(DBusSystemEventsTest, NewOwnerOfANameReplacesTheOldOne)
{
    const UnlockSource &gnome = kUnlockSources[2];
    ASSERT_TRUE(own(sessionOwner, QStringLiteral("org.gnome.ScreenSaver")));
    createEvents();

    // Both calls wait for the bus to reply, so the name has changed hands before either unlock
    // below is sent.
    ASSERT_TRUE(sessionOwner.unregisterService(QStringLiteral("org.gnome.ScreenSaver")));
    ASSERT_TRUE(own(sessionImpostor, QStringLiteral("org.gnome.ScreenSaver")));

    ASSERT_TRUE(sendUnlock(sessionOwner, gnome));
    flush(sessionOwner, Bus::Session);
    EXPECT_EQ(unlocks->count(), 0) << "the former owner is still heard";

    // The connection called impostor is the rightful owner by now: ownership decides who is heard,
    // not which connection was first.
    ASSERT_TRUE(sendUnlock(sessionImpostor, gnome));
    flush(sessionImpostor, Bus::Session);
    EXPECT_EQ(unlocks->count(), 1);
}

TEST_F(DBusSystemEventsTest, ReportsCloserThanTheWindowAreOneUnlock)
{
    ASSERT_TRUE(own(sessionOwner, QStringLiteral("org.gnome.ScreenSaver")));
    ASSERT_TRUE(own(sessionOwner, QStringLiteral("org.freedesktop.ScreenSaver")));
    ASSERT_TRUE(own(systemOwner, kLogind));
    createEvents();
    ASSERT_TRUE(waitForSession());

    const auto unlockFrom = [&](const UnlockSource &s) {
        ASSERT_TRUE(sendUnlock(ownerFor(s.bus), s));
        flush(ownerFor(s.bus), s.bus);
    };

    unlockFrom(kUnlockSources[2]); // GNOME
    unlockFrom(kUnlockSources[4]); // logind, same moment
    EXPECT_EQ(unlocks->count(), 1);

    // One millisecond short of the window, counted from the GNOME report, so this one still
    // merges.
    clock.advance(DBusSystemEvents::kUnlockWindow - 1ms);
    unlockFrom(kUnlockSources[0]); // freedesktop, still inside the window
    EXPECT_EQ(unlocks->count(), 1);

    // Exactly one window after the counted report, which already makes a new unlock. The merged
    // report 1 ms ago did not extend the window; if it had, the count would stay at 1.
    clock.advance(1ms);
    unlockFrom(kUnlockSources[1]); // a new unlock
    EXPECT_EQ(unlocks->count(), 2);

    // The unlock just counted opens a window of its own, so logind's report at the same moment
    // merges into it.
    unlockFrom(kUnlockSources[4]);
    EXPECT_EQ(unlocks->count(), 2);
}

TEST_F(DBusSystemEventsTest, WakeIsTheEndOfSleepFromLogindOnly)
{
    ASSERT_TRUE(own(systemOwner, kLogind));
    createEvents();
    // PrepareForSleep carries true just before the machine sleeps and false once it is back, so
    // only false may count as a wake.
    const auto sleep = [&](QDBusConnection &from, bool starting, const QString &to = QString()) {
        ASSERT_TRUE(sendSignal(from, kLogindPath, QStringLiteral("org.freedesktop.login1.Manager"),
                               QStringLiteral("PrepareForSleep"), {starting}, to));
        flush(from, Bus::System);
    };

    sleep(systemOwner, true);
    EXPECT_EQ(wakes->count(), 0);
    sleep(systemOwner, false);
    EXPECT_EQ(wakes->count(), 1);

    sleep(systemImpostor, false);
    // Sent straight to the receiver this time, so only a check of the sender can turn it away.
    sleep(systemImpostor, false, rxSystem.baseService());
    EXPECT_EQ(wakes->count(), 1);

    // The same signal on the session bus is not logind's.
    ASSERT_TRUE(own(sessionOwner, kLogind));
    ASSERT_TRUE(sendSignal(sessionOwner, kLogindPath, QStringLiteral("org.freedesktop.login1.Manager"),
                           QStringLiteral("PrepareForSleep"), {false}));
    flush(sessionOwner, Bus::Session);
    EXPECT_EQ(wakes->count(), 1);
    EXPECT_EQ(unlocks->count(), 0);
}

// One way to find our session. Where idKnown is true, sessionIdEnv must be set, because it serves
// as the key of the known session.
struct SessionLookupCase
{
    const char *label;
    const char *sessionIdEnv; // nullptr: unset
    bool idKnown;
    bool expectPidAsked;
};

void PrintTo(const SessionLookupCase &c, std::ostream *os)
{
    *os << c.label;
}

class SessionLookupTest : public DBusSystemEventsTest, public ::testing::WithParamInterface<SessionLookupCase>
{};

TEST_P(SessionLookupTest, OnlyOwnSessionsUnlockCounts)
{
    const SessionLookupCase &c = GetParam();
    const QString byId = QStringLiteral("/org/freedesktop/login1/session/c7");
    if (c.sessionIdEnv)
        qputenv("XDG_SESSION_ID", c.sessionIdEnv);
    // With an unknown id the map stays empty, GetSession answers with an error and the lookup has
    // to go on to the PID.
    if (c.idKnown)
        logind.sessionsById.insert(QString::fromLatin1(c.sessionIdEnv), byId);
    ASSERT_TRUE(own(systemOwner, kLogind));
    createEvents();
    const QString expected = c.idKnown ? byId : kOwnSessionPath;
    ASSERT_TRUE(waitForSession(expected));

    // Compares whole lists, so an id asked twice, or a lookup by id with the variable unset, fails
    // as well. A known id must also settle the matter without a question about the PID.
    const QStringList idsExpected = c.sessionIdEnv ? QStringList{QString::fromLatin1(c.sessionIdEnv)} : QStringList{};
    EXPECT_EQ(logind.idsAsked, idsExpected);
    const QList<uint> pidsExpected =
        c.expectPidAsked ? QList<uint>{static_cast<uint>(QCoreApplication::applicationPid())} : QList<uint>{};
    EXPECT_EQ(logind.pidsAsked, pidsExpected);

    // Another user's session unlocking is not ours.
    ASSERT_NO_FATAL_FAILURE(sessionUnlockFrom(systemOwner, kOtherSessionPath));
    EXPECT_EQ(unlocks->count(), 0);

    ASSERT_NO_FATAL_FAILURE(sessionUnlockFrom(systemOwner, expected));
    EXPECT_EQ(unlocks->count(), 1);
}

// Covers the three routes: "c7" is found by id, "c99" is refused and falls back to the PID, and an
// unset variable goes to the PID directly.
const SessionLookupCase kSessionLookupCases[] = {
    {"ById", "c7", true, false},
    {"UnknownIdFallsBackToPid", "c99", false, true},
    {"ByPid", nullptr, false, true},
};

INSTANTIATE_TEST_SUITE_P(Lookup, SessionLookupTest, ::testing::ValuesIn(kSessionLookupCases),
                         [](const auto &info) { return std::string(info.param.label); });

TEST_F(DBusSystemEventsTest, LogindRestartMovesToTheNewSessionPath)
{
    ASSERT_TRUE(own(systemOwner, kLogind));
    createEvents();
    ASSERT_TRUE(waitForSession());

    // logind comes back on another connection and names our session anew.
    FakeLogindManager restarted;
    restarted.sessionsByPid.insert(static_cast<uint>(QCoreApplication::applicationPid()), kOtherSessionPath);
    // Exported before the name moves, so the lookup that follows the new owner finds an object to
    // answer it.
    ASSERT_TRUE(systemImpostor.registerObject(kLogindPath, &restarted, QDBusConnection::ExportScriptableSlots));
    ASSERT_TRUE(systemOwner.unregisterService(kLogind));
    ASSERT_TRUE(own(systemImpostor, kLogind));
    ASSERT_TRUE(waitForSession(kOtherSessionPath));

    // The sender is logind's rightful owner here, so the old session path alone is the reason this
    // signal must not count.
    ASSERT_NO_FATAL_FAILURE(sessionUnlockFrom(systemImpostor, kOwnSessionPath));
    EXPECT_EQ(unlocks->count(), 0);
    ASSERT_NO_FATAL_FAILURE(sessionUnlockFrom(systemImpostor, kOtherSessionPath));
    EXPECT_EQ(unlocks->count(), 1);
}

TEST_F(DBusSystemEventsTest, MissingLogindIsPrintedOnce)
{
    createEvents();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !console.startingWith(QStringLiteral("⚠️ logind unavailable")).isEmpty(); }, 5000));
    // Exactly one line in total: the session bus has no screen-saver owners in this test either,
    // and that is not reported.
    EXPECT_EQ(console.lines.size(), 1) << qPrintable(console.lines.join(QLatin1Char('\n')));
    EXPECT_TRUE(events->loginSessionPath().isEmpty());
}

TEST_F(DBusSystemEventsTest, ProcessWithoutSessionIsPrinted)
{
    // Emptied before the name is claimed, so the first lookup already fails. The error name of the
    // fake's reply then appears in the printed line.
    logind.sessionsByPid.clear();
    ASSERT_TRUE(own(systemOwner, kLogind));
    createEvents();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !console.lines.isEmpty(); }, 5000));
    EXPECT_EQ(console.lines, QStringList{QStringLiteral("⚠️ No logind session found "
                                                        "(org.freedesktop.login1.NoSessionForPID): logind "
                                                        "unlock events will not be seen")});
}

// No fixture: these buses never existed.
TEST(DBusSystemEventsWithoutBuses, UnreachableBusesArePrintedNotRaised)
{
    FakeConsole console;
    FakeClock clock;
    const QDBusConnection system =
        QDBusConnection::connectToBus(QStringLiteral("disabled:"), QStringLiteral("kestrune-none-1"));
    const QDBusConnection session =
        QDBusConnection::connectToBus(QStringLiteral("disabled:"), QStringLiteral("kestrune-none-2"));
    // The address "disabled:" yields connections that never open, so the constructor receives
    // valid objects that are not connected.
    ASSERT_FALSE(system.isConnected());
    ASSERT_FALSE(session.isConnected());

    std::unique_ptr<DBusSystemEvents> events;
    EXPECT_NO_THROW(events = std::make_unique<DBusSystemEvents>(system, session, console, clock));
    // Both lines are there as soon as the constructor returns, with no event loop turned, and the
    // system bus comes first.
    EXPECT_EQ(console.lines, (QStringList{QStringLiteral("⚠️ System bus unavailable: wake events and logind "
                                                         "unlock events will not be seen"),
                                          QStringLiteral("⚠️ Session bus unavailable: screen-saver unlock "
                                                         "events will not be seen")}));
    events.reset();
    // Qt keeps named connections in a table for the whole process, so both names are released once
    // the events object is gone.
    QDBusConnection::disconnectFromBus(QStringLiteral("kestrune-none-1"));
    QDBusConnection::disconnectFromBus(QStringLiteral("kestrune-none-2"));
}

TEST(DBusSystemEventsWithoutBuses, DesktopFactoryCopesWithDisabledBuses)
{
    // The test runner points both standard buses at "disabled:".
    FakeConsole console;
    FakeClock clock;
    std::unique_ptr<DBusSystemEvents> events;
    EXPECT_NO_THROW(events = DBusSystemEvents::createForDesktop(console, clock));
    ASSERT_NE(events, nullptr);
    // One line for each bus, as the two checks below confirm, and still a usable object instead of
    // a null pointer.
    EXPECT_EQ(console.lines.size(), 2);
    EXPECT_EQ(console.startingWith(QStringLiteral("⚠️ System bus unavailable")).size(), 1);
    EXPECT_EQ(console.startingWith(QStringLiteral("⚠️ Session bus unavailable")).size(), 1);
}

} // namespace
} // namespace kestrune::test

#include "DBusSystemEventsTest.moc"
