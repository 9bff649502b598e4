#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QSslConfiguration>
#include <QStringList>
#include <QTcpServer>
#include <QUrl>

#include <memory>
#include <optional>

namespace kestrune::test {

// An HTTP server on 127.0.0.1 inside the test process that answers each
// path with a canned reply: plain, or over TLS with the given certificate
// and key. Never listens anywhere else.
class LocalHttpServer final : public QObject
{
    Q_OBJECT

public:
    struct Reply
    {
        enum class Mode {
            Complete,           // status, headers and the whole body
            StallBeforeHeaders, // reads the request, sends nothing
            StallMidBody,       // sends the headers and half the body, then nothing
            Raw,                // sends the body as it is, no HTTP around it
            Drip,               // sends the headers, then the body a byte every dripInterval
            Huge,               // sends the headers, then hugeBodySize bytes of 'x' as fast as they are read
            CloseMidHead,       // sends the first half of the status line and headers, then closes
            CloseMidBody,       // sends the headers and half the body, then closes
            CloseAtOnce,        // reads the request and closes without a byte of answer
        };
        int status = 200;
        QByteArray body;
        QList<QPair<QByteArray, QByteArray>> headers;
        Mode mode = Mode::Complete;
        // Without a length the body ends when the connection closes.
        bool sendContentLength = true;
        int dripIntervalMs = 50;
        qint64 hugeBodySize = 0;
    };

    // One request as it arrived, its body read to its declared length.
    struct Request
    {
        QByteArray method;
        QString path;
        QList<QPair<QByteArray, QByteArray>> headers; // in arrival order
        QByteArray body;

        // The value of the first header of that name (any case), or null.
        QByteArray header(const QByteArray &name) const;
    };

    explicit LocalHttpServer(std::optional<QSslConfiguration> tls = std::nullopt);
    ~LocalHttpServer() override;

    bool isListening() const { return m_server->isListening(); }
    QUrl url(const QString &path) const;
    void route(const QString &path, const Reply &reply) { m_routes.insert(path, reply); }

    // Requests so far, in order, and their paths.
    const QList<Request> &requests() const { return m_requests; }
    QStringList requestedPaths() const;
    // Bytes of answer bodies handed to the connections so far.
    qint64 bodyBytesSent() const { return m_bodyBytesSent; }

private:
    void accept();
    void answer(class QTcpSocket *socket, const QString &path);

    std::unique_ptr<QTcpServer> m_server;
    bool m_tls = false;
    QHash<QString, Reply> m_routes;
    QList<Request> m_requests;
    qint64 m_bodyBytesSent = 0;
};

} // namespace kestrune::test
