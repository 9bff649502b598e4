#pragma once

#include "platform/TrayHosts.h"

#include <QAbstractNativeEventFilter>
#include <QDBusConnection>

#include <cstdint>
#include <memory>

class QDBusPendingCallWatcher;
class QDBusServiceWatcher;
struct xcb_connection_t;

namespace kestrune {

// Tray hosts as the desktop offers them.
//
// StatusNotifier: the session bus name org.kde.StatusNotifierWatcher and its
// IsStatusNotifierHostRegistered property, re-read when the name changes
// owner, when the watcher says a host came or went (followed from the first
// answer on), and on recheck(). Only the name's owner is heard, and calls
// never start the service by activation.
//
// X11: an owner of the _NET_SYSTEM_TRAY_S<screen> selection on Qt's own xcb
// connection; a tray that starts announces itself with a MANAGER client
// message on the root window, which Qt already listens for. Not on xcb
// (Wayland, offscreen), there is never an X11 tray.
//
// Between start() and stop() only; stopped, it holds no match rule, no
// watcher and no event filter.
class DesktopTrayHosts final : public TrayHosts, private QAbstractNativeEventFilter
{
    Q_OBJECT

public:
    explicit DesktopTrayHosts(const QDBusConnection &sessionBus, QObject *parent = nullptr);
    ~DesktopTrayHosts() override;

    // On the user's session bus.
    static std::unique_ptr<DesktopTrayHosts> createForDesktop(QObject *parent = nullptr);

    void start() override;
    void stop() override;
    void recheck() override;
    Presence statusNotifierHost() const override { return m_statusNotifierHost; }
    bool hasXEmbedTray() const override;

private Q_SLOTS:
    void onWatcherSaysHostsChanged();

private:
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;
    void askWatcher();
    void follow();
    void setStatusNotifierHost(Presence presence);
    void startX11();

    QDBusConnection m_session;
    bool m_started = false;
    // Subscribed to the watcher's changes.
    bool m_following = false;
    Presence m_statusNotifierHost = Presence::Unknown;
    QDBusServiceWatcher *m_watcherOwner = nullptr;
    // A reply to an earlier question that arrives after a newer one was asked
    // (the owner changed meanwhile) is stale and ignored.
    quint64 m_question = 0;

    xcb_connection_t *m_xcb = nullptr;
    std::uint32_t m_traySelection = 0;
    std::uint32_t m_managerAtom = 0;
};

} // namespace kestrune
