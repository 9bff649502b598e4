#include "LocalHttpServer.h"

#include <QSslServer>
#include <QTcpSocket>

namespace kestrune::test {

namespace {

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

} // namespace

LocalHttpServer::LocalHttpServer(std::optional<QSslConfiguration> tls)
    : m_tls(tls.has_value())
{
    if (tls) {
        auto server = std::make_unique<QSslServer>();
        server->setSslConfiguration(*tls);
        m_server = std::move(server);
    } else {
        m_server = std::make_unique<QTcpServer>();
    }
    // A TLS connection becomes pending only once its handshake is done;
    // accept() takes whatever is pending, so hearing of one twice is harmless.
    connect(m_server.get(), &QTcpServer::newConnection, this, &LocalHttpServer::accept);
    connect(m_server.get(), &QTcpServer::pendingConnectionAvailable, this, &LocalHttpServer::accept);
    m_server->listen(QHostAddress::LocalHost, 0);
}

LocalHttpServer::~LocalHttpServer() = default;

QUrl LocalHttpServer::url(const QString &path) const
{
    const QString scheme = m_tls ? QStringLiteral("https") : QStringLiteral("http");
    return QUrl(scheme + QStringLiteral("://127.0.0.1:") + QString::number(m_server->serverPort()) + path);
}

void LocalHttpServer::accept()
{
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        socket->setParent(this);
        auto request = std::make_shared<QByteArray>();
        auto answered = std::make_shared<bool>(false);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, request, answered] {
            *request += socket->readAll();
            if (*answered || request->indexOf("\r\n\r\n") < 0)
                return;
            *answered = true;
            const QList<QByteArray> requestLine = request->left(request->indexOf("\r\n")).split(' ');
            const QString path = requestLine.size() >= 2 ? QString::fromLatin1(requestLine.at(1)) : QString();
            m_requested.append(path);
            answer(socket, path);
        });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void LocalHttpServer::answer(QTcpSocket *socket, const QString &path)
{
    Reply reply;
    if (const auto it = m_routes.constFind(path); it != m_routes.constEnd())
        reply = *it;
    else
        reply.status = 404;

    if (reply.mode == Reply::Mode::StallBeforeHeaders)
        return;

    QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reasonPhrase(reply.status) + "\r\n";
    if (reply.sendContentLength)
        head += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
    for (const auto &[name, value] : reply.headers)
        head += name + ": " + value + "\r\n";
    head += "Connection: close\r\n\r\n";
    socket->write(head);

    if (reply.mode == Reply::Mode::StallMidBody) {
        socket->write(reply.body.left(reply.body.size() / 2));
        return;
    }
    socket->write(reply.body);
    socket->disconnectFromHost();
}

} // namespace kestrune::test
