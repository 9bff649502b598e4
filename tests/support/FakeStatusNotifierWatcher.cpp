/*
 * Plays the StatusNotifier watcher on a D-Bus connection by answering method calls by hand in
 * handleMessage(), with property() as the one source of values for both Get and GetAll. appear()
 * puts the object and its name on the bus, and leave() takes them off. Registrations and the host
 * flag live in this object, so they outlast a leave() and are still there after the next appear().
 */
#include "FakeStatusNotifierWatcher.h"

#include "PrivateDBus.h"

#include <QDBusMessage>
#include <QDBusVariant>

namespace kestrune::test {

namespace {

const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");

} // namespace

FakeStatusNotifierWatcher::FakeStatusNotifierWatcher(const QDBusConnection &connection)
    : m_connection(connection)
{
}

FakeStatusNotifierWatcher::~FakeStatusNotifierWatcher()
{
    leave();
}

bool FakeStatusNotifierWatcher::appear()
{
    if (m_appeared)
        return true;
    // The object goes up before the name: a client waiting for the name may call as soon as it is
    // owned, and must find the object there. When the name can't be had, the object comes down
    // again, so a failed call leaves nothing behind.
    if (!m_connection.registerVirtualObject(QString::fromLatin1(kPath), this))
        return false;
    if (!m_connection.registerService(QString::fromLatin1(kService))) {
        m_connection.unregisterObject(QString::fromLatin1(kPath));
        return false;
    }
    m_appeared = true;
    return true;
}

void FakeStatusNotifierWatcher::leave()
{
    if (!m_appeared)
        return;
    m_appeared = false;
    // The reverse of appear(): the name goes first, so it never points at a missing object.
    m_connection.unregisterService(QString::fromLatin1(kService));
    m_connection.unregisterObject(QString::fromLatin1(kPath));
}

void FakeStatusNotifierWatcher::setHostRegistered(bool registered, bool announce)
{
    // Stored before the signal goes out, so a client that reads the property on hearing it gets
    // the new value.
    m_hostRegistered = registered;
    if (announce)
        emitSignal(registered ? "StatusNotifierHostRegistered" : "StatusNotifierHostUnregistered", {});
}

QString FakeStatusNotifierWatcher::introspect(const QString &) const
{
    // Written by hand: a change to the members that handleMessage() or property() answer needs the
    // same change here.
    return QStringLiteral(R"(<interface name="org.kde.StatusNotifierWatcher">
  <method name="RegisterStatusNotifierItem"><arg name="service" type="s" direction="in"/></method>
  <method name="RegisterStatusNotifierHost"><arg name="service" type="s" direction="in"/></method>
  <property name="RegisteredStatusNotifierItems" type="as" access="read"/>
  <property name="IsStatusNotifierHostRegistered" type="b" access="read"/>
  <property name="ProtocolVersion" type="i" access="read"/>
  <signal name="StatusNotifierItemRegistered"><arg type="s"/></signal>
  <signal name="StatusNotifierItemUnregistered"><arg type="s"/></signal>
  <signal name="StatusNotifierHostRegistered"/>
  <signal name="StatusNotifierHostUnregistered"/>
</interface>
)");
}

// True means the call was dealt with here; false leaves it to Qt.
bool FakeStatusNotifierWatcher::handleMessage(const QDBusMessage &message, const QDBusConnection &connection)
{
    if (message.type() != QDBusMessage::MethodCallMessage)
        return false;
    const QString interface = message.interface();
    const QString member = message.member();
    const QVariantList args = message.arguments();

    if (interface == kProperties) {
        if (args.isEmpty() || args.at(0).toString() != QLatin1String(kInterface))
            return connection.send(message.createErrorReply(QDBusError::UnknownInterface, interface));
        if (member == QLatin1String("Get") && args.size() == 2) {
            // An invalid variant is how property() reports an unknown name.
            const QVariant value = property(args.at(1).toString());
            if (!value.isValid())
                return connection.send(message.createErrorReply(QDBusError::UnknownProperty, args.at(1).toString()));
            // Get must answer with type "v". Without the wrapper a bool would go out as a plain
            // "b".
            return connection.send(message.createReply(QVariant::fromValue(QDBusVariant(value))));
        }
        if (member == QLatin1String("GetAll")) {
            // A QVariantMap goes out as "a{sv}", so these values need no wrapper of their own.
            QVariantMap all;
            for (const char *name :
                 {"RegisteredStatusNotifierItems", "IsStatusNotifierHostRegistered", "ProtocolVersion"})
                all.insert(QString::fromLatin1(name), property(QString::fromLatin1(name)));
            return connection.send(message.createReply(all));
        }
        return false;
    }
    // D-Bus lets a caller leave the interface out, so an empty one is accepted.
    if (!interface.isEmpty() && interface != QLatin1String(kInterface))
        return false;
    if (member == QLatin1String("RegisterStatusNotifierItem") && args.size() == 1) {
        const QString argument = args.at(0).toString();
        // Nothing is merged: an item that registers twice is listed twice.
        m_registrations.append({argument, message.service()});
        connection.send(message.createReply());
        emitSignal("StatusNotifierItemRegistered", {argument});
        return true;
    }
    if (member == QLatin1String("RegisterStatusNotifierHost") && args.size() == 1) {
        connection.send(message.createReply());
        setHostRegistered(true);
        return true;
    }
    return false;
}

QVariant FakeStatusNotifierWatcher::property(const QString &name) const
{
    if (name == QLatin1String("IsStatusNotifierHostRegistered"))
        return m_hostRegistered;
    if (name == QLatin1String("ProtocolVersion"))
        return 0;
    if (name == QLatin1String("RegisteredStatusNotifierItems")) {
        QStringList items;
        for (const Registration &r : m_registrations)
            items.append(r.argument);
        return items;
    }
    return {};
}

void FakeStatusNotifierWatcher::emitSignal(const char *member, const QVariantList &args)
{
    sendSignal(m_connection, QString::fromLatin1(kPath), QString::fromLatin1(kInterface), QString::fromLatin1(member),
               args);
}

} // namespace kestrune::test
