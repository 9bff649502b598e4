/*
 * Turns D-Bus signals from logind and the screen savers into woke() and screenUnlocked(). listen()
 * hooks the fixed signals on both buses, but logind's Unlock can be hooked only once an
 * asynchronous lookup has given the path of the login session; that lookup runs again when logind
 * gets a new owner on the bus. Both kinds of unlock signal end in reportUnlock(), which merges
 * reports that come close together. The destructor undoes the same subscriptions, with
 * m_sessionPath telling it whether an Unlock hook exists.
 */
#include "platform/linux/DBusSystemEvents.h"

#include "platform/Clock.h"
#include "platform/Console.h"

#include <QCoreApplication>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>

namespace kestrune {

namespace {

const QString kLogind = QStringLiteral("org.freedesktop.login1");
const QString kLogindPath = QStringLiteral("/org/freedesktop/login1");
const QString kLogindManager = QStringLiteral("org.freedesktop.login1.Manager");
const QString kLogindSession = QStringLiteral("org.freedesktop.login1.Session");

// One object whose ActiveChanged signal is heard. Plain character pointers keep the table
// constexpr; the strings Qt needs are made where an entry is used.
struct ScreenSaverSource
{
    const char *service;
    const char *path;
    const char *interface;
};

// KDE and others speak the freedesktop interface, at either path; GNOME
// Shell and xfce4-screensaver keep their own.
constexpr ScreenSaverSource kScreenSavers[] = {
    {"org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver", "org.freedesktop.ScreenSaver"},
    {"org.freedesktop.ScreenSaver", "/ScreenSaver", "org.freedesktop.ScreenSaver"},
    {"org.gnome.ScreenSaver", "/org/gnome/ScreenSaver", "org.gnome.ScreenSaver"},
    {"org.xfce.ScreenSaver", "/org/xfce/ScreenSaver", "org.xfce.ScreenSaver"},
};

// Tells a logind that gave no answer from one that answered with a refusal. lookupFinished() asks
// again by process ID only after a refusal, and lookupFailed() chooses its message by it. An error
// that is not set, as after a reply with an empty path, counts as a refusal.
bool meansLogindIsAbsent(const QDBusError &error)
{
    switch (error.type()) {
    case QDBusError::ServiceUnknown:
    case QDBusError::NoServer:
    case QDBusError::Disconnected:
    case QDBusError::NoReply:
    case QDBusError::Timeout:
    case QDBusError::TimedOut:
        return true;
    default:
        // QDBusError has no type of its own for this error, so it is known by name.
        return error.name() == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner");
    }
}

} // namespace

DBusSystemEvents::DBusSystemEvents(const QDBusConnection &systemBus, const QDBusConnection &sessionBus,
                                   Console &console, Clock &clock, QObject *parent, Listening listening)
    : SystemEvents(parent)
    , m_system(systemBus)
    , m_session(sessionBus)
    , m_console(console)
    , m_clock(clock)
{
    if (listening == Listening::AtOnce)
        listen();
}

void DBusSystemEvents::listen()
{
    if (m_listening)
        return;
    // A second round of subscriptions would add another service watcher and another lookup.
    m_listening = true;
    subscribeSystemBus();
    subscribeSessionBus();
}

DBusSystemEvents::~DBusSystemEvents()
{
    if (!m_listening)
        return;
    // QtDBus would drop the hooks with this object anyway; doing it here
    // keeps the bus's match rules from outliving us.
    if (m_system.isConnected()) {
        // QtDBus removes a hook only when service, path, interface, signal and slot match those
        // given to connect(), so these arguments must change together with the ones in
        // subscribeSystemBus().
        m_system.disconnect(kLogind, kLogindPath, kLogindManager, QStringLiteral("PrepareForSleep"), this,
                            SLOT(onPrepareForSleep(bool)));
        if (!m_sessionPath.isEmpty())
            m_system.disconnect(kLogind, m_sessionPath, kLogindSession, QStringLiteral("Unlock"), this,
                                SLOT(onSessionUnlock()));
    }
    if (m_session.isConnected()) {
        for (const ScreenSaverSource &s : kScreenSavers)
            m_session.disconnect(QString::fromLatin1(s.service), QString::fromLatin1(s.path),
                                 QString::fromLatin1(s.interface), QStringLiteral("ActiveChanged"), this,
                                 SLOT(onScreenSaverActiveChanged(bool)));
    }
}

std::unique_ptr<DBusSystemEvents> DBusSystemEvents::createForDesktop(Console &console, Clock &clock, QObject *parent,
                                                                     Listening listening)
{
    return std::make_unique<DBusSystemEvents>(QDBusConnection::systemBus(), QDBusConnection::sessionBus(), console,
                                              clock, parent, listening);
}

void DBusSystemEvents::subscribeSystemBus()
{
    if (!m_system.isConnected()) {
        m_console.printLine(
            QStringLiteral("⚠️ System bus unavailable: wake events and logind unlock events will not be seen"));
        return;
    }
    // A failure here does not end the function: unlock events need a separate hook and may still
    // work.
    if (!m_system.connect(kLogind, kLogindPath, kLogindManager, QStringLiteral("PrepareForSleep"), this,
                          SLOT(onPrepareForSleep(bool)))) {
        m_console.printLine(QStringLiteral("⚠️ Could not listen to logind: wake events will not be seen"));
    }

    // The session object has to be looked up, and again whenever logind
    // (re)appears on the bus.
    m_logindWatcher = new QDBusServiceWatcher(kLogind, m_system, QDBusServiceWatcher::WatchForOwnerChange, this);
    // The new owner is empty when logind leaves the bus; there is nobody to ask then, and the
    // session path is kept.
    connect(m_logindWatcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString &, const QString &, const QString &newOwner) {
                if (!newOwner.isEmpty())
                    lookUpLoginSession();
            });
    // The watcher reports only changes of owner, so a logind that is already running has to be
    // asked here.
    lookUpLoginSession();
}

void DBusSystemEvents::subscribeSessionBus()
{
    if (!m_session.isConnected()) {
        m_console.printLine(
            QStringLiteral("⚠️ Session bus unavailable: screen-saver unlock events will not be seen"));
        return;
    }
    for (const ScreenSaverSource &s : kScreenSavers) {
        m_session.connect(QString::fromLatin1(s.service), QString::fromLatin1(s.path), QString::fromLatin1(s.interface),
                          QStringLiteral("ActiveChanged"), this, SLOT(onScreenSaverActiveChanged(bool)));
    }
}

void DBusSystemEvents::lookUpLoginSession()
{
    // Counted once per lookup, not per question, so the second question by process ID still
    // belongs to the same lookup. If lookup 1 is unanswered when logind returns and lookup 2
    // starts, a reply carrying 1 no longer matches and is dropped.
    ++m_lookupGeneration;
    const QString sessionId = qEnvironmentVariable("XDG_SESSION_ID");
    if (!sessionId.isEmpty())
        askLogind(QStringLiteral("GetSession"), sessionId, true);
    else
        askLogindByPid();
}

void DBusSystemEvents::askLogindByPid()
{
    // GetSessionByPID takes an unsigned 32-bit number, while applicationPid() gives a 64-bit one
    // that would be sent with the wrong D-Bus type. Passing false ends the chain: a failure here
    // is reported, not asked again.
    askLogind(QStringLiteral("GetSessionByPID"),
              QVariant::fromValue(static_cast<quint32>(QCoreApplication::applicationPid())), false);
}

void DBusSystemEvents::askLogind(const QString &method, const QVariant &argument, bool byPidFollows)
{
    QDBusMessage call = QDBusMessage::createMethodCall(kLogind, kLogindPath, kLogindManager, method);
    call << argument;
    // Asynchronous: a blocking call would stall start-up while logind is
    // slow, and a blocking wait in the GUI thread is a nested loop.
    auto *watcher = new QDBusPendingCallWatcher(m_system.asyncCall(call), this);
    const quint64 generation = m_lookupGeneration;
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, generation, byPidFollows](QDBusPendingCallWatcher *finished) {
                // Comes before the generation check so that the watchers of stale replies are
                // freed too.
                finished->deleteLater();
                if (generation == m_lookupGeneration)
                    lookupFinished(finished, byPidFollows);
            });
}

void DBusSystemEvents::lookupFinished(QDBusPendingCallWatcher *call, bool byPidFollows)
{
    const QDBusPendingReply<QDBusObjectPath> reply = *call;
    if (reply.isError() || reply.value().path().isEmpty()) {
        // XDG_SESSION_ID may be stale or belong to another seat's session
        // manager; our own process still identifies the session.
        if (byPidFollows && !meansLogindIsAbsent(reply.error()))
            askLogindByPid();
        else
            lookupFailed(reply.error());
        return;
    }
    // After a success, a later failure is news again and gets its own message.
    m_lookupFailureReported = false;
    followSession(reply.value().path());
}

void DBusSystemEvents::lookupFailed(const QDBusError &error)
{
    if (m_lookupFailureReported)
        return;
    m_lookupFailureReported = true;
    const QString why = Console::sanitized(error.name());
    if (meansLogindIsAbsent(error))
        m_console.printLine(QStringLiteral("⚠️ logind unavailable (") + why
                            + QStringLiteral("): wake events and logind unlock events will not be "
                                             "seen until it starts"));
    else
        m_console.printLine(QStringLiteral("⚠️ No logind session found (") + why
                            + QStringLiteral("): logind unlock events will not be seen"));
}

void DBusSystemEvents::followSession(const QString &path)
{
    if (path == m_sessionPath)
        return;
    if (!m_sessionPath.isEmpty())
        m_system.disconnect(kLogind, m_sessionPath, kLogindSession, QStringLiteral("Unlock"), this,
                            SLOT(onSessionUnlock()));
    // Cleared before connecting, so a failed connect leaves the path empty: the destructor then
    // has no hook to remove, and the next lookup tries the same path again.
    m_sessionPath.clear();
    // Only our own session's path: another user's unlock is not ours.
    if (m_system.connect(kLogind, path, kLogindSession, QStringLiteral("Unlock"), this, SLOT(onSessionUnlock())))
        m_sessionPath = path;
}

void DBusSystemEvents::onPrepareForSleep(bool starting)
{
    // logind sends true just before sleep and false after waking.
    if (!starting)
        Q_EMIT woke();
}

void DBusSystemEvents::onScreenSaverActiveChanged(bool active)
{
    if (!active)
        reportUnlock();
}

void DBusSystemEvents::onSessionUnlock()
{
    reportUnlock();
}

void DBusSystemEvents::reportUnlock()
{
    const QDateTime now = m_clock.now();
    if (m_lastUnlock.isValid()) {
        // With the window of 2000 ms, an unlock reported at 10.0 s swallows reports at 10.3 s and
        // 11.9 s, while one at 12.0 s counts as new. Swallowed reports leave m_lastUnlock alone,
        // so a run of them cannot stretch the window.
        const qint64 since = m_lastUnlock.msecsTo(now);
        // A clock set backwards starts afresh rather than muting unlocks.
        if (since >= 0 && since < kUnlockWindow.count())
            return;
    }
    m_lastUnlock = now;
    Q_EMIT screenUnlocked();
}

} // namespace kestrune
