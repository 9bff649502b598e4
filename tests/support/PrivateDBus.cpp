#include "PrivateDBus.h"

#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QThread>

#include <atomic>
#include <csignal>
#include <sys/types.h>

namespace kestrune::test {

namespace {

const QString MarkerPath = QStringLiteral("/kestrune/test");
const QString MarkerInterface = QStringLiteral("org.kestrune.Test");
const QString MarkerMember = QStringLiteral("Sentinel");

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
    file.close();

    QProcess process;
    process.start(daemon, {QStringLiteral("--config-file=") + config, QStringLiteral("--fork"),
                           // "=1": a bare --print-address would take the next option for
                           // its file descriptor.
                           QStringLiteral("--print-address=1"), QStringLiteral("--print-pid=1")});
    if (!process.waitForFinished(10000))
        return;
    const QStringList lines =
        QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (lines.size() < 2)
        return;
    m_address = lines.at(0).trimmed();
    m_pid = lines.at(1).trimmed().toInt();
}

PrivateBus::~PrivateBus()
{
    for (const QString &name : std::as_const(m_connections))
        QDBusConnection::disconnectFromBus(name);
    if (m_pid <= 0)
        return;
    ::kill(static_cast<pid_t>(m_pid), SIGTERM);
    // The daemon unlinks its socket on the way out; removing the folder under
    // it would race with that.
    const QString socket = socketPath();
    QElapsedTimer waited;
    waited.start();
    while (!socket.isEmpty() && QFile::exists(socket) && waited.elapsed() < 2000)
        QThread::msleep(10);
}

QDBusConnection PrivateBus::connect(const QString &role)
{
    // Connection names are process-wide; two buses in one test may use the
    // same role.
    static std::atomic<int> serial{0};
    const QString name = QStringLiteral("kestrune-test-") + QString::number(++serial) + QLatin1Char('-') + role;
    m_connections.append(name);
    return QDBusConnection::connectToBus(m_address, name);
}

QString PrivateBus::socketPath() const
{
    for (const QString &part : m_address.section(QLatin1Char(':'), 1).split(QLatin1Char(',')))
        if (part.startsWith(QLatin1String("path=")))
            return part.mid(5);
    return {};
}

bool sendSignal(QDBusConnection &from, const QString &path, const QString &interface, const QString &member,
                const QVariantList &args, const QString &destination)
{
    QDBusMessage m = destination.isEmpty() ? QDBusMessage::createSignal(path, interface, member)
                                           : QDBusMessage::createTargetedSignal(destination, path, interface, member);
    m.setArguments(args);
    return from.send(m);
}

bool BusSentinel::listenOn(QDBusConnection &receiver)
{
    m_receiver = receiver.baseService();
    return receiver.registerVirtualObject(MarkerPath, this);
}

bool BusSentinel::flush(QDBusConnection &from, int timeoutMs)
{
    const QDBusMessage marker = QDBusMessage::createMethodCall(m_receiver, MarkerPath, MarkerInterface, MarkerMember);
    const QDBusPendingCall answer = from.asyncCall(marker, timeoutMs);
    if (!QTest::qWaitFor([&] { return answer.isFinished(); }, timeoutMs))
        return false;
    return !answer.isError();
}

QString BusSentinel::introspect(const QString &) const
{
    return {};
}

bool BusSentinel::handleMessage(const QDBusMessage &message, const QDBusConnection &connection)
{
    if (message.interface() != MarkerInterface || message.member() != MarkerMember)
        return false;
    return connection.send(message.createReply());
}

} // namespace kestrune::test
