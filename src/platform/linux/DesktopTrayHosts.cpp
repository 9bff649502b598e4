#include "platform/linux/DesktopTrayHosts.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>

namespace kestrune {

namespace {

const QString kWatcher = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString kWatcherPath = QStringLiteral("/StatusNotifierWatcher");
const QString kWatcherInterface = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");

// Signals after which the watcher's answer may have changed; the property
// change is announced only by some watchers, the host signals by others.
struct WatcherSignal
{
    // Refers to the strings above, which are constructed first because they are defined earlier in
    // the same source.
    const QString &interface;
    const char *member;
};
const WatcherSignal kWatcherSignals[] = {
    {kWatcherInterface, "StatusNotifierHostRegistered"},
    {kWatcherInterface, "StatusNotifierHostUnregistered"},
    {kProperties, "PropertiesChanged"},
};

// A watcher that does not answer within this is taken as no host; the next
// look asks again.
constexpr int kAnswerTimeoutMs = 5000;

xcb_intern_atom_cookie_t askForAtom(xcb_connection_t *connection, const QByteArray &name)
{
    return xcb_intern_atom(connection, 0, static_cast<uint16_t>(name.size()), name.constData());
}

xcb_atom_t atomOf(xcb_connection_t *connection, xcb_intern_atom_cookie_t cookie)
{
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// The screen Qt's connection was opened for, as xcb_connect() picks it.
int displayScreen()
{
    char *host = nullptr;
    int display = 0;
    int screen = 0;
    // A null name means the DISPLAY variable: ":0.1" gives screen 1, ":0" gives screen 0.
    if (!xcb_parse_display(nullptr, &host, &display, &screen))
        screen = 0;
    std::free(host);
    return screen;
}

} // namespace

DesktopTrayHosts::DesktopTrayHosts(const QDBusConnection &sessionBus, QObject *parent)
    : TrayHosts(parent)
    , m_session(sessionBus)
{
}

DesktopTrayHosts::~DesktopTrayHosts()
{
    stop();
}

std::unique_ptr<DesktopTrayHosts> DesktopTrayHosts::createForDesktop(QObject *parent)
{
    return std::make_unique<DesktopTrayHosts>(QDBusConnection::sessionBus(), parent);
}

void DesktopTrayHosts::start()
{
    if (m_started)
        return;
    m_started = true;
    startX11();

    if (!m_session.isConnected()) {
        m_statusNotifierHost = Presence::Absent;
        return;
    }
    // Only the question at first: its answer may be all that is needed.
    askWatcher();
}

void DesktopTrayHosts::follow()
{
    if (m_following)
        return;
    m_following = true;
    m_watcherOwner = new QDBusServiceWatcher(kWatcher, m_session, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(m_watcherOwner, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString &, const QString &, const QString &newOwner) {
                if (newOwner.isEmpty()) {
                    ++m_question;
                    setStatusNotifierHost(Presence::Absent);
                } else {
                    askWatcher();
                }
            });
    for (const WatcherSignal &s : kWatcherSignals)
        m_session.connect(kWatcher, kWatcherPath, s.interface, QString::fromLatin1(s.member), this,
                          SLOT(onWatcherSaysHostsChanged()));
}

void DesktopTrayHosts::stop()
{
    if (!m_started)
        return;
    m_started = false;
    ++m_question;
    if (m_xcb)
        QCoreApplication::instance()->removeNativeEventFilter(this);
    if (!m_following)
        return;
    m_following = false;
    for (const WatcherSignal &s : kWatcherSignals)
        m_session.disconnect(kWatcher, kWatcherPath, s.interface, QString::fromLatin1(s.member), this,
                             SLOT(onWatcherSaysHostsChanged()));
    // Later: stop() may run inside the watcher's own signal.
    if (m_watcherOwner) {
        m_watcherOwner->disconnect(this);
        m_watcherOwner->deleteLater();
        m_watcherOwner = nullptr;
    }
}

void DesktopTrayHosts::recheck()
{
    if (m_started && m_session.isConnected())
        askWatcher();
}

void DesktopTrayHosts::onWatcherSaysHostsChanged()
{
    askWatcher();
}

void DesktopTrayHosts::askWatcher()
{
    QDBusMessage get = QDBusMessage::createMethodCall(kWatcher, kWatcherPath, kProperties, QStringLiteral("Get"));
    get << kWatcherInterface << QStringLiteral("IsStatusNotifierHostRegistered");
    // Asking must never launch a watcher that is merely installed.
    get.setAutoStartService(false);
    const quint64 question = ++m_question;
    auto *call = new QDBusPendingCallWatcher(m_session.asyncCall(get, kAnswerTimeoutMs), this);
    connect(call, &QDBusPendingCallWatcher::finished, this, [this, question](QDBusPendingCallWatcher *finished) {
        finished->deleteLater();
        if (question != m_question)
            return;
        const QDBusPendingReply<QDBusVariant> reply = *finished;
        const bool registered = !reply.isError() && reply.value().variant().toBool();
        setStatusNotifierHost(registered ? Presence::Present : Presence::Absent);
        // Changes are followed once an owner goes on looking after the first
        // answer (one that shows its icon has stopped by now): each
        // subscription waits on the bus. A change between the answer and the
        // subscriptions is seen at the owner's next look, recheck().
        if (m_started)
            follow();
    });
}

void DesktopTrayHosts::setStatusNotifierHost(Presence presence)
{
    if (presence == m_statusNotifierHost)
        return;
    m_statusNotifierHost = presence;
    if (m_started)
        Q_EMIT changed();
}

void DesktopTrayHosts::startX11()
{
    if (!m_xcb) {
        auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
        xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
        if (!connection || xcb_connection_has_error(connection))
            return;
        // Both asked before either answer is awaited: one round trip.
        const xcb_intern_atom_cookie_t selection =
            askForAtom(connection, "_NET_SYSTEM_TRAY_S" + QByteArray::number(displayScreen()));
        const xcb_intern_atom_cookie_t manager = askForAtom(connection, "MANAGER");
        m_traySelection = atomOf(connection, selection);
        m_managerAtom = atomOf(connection, manager);
        if (m_traySelection == XCB_ATOM_NONE || m_managerAtom == XCB_ATOM_NONE)
            return;
        m_xcb = connection;
    }
    QCoreApplication::instance()->installNativeEventFilter(this);
}

bool DesktopTrayHosts::hasXEmbedTray() const
{
    if (!m_xcb)
        return false;
    // A round trip to the X server at each call, so the result is current and needs no
    // invalidation.
    xcb_get_selection_owner_reply_t *reply =
        xcb_get_selection_owner_reply(m_xcb, xcb_get_selection_owner(m_xcb, m_traySelection), nullptr);
    const bool owned = reply && reply->owner != XCB_WINDOW_NONE;
    std::free(reply);
    return owned;
}

bool DesktopTrayHosts::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    // The top bit marks events sent by another client, as MANAGER messages are: 161 & 0x7f gives
    // 33, XCB_CLIENT_MESSAGE.
    if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
        return false;
    const auto *client = static_cast<const xcb_client_message_event_t *>(message);
    // The second data word names the selection that was taken, so managers of other selections or
    // screens are passed over.
    if (client->format == 32 && client->type == m_managerAtom && client->data.data32[1] == m_traySelection) {
        // Not from inside Qt's event dispatch: the answer may create windows.
        QMetaObject::invokeMethod(
            this,
            [this] {
                // stop() may have run between queueing and this call.
                if (m_started)
                    Q_EMIT changed();
            },
            Qt::QueuedConnection);
    }
    // Even a matching message is left for Qt and other filters to handle.
    return false;
}

} // namespace kestrune
