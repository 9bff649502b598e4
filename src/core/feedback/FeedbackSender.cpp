/*
 * Checks the settings, posts a payload and turns the reply into one outcome. send() refuses before
 * any network work; otherwise it counts the request and ties the reply to finished(). There the
 * reply is sorted into transport failure, answer without a status, refused status or success.
 * Success reports and returns early, while the other three share the failure report at the end.
 * The caller's call-back comes last on both paths, after the log and the analytics event.
 */
#include "core/feedback/FeedbackSender.h"

#include "BuildConfig.h"
#include "core/HttpsUrl.h"
#include "core/NetworkErrors.h"
#include "core/analytics/AnalyticsManager.h"
#include "platform/Console.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringDecoder>

// Info lines and above are on by default, debug lines off.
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

} // namespace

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
    // A setting of blanks only counts as not set. Strict mode leaves a malformed address invalid
    // instead of repairing it.
    if (!configuredUrl.trimmed().isEmpty())
        return QUrl(configuredUrl.trimmed(), QUrl::StrictMode);
    return siteAddress(site, QStringLiteral("/api/feedback"));
}

FeedbackSender::Settings FeedbackSender::fromBuild()
{
    Settings s;
    s.endpoint = endpointFor(QString::fromUtf8(KESTRUNE_FEEDBACK_URL), QString::fromUtf8(KESTRUNE_SITE));
    // Taken as it stands, not trimmed, so a trailing line break makes send() refuse.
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
    // Stateless, since the body is decoded in one go: a sequence cut short at its end is an error,
    // not something to finish with later input.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(body);
    if (decoder.hasError())
        return QStringLiteral("<empty>");
    text = Console::sanitized(text);
    if (text.size() > kMaxLoggedBodyChars) {
        qsizetype cut = kMaxLoggedBodyChars;
        // Never splits a surrogate pair: if the 2048th unit is the first half of one, 2047 units
        // are kept before the ellipsis.
        if (text.at(cut - 1).isHighSurrogate())
            --cut;
        text = text.left(cut) + QStringLiteral("…");
    }
    return text;
}

bool FeedbackSender::send(const FeedbackPayload &payload, Done done)
{
    // Checked on every call, before the network manager exists or anything is counted.
    if (const char *why = refusal(m_settings)) {
        qCWarning(lcFeedback, "%s", why);
        return false;
    }
    if (!m_network) {
        m_network = new QNetworkAccessManager(this);
        // Replies stay ours to delete; finished() does it.
        m_network->setAutoDeleteReplies(false);
    }

    qCInfo(lcFeedback, "Sending feedback to %s", qUtf8Printable(m_settings.endpoint.toDisplayString()));

    QNetworkRequest request(m_settings.endpoint);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    request.setRawHeader(QByteArrayLiteral("X-API-Key"), m_settings.apiKey.toUtf8());
    // Qt would follow a redirect of this POST to any host, key included.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    request.setTransferTimeout(static_cast<int>(m_settings.timeout.count()));
    // No sslErrors handler: a certificate problem ends the request.
    QNetworkReply *reply = m_network->post(request, payload.toJson());
    ++m_pending;
    // The payload and call-back are held by value, so the caller's own may be gone when the answer
    // comes.
    connect(reply, &QNetworkReply::finished, this,
            [this, reply, payload, done = std::move(done)] { finished(reply, payload, done); });
    return true;
}

void FeedbackSender::finished(QNetworkReply *reply, const FeedbackPayload &payload, const Done &done)
{
    // Counted off before the call-back runs, so a pendingCount() call or a new send() from there
    // no longer sees this request.
    --m_pending;
    reply->deleteLater();
    const QNetworkReply::NetworkError error = reply->error();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);

    QString failure;
    // Qt reports a status such as 404 or 503 as an error too. Those pass on to the status branch,
    // so that the body gets logged; an error of another kind is a failure here even if a status
    // had already arrived.
    if (error != QNetworkReply::NoError && !(status.isValid() && isHttpStatusError(error))) {
        // No connection, TLS, time-out, a redirect to another origin, an
        // answer that is not HTTP (Qt reads it as a connection broken off).
        failure = isTimeout(error) ? timedOutDescription() : reply->errorString();
    } else if (!status.isValid()) {
        qCWarning(lcFeedback, "Feedback send failed: invalid HTTP response");
        failure = errorDescription(-1);
    } else if (const int code = status.toInt(); code < 200 || code > 299) {
        qCWarning(lcFeedback, "Feedback send failed: status=%d, body=%s", code,
                  qUtf8Printable(loggedBody(reply->readAll())));
        // A 503 reads "The operation could not be completed. (Feedback error 503.)"
        failure = errorDescription(code);
    } else {
        qCInfo(lcFeedback, "Feedback sent successfully: status=%d", code);
        AnalyticsManager::trackEvent(QStringLiteral("feedback_sent"), {{QStringLiteral("tag"), payload.tag},
                                                                       {QStringLiteral("mood"), payload.mood},
                                                                       {QStringLiteral("rating"), payload.rating}});
        // An empty call-back is allowed, but calling one would throw.
        if (done)
            done(Outcome::Sent);
        return;
    }

    // Every failure ends here, so a refused status logs two lines: its body above, then this
    // description.
    qCWarning(lcFeedback, "Feedback send exception: %s", qUtf8Printable(Console::sanitized(failure)));
    AnalyticsManager::trackEvent(QStringLiteral("feedback_send_failed"), {{QStringLiteral("reason"), failure}});
    if (done)
        done(Outcome::Failed);
}

} // namespace kestrune
