#pragma once

#include "platform/ColorSchemePreference.h"
#include "platform/linux/BusListening.h"

#include <QDBusConnection>
#include <QDBusVariant>
#include <QVariant>

#include <memory>

class QDBusPendingCallWatcher;
class QDBusServiceWatcher;

namespace kestrune {

// The desktop portal's colour-scheme setting (org.freedesktop.portal.Settings,
// namespace "org.freedesktop.appearance", key "color-scheme": 0 no
// preference, 1 prefer dark, 2 prefer light) on the session bus.
//
// The value is asked for without blocking and followed through the portal's
// SettingChanged signal, heard only from the owner of the portal's name; it is
// asked again whenever the portal (re)appears. Without a portal the scheme
// stays NoPreference.
class PortalColorScheme final : public ColorSchemePreference
{
    Q_OBJECT

public:
    static inline const QString service = QStringLiteral("org.freedesktop.portal.Desktop");
    static inline const QString path = QStringLiteral("/org/freedesktop/portal/desktop");
    static inline const QString interface = QStringLiteral("org.freedesktop.portal.Settings");
    static inline const QString appearanceNamespace = QStringLiteral("org.freedesktop.appearance");
    static inline const QString colorSchemeKey = QStringLiteral("color-scheme");

    explicit PortalColorScheme(const QDBusConnection &sessionBus, QObject *parent = nullptr,
                               Listening listening = Listening::AtOnce);
    ~PortalColorScheme() override;

    // On the user's session bus.
    static std::unique_ptr<PortalColorScheme> createForDesktop(QObject *parent = nullptr,
                                                               Listening listening = Listening::AtOnce);

    // Subscribes and asks for the value, once; until then the scheme is
    // NoPreference.
    void listen();

    Scheme scheme() const override { return m_scheme; }

    // The scheme a portal value stands for; nested variants are unwrapped and
    // anything that is not one of the three numbers is NoPreference.
    static Scheme schemeFromValue(const QVariant &value);

private Q_SLOTS:
    void onSettingChanged(const QString &nameSpace, const QString &key, const QDBusVariant &value);

private:
    void read();
    void readFinished(QDBusPendingCallWatcher *call, quint64 generation);
    void setScheme(Scheme scheme);

    QDBusConnection m_bus;
    bool m_listening = false;
    QDBusServiceWatcher *m_watcher = nullptr;
    Scheme m_scheme = Scheme::NoPreference;
    // A reply to an older read, or one that arrives after a change signal,
    // says less than what is known.
    quint64 m_generation = 0;
};

} // namespace kestrune
