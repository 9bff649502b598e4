#pragma once

// A bus daemon of a test's own, and the means to tell when signals sent on it
// have arrived, for tests that play the desktop's services on D-Bus.

#include <QDBusConnection>
#include <QDBusVirtualObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantList>

#include <memory>

class QProcess;

namespace kestrune::test {

// Started on construction as a child of the test (not forked off), ended on
// destruction, and sent SIGTERM when the test process ends without running
// it. The configuration has no service directories, so nothing can be
// activated.
class PrivateBus
{
public:
    PrivateBus();
    ~PrivateBus();
    PrivateBus(const PrivateBus &) = delete;
    PrivateBus &operator=(const PrivateBus &) = delete;

    bool isRunning() const;
    qint64 daemonPid() const;
    QString address() const { return m_address; }

    // A new peer on this bus, closed before the daemon ends. Each call is a
    // connection of its own (its own unique name); `role` only makes the
    // connection's name readable.
    QDBusConnection connect(const QString &role);

private:
    QTemporaryDir m_dir;
    std::unique_ptr<QProcess> m_daemon;
    QString m_address;
    QStringList m_connections;
};

// A signal from `from`; broadcast, or sent straight to the unique name
// `destination` (which no match rule filters).
bool sendSignal(QDBusConnection &from, const QString &path, const QString &interface, const QString &member,
                const QVariantList &args, const QString &destination = QString());

// Tells when everything a peer has sent so far has been handled on a
// receiving connection. The marker is a call to the receiver: the bus keeps
// one sender's messages in order, and the receiver hands them to the main
// thread in order, so once the marker has been answered there, every signal
// sent before it has reached its slot.
//
// A virtual object needs no moc run of its own, so build folders set up
// before this helper existed still link.
class BusSentinel final : public QDBusVirtualObject
{
public:
    using QDBusVirtualObject::QDBusVirtualObject;

    // Answers markers sent to `receiver`.
    bool listenOn(QDBusConnection &receiver);
    // Sends a marker from `from` and runs the event loop until it is
    // answered; false when it is not within the deadline.
    bool flush(QDBusConnection &from, int timeoutMs = 10000);

    QString introspect(const QString &path) const override;
    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override;

private:
    QString m_receiver;
};

} // namespace kestrune::test
