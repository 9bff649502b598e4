#include "network/NetworkFeedTransport.h"

#include "core/HttpsUrl.h"
#include "network/NetworkErrors.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>

namespace kestrune {

namespace {

class NetworkFeedRequest final : public QObject, public FeedRequest
{
    Q_OBJECT

public:
    NetworkFeedRequest(std::shared_ptr<QNetworkAccessManager> network, QNetworkReply *reply, qint64 maxBodyBytes,
                       std::function<void(const FeedResponse &)> done)
        : m_network(std::move(network))
        , m_reply(reply)
        , m_maxBodyBytes(maxBodyBytes)
        , m_done(std::move(done))
    {
        connect(reply, &QNetworkReply::metaDataChanged, this, &NetworkFeedRequest::checkDeclaredLength);
        connect(reply, &QNetworkReply::readyRead, this, &NetworkFeedRequest::readAvailable);
        connect(reply, &QNetworkReply::finished, this, &NetworkFeedRequest::finished);
    }

    ~NetworkFeedRequest() override
    {
        if (m_reply) {
            m_reply->disconnect(this);
            m_reply->abort();
            m_reply->deleteLater();
        }
    }

    void cancel() override
    {
        if (!m_reply || m_reply->isFinished())
            return;
        m_cancelled = true;
        m_reply->abort();
    }

private:
    void checkDeclaredLength()
    {
        const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > m_maxBodyBytes)
            stopOversized();
    }

    void readAvailable()
    {
        if (m_oversized)
            return;
        m_body += m_reply->readAll();
        if (m_body.size() > m_maxBodyBytes)
            stopOversized();
    }

    void stopOversized()
    {
        m_oversized = true;
        m_body.clear();
        m_reply->abort();
    }

    void finished()
    {
        QNetworkReply *reply = m_reply;
        m_reply = nullptr;
        reply->deleteLater();
        if (!m_oversized) {
            m_body += reply->readAll();
            if (m_body.size() > m_maxBodyBytes)
                m_oversized = true;
        }

        FeedResponse response;
        const QNetworkReply::NetworkError error = reply->error();
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (m_cancelled) {
            // Our own cancel; a time-out reports the same Qt error code, so
            // only this flag tells them apart.
            response.cancelled = true;
        } else if (m_oversized) {
            response.error = NetworkFeedTransport::oversizedDescription();
        } else if (isTimeout(error)) {
            response.error = NetworkFeedTransport::timedOutDescription();
        } else if (status.isValid() && (error == QNetworkReply::NoError || isHttpStatusError(error))) {
            response.body = m_body;
        } else if (error != QNetworkReply::NoError) {
            response.error = reply->errorString();
        }
        // Done with the network: the manager goes unless another request
        // still uses it.
        m_network.reset();
        auto done = std::move(m_done);
        m_done = nullptr;
        if (done)
            done(response);
    }

    std::shared_ptr<QNetworkAccessManager> m_network;
    QPointer<QNetworkReply> m_reply;
    qint64 m_maxBodyBytes;
    std::function<void(const FeedResponse &)> m_done;
    QByteArray m_body;
    bool m_cancelled = false;
    bool m_oversized = false;
};

} // namespace

NetworkFeedTransport::NetworkFeedTransport()
    : NetworkFeedTransport(Limits{})
{
}

NetworkFeedTransport::NetworkFeedTransport(Limits limits)
    : m_limits(limits)
{
}

NetworkFeedTransport::~NetworkFeedTransport() = default;

QString NetworkFeedTransport::timedOutDescription()
{
    return kestrune::timedOutDescription();
}

QString NetworkFeedTransport::oversizedDescription()
{
    return QStringLiteral("The feed is larger than the allowed size.");
}

QString NetworkFeedTransport::refusedAddressDescription()
{
    return QStringLiteral("The feed address is not an HTTPS address.");
}

bool NetworkFeedTransport::isAllowed(const QUrl &url) const
{
    return isHttpsUrl(url);
}

std::unique_ptr<FeedRequest> NetworkFeedTransport::get(const QUrl &url, std::function<void(const FeedResponse &)> done)
{
    if (!isAllowed(url))
        return failedFeedRequest(refusedAddressDescription(), std::move(done));

    std::shared_ptr<QNetworkAccessManager> network = m_network.lock();
    if (!network) {
        // Let go from a reply's own signal: deleted on a later turn.
        network = std::shared_ptr<QNetworkAccessManager>(new QNetworkAccessManager,
                                                         [](QNetworkAccessManager *m) { m->deleteLater(); });
        network->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
        network->setAutoDeleteReplies(false);
        m_network = network;
    }
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(static_cast<int>(m_limits.transferTimeout.count()));
    // No sslErrors handler: a certificate problem ends the request.
    QNetworkReply *reply = network->get(request);
    return std::make_unique<NetworkFeedRequest>(std::move(network), reply, m_limits.maxBodyBytes, std::move(done));
}

} // namespace kestrune

#include "NetworkFeedTransport.moc"
