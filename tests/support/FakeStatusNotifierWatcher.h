#pragma once

// A StatusNotifier watcher of a test's own on a private bus: it records the
// items that register with it and reports a host when the test says so.
//
// A virtual object, so that it needs no moc run (see PrivateDBus.h).

#include <QDBusConnection>
#include <QDBusVirtualObject>
#include <QStringList>

namespace kestrune::test {

class FakeStatusNotifierWatcher final : public QDBusVirtualObject
{
public:
    static constexpr const char *kService = "org.kde.StatusNotifierWatcher";
    static constexpr const char *kPath = "/StatusNotifierWatcher";
    static constexpr const char *kInterface = "org.kde.StatusNotifierWatcher";

    // One registration as it arrived.
    struct Registration
    {
        // What the item passed: its bus name or its object path.
        QString argument;
        // The unique name of the connection that called.
        QString sender;
    };

    explicit FakeStatusNotifierWatcher(const QDBusConnection &connection);
    ~FakeStatusNotifierWatcher() override;

    // Takes the watcher's name and object; false when that fails.
    bool appear();
    // Gives both up again.
    void leave();

    // A host comes or goes; with `announce` false only the property changes,
    // as with watchers that send no signal for it.
    void setHostRegistered(bool registered, bool announce = true);

    const QList<Registration> &registrations() const { return m_registrations; }

    QString introspect(const QString &path) const override;
    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override;

private:
    QVariant property(const QString &name) const;
    void emitSignal(const char *member, const QVariantList &args);

    QDBusConnection m_connection;
    bool m_appeared = false;
    bool m_hostRegistered = false;
    QList<Registration> m_registrations;
};

} // namespace kestrune::test
