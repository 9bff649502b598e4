#include "core/feedback/FeedbackSender.h"

#include "BuildConfig.h"
#include "core/HttpsUrl.h"
#include "core/NetworkErrors.h"
#include "core/analytics/AnalyticsManager.h"
#include "platform/Console.h"

#include <QDeadlineTimer>
#include <QIODevice>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringDecoder>
#include <QTimer>

#include <cstring>

Q_LOGGING_CATEGORY(lcFeedback, "Feedback", QtInfoMsg)

namespace kestrune {

namespace {

// Why a request may not be made, or nothing.
const char *refusal(const FeedbackSender::Settings &settings)
{
    if (settings.apiKey.isEmpty())
        return "Feedback send aborted: missing KESTRUNE_FEEDBACK_KEY build setting";
    // A line break would end the header and start one of the key's making.
    if (settings.apiKey.contains(u'\r') || settings.apiKey.contains(u'\n'))
        return "Feedback send aborted: KESTRUNE_FEEDBACK_KEY holds a line break";
    if (!isHttpsUrl(settings.endpoint))
        return "Feedback send aborted: KESTRUNE_FEEDBACK_URL is not an https address";
    return nullptr;
}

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
    return status.isValid() && (status.toInt() < 200 || status.toInt() > 299);
}

// What Qt holds of an answer before we read it.
constexpr qint64 kReadBufferBytes = 16 * 1024;

} // namespace

struct FeedbackSender::Exchange
{
    QNetworkReply *reply = nullptr;
    FeedbackPayload payload;
    QByteArray json;
    Done done;
    // For the whole exchange, redirects included.
    QDeadlineTimer deadline;
    int redirects = 0;
    // The answer's first bytes, one more than is logged to know of a rest.
    QByteArray body;
    bool timedOut = false;
    // Refused, and read as far as is logged: the rest was not waited for.
    bool readEnough = false;
    bool ended = false;
};

FeedbackSender::FeedbackSender(Settings settings, QObject *parent)
    : QObject(parent)
    , m_settings(std::move(settings))
{
}

FeedbackSender::~FeedbackSender()
{
    deleteNetwork(m_network, this);
}

QUrl FeedbackSender::endpointFor(const QString &configuredUrl, const QString &site)
{
    if (!configuredUrl.trimmed().isEmpty())
        return QUrl(configuredUrl.trimmed(), QUrl::StrictMode);
    return siteAddress(site, QStringLiteral("/api/feedback"));
}

FeedbackSender::Settings FeedbackSender::fromBuild()
{
    Settings s;
    s.endpoint = endpointFor(QString::fromUtf8(KESTRUNE_FEEDBACK_URL), QString::fromUtf8(KESTRUNE_SITE));
    s.apiKey = QString::fromUtf8(KESTRUNE_FEEDBACK_KEY);
    return s;
}

QString FeedbackSender::errorDescription(int code)
{
    return QStringLiteral("The operation could not be completed. (Feedback error ") + QString::number(code)
           + QStringLiteral(".)");
}

QString FeedbackSender::loggedBody(const QByteArray &body)
{
    QByteArrayView kept(body);
    const bool more = kept.size() > kMaxLoggedBodyBytes;
    if (more) {
        kept = kept.first(kMaxLoggedBodyBytes);
        // Drop a character the cut split: its lead byte and what followed it.
        qsizetype lead = kept.size();
        while (lead > 0 && kept.size() - lead < 4 && (static_cast<unsigned char>(kept.at(lead - 1)) & 0xc0) == 0x80)
            --lead;
        if (lead > 0) {
            const auto b = static_cast<unsigned char>(kept.at(lead - 1));
            const qsizetype length = b >= 0xf0 ? 4 : b >= 0xe0 ? 3 : b >= 0xc0 ? 2 : 1;
            if (length > kept.size() - lead + 1)
                kept = kept.first(lead - 1);
        }
    }
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(kept);
    if (decoder.hasError())
        return QStringLiteral("<empty>");
    text = Console::sanitized(text);
    return more ? text + QStringLiteral("…") : text;
}

bool FeedbackSender::send(const FeedbackPayload &payload, Done done)
{
    if (const char *why = refusal(m_settings)) {
        qCWarning(lcFeedback, "%s", why);
        return false;
    }
    if (!m_network) {
        m_network = new QNetworkAccessManager(this);
        m_network->setAutoDeleteReplies(false);
    }

    qCInfo(lcFeedback, "Sending feedback to %s", qUtf8Printable(m_settings.endpoint.toDisplayString()));

    auto exchange = std::make_shared<Exchange>();
    exchange->payload = payload;
    exchange->json = payload.toJson();
    exchange->done = std::move(done);
    exchange->deadline = QDeadlineTimer(m_settings.timeout);
    ++m_pending;
    post(exchange, m_settings.endpoint);
    return true;
}

void FeedbackSender::post(const std::shared_ptr<Exchange> &exchange, const QUrl &url)
{
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    request.setHeader(QNetworkRequest::ContentLengthHeader, exchange->json.size());
    request.setRawHeader(QByteArrayLiteral("X-API-Key"), m_settings.apiKey.toUtf8());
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
    auto *body = new OneShotBody(exchange->json);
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

void FeedbackSender::readSome(Exchange &exchange)
{
    QNetworkReply *reply = exchange.reply;
    const qint64 room = kMaxLoggedBodyBytes + 1 - exchange.body.size();
    if (room > 0)
        exchange.body += reply->read(room);
    // The rest is never kept.
    reply->skip(reply->bytesAvailable());
    if (!exchange.ended && exchange.body.size() > kMaxLoggedBodyBytes
        && isRefused(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute))) {
        exchange.readEnough = true;
        reply->abort();
    }
}

void FeedbackSender::finished(const std::shared_ptr<Exchange> &exchange)
{
    if (exchange->ended)
        return;
    exchange->ended = true;
    QNetworkReply *reply = exchange->reply;
    reply->deleteLater();
    readSome(*exchange);
    const FeedbackPayload &payload = exchange->payload;
    const QNetworkReply::NetworkError error = reply->error();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);

    // A redirect that keeps the POST, within the service: the feedback goes
    // on to where the service says. Any other is a refusal.
    if (const int code = status.toInt(); !exchange->timedOut && (code == 307 || code == 308)) {
        const QUrl target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
        const QUrl next = reply->url().resolved(target);
        if (target.isValid() && isSameOrigin(next, m_settings.endpoint) && exchange->redirects < kMaxRedirects) {
            ++exchange->redirects;
            post(exchange, next);
            return;
        }
    }
    --m_pending;

    QString failure;
    if (exchange->timedOut) {
        failure = timedOutDescription();
    } else if (!exchange->readEnough && error != QNetworkReply::NoError
               && !(status.isValid() && isHttpStatusError(error))) {
        // No connection, TLS, an answer that is not HTTP (Qt reads it as a
        // connection broken off), one cut off, a body Qt would send again.
        failure = isTimeout(error) ? timedOutDescription() : reply->errorString();
    } else if (!status.isValid()) {
        qCWarning(lcFeedback, "Feedback send failed: invalid HTTP response");
        failure = errorDescription(-1);
    } else if (const int code = status.toInt(); isRefused(status)) {
        qCWarning(lcFeedback, "Feedback send failed: status=%d, body=%s", code,
                  qUtf8Printable(loggedBody(exchange->body)));
        failure = errorDescription(code);
    } else {
        qCInfo(lcFeedback, "Feedback sent successfully: status=%d", code);
        AnalyticsManager::trackEvent(QStringLiteral("feedback_sent"), {{QStringLiteral("tag"), payload.tag},
                                                                       {QStringLiteral("mood"), payload.mood},
                                                                       {QStringLiteral("rating"), payload.rating}});
        if (exchange->done)
            exchange->done(Outcome::Sent);
        return;
    }

    qCWarning(lcFeedback, "Feedback send exception: %s", qUtf8Printable(Console::sanitized(failure)));
    AnalyticsManager::trackEvent(QStringLiteral("feedback_send_failed"), {{QStringLiteral("reason"), failure}});
    if (exchange->done)
        exchange->done(Outcome::Failed);
}

} // namespace kestrune
