/*
 * Serves canned replies by path over plain HTTP or TLS, and can stall, slow or break off an answer
 * on purpose. accept() gathers a connection's bytes until parseRequest() finds a whole request,
 * records it and hands its path to answer(), which looks up the reply and plays its mode. All of
 * this runs from socket and timer signals, so nothing is served until the test runs an event loop,
 * and a route has to be set before its request arrives. A connection gets at most one answer.
 */
#include "LocalHttpServer.h"

#include <QSslServer>
#include <QSslSocket>
#include <QTcpSocket>
#include <QTimer>

namespace kestrune::test {

namespace {

// How much of a huge body is written at a time.
constexpr qint64 kChunk = 64 * 1024;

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

// The request in `data` once its head and its whole body have arrived.
std::optional<LocalHttpServer::Request> parseRequest(const QByteArray &data)
{
    const qsizetype headEnd = data.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return std::nullopt;
    const QList<QByteArray> lines = data.left(headEnd).split('\n');
    LocalHttpServer::Request request;
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    request.method = requestLine.value(0);
    request.path = QString::fromLatin1(requestLine.value(1));
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        // The first colon splits name from value, so "Host: a:80" keeps its port. A line with no
        // colon, or with nothing before it, is dropped.
        const qsizetype colon = line.indexOf(':');
        if (colon > 0)
            request.headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
    }
    // A request without Content-Length gives a null value, which converts to 0, so it is complete
    // as soon as its head is. With a length of 5 and 3 bytes after the head it waits for 2 more;
    // bytes past the length stay out of the body.
    const qsizetype length = request.header("Content-Length").toLongLong();
    const QByteArray rest = data.mid(headEnd + 4);
    if (rest.size() < length)
        return std::nullopt;
    request.body = rest.left(length);
    return request;
}

} // namespace

QByteArray LocalHttpServer::Request::header(const QByteArray &name) const
{
    for (const auto &[n, value] : headers) {
        if (n.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return QByteArray();
}

QStringList LocalHttpServer::requestedPaths() const
{
    QStringList paths;
    for (const Request &request : m_requests)
        paths.append(request.path);
    return paths;
}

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
    // Port 0 lets the system pick a free port, which url() reads back from the server.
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
            if (*answered)
                return;
            const std::optional<Request> complete = parseRequest(*request);
            if (!complete)
                return;
            *answered = true;
            // Recorded before the reply is chosen, so requests() also shows those that stall,
            // close unanswered or get a 404.
            m_requests.append(*complete);
            answer(socket, complete->path);
        });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void LocalHttpServer::answer(QTcpSocket *socket, const QString &path)
{
    Reply reply;
    // The path has to match as it was sent, query included. An unknown path gets a 404 with an
    // empty body.
    if (const auto it = m_routes.constFind(path); it != m_routes.constEnd())
        reply = *it;
    else
        reply.status = 404;

    if (reply.mode == Reply::Mode::StallBeforeHeaders)
        return;
    if (reply.mode == Reply::Mode::CloseAtOnce) {
        socket->disconnectFromHost();
        return;
    }
    if (reply.mode == Reply::Mode::Raw) {
        socket->write(reply.body);
        // disconnectFromHost() lets written bytes go out before it closes, so closing right after
        // a write cuts nothing off. The modes below rely on this too.
        socket->disconnectFromHost();
        return;
    }

    // The announced length is that of the whole body even where only part of it follows:
    // CloseMidBody with 10 bytes announces 10 and sends 5.
    const qint64 length = reply.mode == Reply::Mode::Huge ? reply.hugeBodySize : reply.body.size();
    QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reasonPhrase(reply.status) + "\r\n";
    if (reply.sendContentLength)
        head += "Content-Length: " + QByteArray::number(length) + "\r\n";
    for (const auto &[name, value] : reply.headers)
        head += name + ": " + value + "\r\n";
    head += "Connection: close\r\n\r\n";

    switch (reply.mode) {
    case Reply::Mode::CloseMidHead:
        socket->write(head.left(head.size() / 2));
        socket->disconnectFromHost();
        return;
    case Reply::Mode::StallMidBody:
    case Reply::Mode::CloseMidBody:
        socket->write(head);
        socket->write(reply.body.left(reply.body.size() / 2));
        m_bodyBytesSent += reply.body.size() / 2;
        if (reply.mode == Reply::Mode::CloseMidBody)
            socket->disconnectFromHost();
        return;
    case Reply::Mode::Drip: {
        socket->write(head);
        // A child of the socket, so a client that leaves early ends the timer as well.
        auto *timer = new QTimer(socket);
        auto sent = std::make_shared<qsizetype>(0);
        connect(timer, &QTimer::timeout, socket, [this, socket, timer, sent, body = reply.body] {
            // The close takes a tick of its own: at 50 ms, 3 bytes go out at about 50, 100 and 150
            // ms, and the connection closes at about 200.
            if (*sent >= body.size()) {
                timer->stop();
                socket->disconnectFromHost();
                return;
            }
            socket->write(body.mid((*sent)++, 1));
            ++m_bodyBytesSent;
        });
        timer->start(reply.dripIntervalMs);
        return;
    }
    case Reply::Mode::Huge: {
        socket->write(head);
        // Written as the connection drains, never more than a little ahead,
        // so the server itself holds no big body.
        auto left = std::make_shared<qint64>(length);
        // Null on a plain connection. Over TLS, encrypted bytes wait in a second queue, so both
        // queues are counted and both signals call refill.
        auto *tls = qobject_cast<QSslSocket *>(socket);
        auto refill = [this, socket, tls, left] {
            const auto queued = [&] { return socket->bytesToWrite() + (tls ? tls->encryptedBytesToWrite() : 0); };
            // Tops up while less than 256 KiB is queued, so the last chunk can bring it to just
            // under 320 KiB. A body of 100 KiB goes out as 64 and then 36.
            while (*left > 0 && queued() < 4 * kChunk) {
                const qint64 n = std::min(kChunk, *left);
                socket->write(QByteArray(n, 'x'));
                *left -= n;
                m_bodyBytesSent += n;
            }
            // Bytes still draining call this again after the last chunk. The -1 fails both tests,
            // so the connection is closed only once. A hugeBodySize of 0 closes on the first call.
            if (*left == 0) {
                *left = -1;
                socket->disconnectFromHost();
            }
        };
        connect(socket, &QTcpSocket::bytesWritten, socket, refill);
        if (tls)
            connect(tls, &QSslSocket::encryptedBytesWritten, socket, refill);
        refill();
        return;
    }
    default:
        break;
    }
    socket->write(head);
    socket->write(reply.body);
    m_bodyBytesSent += reply.body.size();
    socket->disconnectFromHost();
}

} // namespace kestrune::test
