#pragma once

#include "platform/SystemEvents.h"
#include "platform/linux/BusListening.h"

#include <QDBusConnection>
#include <QDateTime>
#include <QString>

#include <chrono>
#include <memory>

class QDBusError;
class QDBusPendingCallWatcher;
class QDBusServiceWatcher;

namespace kestrune {

class Clock;
class Console;

// Wake and unlock as the desktop reports them over D-Bus.
//
// Wake: logind's PrepareForSleep(false) on the system bus.
// Unlock: ActiveChanged(false) of the freedesktop, GNOME and Xfce screen
// savers on the session bus, and Unlock of the user's own logind session.
//
// Every subscription names its service, so only the current owner of that
// name is heard: QtDBus resolves the well-known name to its unique owner and
// follows NameOwnerChanged, also for names that appear after we subscribed.
// A signal from any other peer, broadcast or sent straight to us, is dropped.
//
// A bus that cannot be reached is reported once on the console and simply
// yields no events; nothing here fails the caller.
class DBusSystemEvents final : public SystemEvents
{
    Q_OBJECT

public:
    // Several desktop services report the same unlock; reports closer
    // together than this are one unlock.
    static constexpr std::chrono::milliseconds kUnlockWindow{2000};

    DBusSystemEvents(const QDBusConnection &systemBus, const QDBusConnection &sessionBus, Console &console,
                     Clock &clock, QObject *parent = nullptr, Listening listening = Listening::AtOnce);
    ~DBusSystemEvents() override;

    // Listens on the user's real system and session buses.
    static std::unique_ptr<DBusSystemEvents> createForDesktop(Console &console, Clock &clock, QObject *parent = nullptr,
                                                              Listening listening = Listening::AtOnce);

    // Makes the subscriptions, once; nothing is heard before.
    void listen();

    // The logind session whose Unlock is heard; empty until it is known.
    QString loginSessionPath() const { return m_sessionPath; }

private Q_SLOTS:
    void onPrepareForSleep(bool starting);
    void onScreenSaverActiveChanged(bool active);
    void onSessionUnlock();

private:
    void subscribeSystemBus();
    void subscribeSessionBus();
    void lookUpLoginSession();
    // byPidFollows: a failed answer is asked again by our process ID.
    void askLogind(const QString &method, const QVariant &argument, bool byPidFollows);
    void askLogindByPid();
    void lookupFinished(QDBusPendingCallWatcher *call, bool byPidFollows);
    void lookupFailed(const QDBusError &error);
    void followSession(const QString &path);
    void reportUnlock();

    bool m_listening = false;
    QDBusConnection m_system;
    QDBusConnection m_session;
    Console &m_console;
    Clock &m_clock;
    QDBusServiceWatcher *m_logindWatcher = nullptr;
    QString m_sessionPath;
    // Replies of an earlier lookup that arrive after a newer one started are
    // stale (logind restarted meanwhile) and are ignored.
    quint64 m_lookupGeneration = 0;
    bool m_lookupFailureReported = false;
    QDateTime m_lastUnlock;
};

} // namespace kestrune
