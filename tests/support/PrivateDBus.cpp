/*
 * Runs a dbus-daemon on a configuration written to a temporary folder, opens named connections to
 * it, and lets a test wait until the signals it sent have been handled. The PrivateBus constructor
 * returns early when a step fails, so callers ask isRunning() before they use the address. A
 * BusSentinel is first put on the receiving connection with listenOn(); flush() then sends it a
 * method call from the signalling peer and waits for the reply that handleMessage() gives.
 */
#include "PrivateDBus.h"

#include "ChildProcess.h"

#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <atomic>

namespace kestrune::test {

namespace {

// flush() puts these into its call, and listenOn() and handleMessage() expect the same ones.
const QString kMarkerPath = QStringLiteral("/kestrune/test");
const QString kMarkerInterface = QStringLiteral("org.kestrune.Test");
const QString kMarkerMember = QStringLiteral("Sentinel");
// Generous: a loaded machine may take long to start a process.
constexpr int kStartTimeoutMs = 30000;

} // namespace

PrivateBus::PrivateBus()
{
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (daemon.isEmpty() || !m_dir.isValid())
        return;
    const QString config = m_dir.filePath(QStringLiteral("bus.conf"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return;
    // The policy lets a peer own any name, so a test can play whichever service it needs. With
    // unix:dir the daemon picks the socket's name itself, which is why the address has to be read
    // back from its output.
    file.write(QStringLiteral("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus "
                              "Configuration 1.0//EN\" \"http://www.freedesktop.org/standards/"
                              "dbus/1.0/busconfig.dtd\">\n"
                              "<busconfig>\n"
                              "  <type>session</type>\n"
                              "  <listen>unix:dir=%1</listen>\n"
                              "  <auth>EXTERNAL</auth>\n"
                              "  <policy context=\"default\">\n"
                              "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
                              "    <allow eavesdrop=\"true\"/>\n"
                              "    <allow own=\"*\"/>\n"
                              "  </policy>\n"
                              "</busconfig>\n")
                   .replace(QStringLiteral("%1"), m_dir.path())
                   .toUtf8());
    // Closing writes out the buffered text before the daemon reads the file.
    file.close();

    auto daemonProcess = std::make_unique<QProcess>();
    endWithThisProcess(*daemonProcess);
    // "=1": a bare --print-address would take the next option for its file
    // descriptor.
    daemonProcess->start(daemon, {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                                  QStringLiteral("--print-address=1")});
    if (!daemonProcess->waitForStarted(kStartTimeoutMs))
        return;
    // The address is printed once the bus listens.
    QByteArray printed;
    QElapsedTimer waited;
    waited.start();
    // Bytes are collected until a whole line is there, as the address may come in pieces. Waiting
    // in slices of 100 ms lets the loop notice a daemon that has exited, instead of using up the
    // full deadline.
    while (!printed.contains('\n') && daemonProcess->state() == QProcess::Running
           && waited.elapsed() < kStartTimeoutMs) {
        daemonProcess->waitForReadyRead(100);
        printed += daemonProcess->readAllStandardOutput();
    }
    // Kept even when no address came, so that the destructor still ends the process; isRunning()
    // is false then because m_address is empty.
    m_daemon = std::move(daemonProcess);
    if (printed.contains('\n'))
        m_address = QString::fromUtf8(printed.left(printed.indexOf('\n'))).trimmed();
}

PrivateBus::~PrivateBus()
{
    // Qt keeps a named connection open until it is disconnected by name, even when no
    // QDBusConnection object for it is left.
    for (const QString &name : std::as_const(m_connections))
        QDBusConnection::disconnectFromBus(name);
    if (!m_daemon || m_daemon->state() == QProcess::NotRunning)
        return;
    // Waited for: the daemon unlinks its socket on the way out, and removing
    // the folder under it would race with that.
    m_daemon->terminate();
    if (!m_daemon->waitForFinished(kStartTimeoutMs)) {
        m_daemon->kill();
        m_daemon->waitForFinished(kStartTimeoutMs);
    }
}

bool PrivateBus::isRunning() const
{
    return m_daemon && m_daemon->state() == QProcess::Running && !m_address.isEmpty();
}

qint64 PrivateBus::daemonPid() const
{
    return m_daemon ? m_daemon->processId() : 0;
}

QDBusConnection PrivateBus::connect(const QString &role)
{
    // Connection names are process-wide; two buses in one test may use the
    // same role.
    static std::atomic<int> serial{0};
    // The first call in a process with the role "watcher" gives "kestrune-test-1-watcher".
    const QString name = QStringLiteral("kestrune-test-") + QString::number(++serial) + QLatin1Char('-') + role;
    m_connections.append(name);
    return QDBusConnection::connectToBus(m_address, name);
}

bool sendSignal(QDBusConnection &from, const QString &path, const QString &interface, const QString &member,
                const QVariantList &args, const QString &destination)
{
    QDBusMessage m = destination.isEmpty() ? QDBusMessage::createSignal(path, interface, member)
                                           : QDBusMessage::createTargetedSignal(destination, path, interface, member);
    m.setArguments(args);
    // True means that the message was queued, not that it arrived; BusSentinel::flush() answers
    // that.
    return from.send(m);
}

bool BusSentinel::listenOn(QDBusConnection &receiver)
{
    // The unique name, so that the marker goes to this very connection. A later call replaces the
    // receiver.
    m_receiver = receiver.baseService();
    return receiver.registerVirtualObject(kMarkerPath, this);
}

bool BusSentinel::flush(QDBusConnection &from, int timeoutMs)
{
    const QDBusMessage marker =
        QDBusMessage::createMethodCall(m_receiver, kMarkerPath, kMarkerInterface, kMarkerMember);
    const QDBusPendingCall answer = from.asyncCall(marker, timeoutMs);
    // The receiver lives in this process and answers from the event loop, so the loop has to run
    // here; a blocking wait would hold up the answer it waits for.
    if (!QTest::qWaitFor([&] { return answer.isFinished(); }, timeoutMs))
        return false;
    // An error reply finishes the call too, but does not show that the marker was handled.
    return !answer.isError();
}

QString BusSentinel::introspect(const QString &) const
{
    return {};
}

bool BusSentinel::handleMessage(const QDBusMessage &message, const QDBusConnection &connection)
{
    // False tells Qt that the call was not handled here.
    if (message.interface() != kMarkerInterface || message.member() != kMarkerMember)
        return false;
    return connection.send(message.createReply());
}

} // namespace kestrune::test
