#include "network/NetworkFeedbackPoster.h"

#include "network/NetworkErrors.h"

#include <QDeadlineTimer>
#include <QIODevice>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <cstring>

namespace kestrune {

namespace {

// A request body that can be read once. Qt sends a request again by itself
// when the connection closes before an answer; it cannot rewind this body,
// so it fails the request instead of posting the feedback a second time.
class OneShotBody final : public QIODevice
{
public:
    explicit OneShotBody(QByteArray data, QObject *parent = nullptr)
        : QIODevice(parent)
        , m_data(std::move(data))
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return m_data.size() - m_read; }
    bool reset() override { return false; }

protected:
    qint64 readData(char *out, qint64 max) override
    {
        const qint64 n = std::min(max, m_data.size() - m_read);
        std::memcpy(out, m_data.constData() + m_read, static_cast<size_t>(n));
        m_read += n;
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_data;
    qint64 m_read = 0;
};

// How many redirects within the service are followed.
constexpr int kMaxRedirects = 5;

bool isSameOrigin(const QUrl &a, const QUrl &b)
{
    return a.scheme() == b.scheme() && a.host() == b.host() && a.port(443) == b.port(443);
}

bool isRefused(const QVariant &status)
{
    return status.isValid() && isRefusedFeedbackStatus(status.toInt());
}

// What Qt holds of an answer before we read it.
constexpr qint64 kReadBufferBytes = 16 * 1024;

} // namespace

struct NetworkFeedbackPoster::Exchange
{
    FeedbackPost post;
    std::function<void(const FeedbackAnswer &)> done;
    QNetworkReply *reply = nullptr;
    // For the whole exchange, redirects included.
    QDeadlineTimer deadline;
    int redirects = 0;
    // The answer's first bytes.
    QByteArray body;
    bool timedOut = false;
    // Refused, and read as far as is kept: the rest was not waited for.
    bool readEnough = false;
    bool ended = false;
};

NetworkFeedbackPoster::NetworkFeedbackPoster(QObject *parent)
    : QObject(parent)
{
}

NetworkFeedbackPoster::~NetworkFeedbackPoster()
{
    deleteNetwork(m_network, this);
}

void NetworkFeedbackPoster::post(const FeedbackPost &post, std::function<void(const FeedbackAnswer &)> done)
{
    if (!m_network) {
        m_network = new QNetworkAccessManager(this);
        m_network->setAutoDeleteReplies(false);
    }
    auto exchange = std::make_shared<Exchange>();
    exchange->post = post;
    exchange->done = std::move(done);
    exchange->deadline = QDeadlineTimer(post.timeout);
    send(exchange, post.endpoint);
}

void NetworkFeedbackPoster::send(const std::shared_ptr<Exchange> &exchange, const QUrl &url)
{
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    request.setHeader(QNetworkRequest::ContentLengthHeader, exchange->post.json.size());
    request.setRawHeader(QByteArrayLiteral("X-API-Key"), exchange->post.apiKey.toUtf8());
    // Redirects are ours to follow (see finished()): Qt would send the body
    // again on its own for a redirect, and follow one of a POST to any host,
    // key included, unless told otherwise.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // Streamed from the one-shot body, never copied into a buffer Qt could
    // send again.
    request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    // HTTP/1.1, whose sending once is what the tests hold; a small JSON post
    // gains nothing from HTTP/2.
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    // No sslErrors handler: a certificate problem ends the request.
    auto *body = new OneShotBody(exchange->post.json);
    QNetworkReply *reply = m_network->post(request, body);
    body->setParent(reply);
    reply->setReadBufferSize(kReadBufferBytes);
    exchange->reply = reply;
    exchange->body.clear();
    exchange->ended = false;

    connect(reply, &QNetworkReply::readyRead, this, [this, exchange] { readSome(*exchange); });
    connect(reply, &QNetworkReply::finished, this, [this, exchange] { finished(exchange); });
    // Qt's own transfer time-out restarts with every byte: an answer that
    // trickles in would never end.
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(exchange->deadline.remainingTimeAsDuration());
    QTimer::singleShot(left, reply, [exchange, reply] {
        exchange->timedOut = true;
        reply->abort();
    });
}

void NetworkFeedbackPoster::readSome(Exchange &exchange)
{
    QNetworkReply *reply = exchange.reply;
    const qint64 room = exchange.post.keptBodyBytes - exchange.body.size();
    if (room > 0)
        exchange.body += reply->read(room);
    // The rest is never kept.
    reply->skip(reply->bytesAvailable());
    if (!exchange.ended && exchange.body.size() >= exchange.post.keptBodyBytes
        && isRefused(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute))) {
        exchange.readEnough = true;
        reply->abort();
    }
}

void NetworkFeedbackPoster::finished(const std::shared_ptr<Exchange> &exchange)
{
    if (exchange->ended)
        return;
    exchange->ended = true;
    QNetworkReply *reply = exchange->reply;
    reply->deleteLater();
    readSome(*exchange);
    const QNetworkReply::NetworkError error = reply->error();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);

    // A redirect that keeps the POST, within the service: the feedback goes
    // on to where the service says. Any other is an answer of its own.
    if (const int code = status.toInt(); !exchange->timedOut && (code == 307 || code == 308)) {
        const QUrl target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
        const QUrl next = reply->url().resolved(target);
        if (target.isValid() && isSameOrigin(next, exchange->post.endpoint) && exchange->redirects < kMaxRedirects) {
            ++exchange->redirects;
            send(exchange, next);
            return;
        }
    }

    FeedbackAnswer answer;
    if (exchange->timedOut) {
        answer.failure = timedOutDescription();
    } else if (!exchange->readEnough && error != QNetworkReply::NoError
               && !(status.isValid() && isHttpStatusError(error))) {
        // No connection, TLS, an answer that is not HTTP (Qt reads it as a
        // connection broken off), one cut off, a body Qt would send again.
        answer.failure = isTimeout(error) ? timedOutDescription() : reply->errorString();
    } else {
        if (status.isValid())
            answer.status = status.toInt();
        answer.body = exchange->body;
    }
    if (exchange->done)
        exchange->done(answer);
}

} // namespace kestrune
