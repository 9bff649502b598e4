#include "platform/linux/PortalColorScheme.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>

namespace kestrune {

PortalColorScheme::PortalColorScheme(const QDBusConnection &sessionBus, QObject *parent, Listening listening)
    : ColorSchemePreference(parent)
    , m_bus(sessionBus)
{
    if (listening == Listening::AtOnce)
        listen();
}

void PortalColorScheme::listen()
{
    if (m_listening || !m_bus.isConnected())
        return;
    m_listening = true;
    // The slot's argument type is looked up by name when the signal arrives;
    // until the type is registered, the signal would be dropped unseen.
    qRegisterMetaType<QDBusVariant>();
    // Named by service: QtDBus delivers it only from the name's current owner.
    m_bus.connect(service, path, interface, QStringLiteral("SettingChanged"), this,
                  SLOT(onSettingChanged(QString, QString, QDBusVariant)));
    m_watcher = new QDBusServiceWatcher(service, m_bus, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(m_watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString &, const QString &, const QString &newOwner) {
                if (newOwner.isEmpty())
                    setScheme(Scheme::NoPreference);
                else
                    read();
            });
    read();
}

PortalColorScheme::~PortalColorScheme()
{
    if (m_listening)
        m_bus.disconnect(service, path, interface, QStringLiteral("SettingChanged"), this,
                         SLOT(onSettingChanged(QString, QString, QDBusVariant)));
}

std::unique_ptr<PortalColorScheme> PortalColorScheme::createForDesktop(QObject *parent, Listening listening)
{
    return std::make_unique<PortalColorScheme>(QDBusConnection::sessionBus(), parent, listening);
}

PortalColorScheme::Scheme PortalColorScheme::schemeFromValue(const QVariant &value)
{
    QVariant v = value;
    // Read() answers a variant holding the variant of the value; a few levels
    // are unwrapped, never without end.
    for (int depth = 0; depth < 4; ++depth) {
        if (v.userType() == qMetaTypeId<QDBusVariant>()) {
            v = qvariant_cast<QDBusVariant>(v).variant();
        } else if (v.userType() == qMetaTypeId<QDBusArgument>()
                   && qvariant_cast<QDBusArgument>(v).currentType() == QDBusArgument::VariantType) {
            QDBusVariant inner;
            qvariant_cast<QDBusArgument>(v) >> inner;
            v = inner.variant();
        } else {
            break;
        }
    }
    switch (v.typeId()) {
    case QMetaType::UInt:
    case QMetaType::Int:
    case QMetaType::ULongLong:
    case QMetaType::LongLong:
        break;
    default:
        return Scheme::NoPreference;
    }
    switch (v.toLongLong()) {
    case 1:
        return Scheme::PreferDark;
    case 2:
        return Scheme::PreferLight;
    default:
        return Scheme::NoPreference;
    }
}

void PortalColorScheme::read()
{
    const quint64 generation = ++m_generation;
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("Read"));
    call << appearanceNamespace << colorSchemeKey;
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, generation](QDBusPendingCallWatcher *w) { readFinished(w, generation); });
}

void PortalColorScheme::readFinished(QDBusPendingCallWatcher *call, quint64 generation)
{
    call->deleteLater();
    if (generation != m_generation)
        return;
    const QDBusMessage reply = call->reply();
    // An older portal without the key, or none at all: no preference.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        setScheme(Scheme::NoPreference);
        return;
    }
    setScheme(schemeFromValue(reply.arguments().constFirst()));
}

void PortalColorScheme::onSettingChanged(const QString &nameSpace, const QString &key, const QDBusVariant &value)
{
    if (nameSpace != appearanceNamespace || key != colorSchemeKey)
        return;
    // Newer than any read still on its way.
    ++m_generation;
    setScheme(schemeFromValue(value.variant()));
}

void PortalColorScheme::setScheme(Scheme scheme)
{
    if (scheme == m_scheme)
        return;
    m_scheme = scheme;
    Q_EMIT schemeChanged();
}

} // namespace kestrune
