/*
 * Posts feedback to the configured address and reports the outcome through a call-back. send()
 * checks the settings first: a refusal returns false and the call-back never runs, while true
 * means the outcome follows later, even when no network module could be loaded. Both ways of
 * ending meet in finished(), which sorts the answer into sent or failed, logs it, records a usage
 * event and then calls back.
 */
#include "core/feedback/FeedbackSender.h"

#include "BuildConfig.h"
#include "core/HttpsUrl.h"
#include "core/NetworkServices.h"
#include "core/analytics/AnalyticsManager.h"
#include "platform/Console.h"

#include <QStringDecoder>
#include <QTimer>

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
    // The key goes out with the post, so an address without encryption is turned down.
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

FeedbackSender::~FeedbackSender() = default;

QUrl FeedbackSender::endpointFor(const QString &configuredUrl, const QString &site)
{
    // A blank setting counts as none and falls through to the site's own address. StrictMode
    // leaves a malformed address invalid instead of repairing it.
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
    // The code is the refused HTTP status, or -1 when the answer was not HTTP.
    return QStringLiteral("The operation could not be completed. (Feedback error ") + QString::number(code)
           + QStringLiteral(".)");
}

QString FeedbackSender::loggedBody(const QByteArray &body)
{
    QByteArrayView kept(body);
    // send() asks for one byte more than the limit, so a longer body can be told from one that
    // fits exactly.
    const bool more = kept.size() > kMaxLoggedBodyBytes;
    if (more) {
        kept = kept.first(kMaxLoggedBodyBytes);
        // Drop a character the cut split: its lead byte and what followed it.
        qsizetype lead = kept.size();
        // Steps back over continuation bytes (10xxxxxx) to just after the last lead byte. If the
        // cut leaves E2 82 at the end, lead stops after E2; that byte announces 3 bytes but only 2
        // are there, so both are dropped. With E2 82 AC all 3 are present and the character stays.
        while (lead > 0 && kept.size() - lead < 4 && (static_cast<unsigned char>(kept.at(lead - 1)) & 0xc0) == 0x80)
            --lead;
        if (lead > 0) {
            const auto b = static_cast<unsigned char>(kept.at(lead - 1));
            const qsizetype length = b >= 0xf0 ? 4 : b >= 0xe0 ? 3 : b >= 0xc0 ? 2 : 1;
            if (length > kept.size() - lead + 1)
                kept = kept.first(lead - 1);
        }
    }
    // Stateless makes an unfinished sequence at the end an error instead of holding it back for a
    // next call. The trimming above keeps the cut itself from causing one.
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
    // Fetched only after the settings pass, so a refused send does not load the network module.
    // The poster is kept for later sends.
    if (!m_poster) {
        if (NetworkServices *network = networkServices())
            m_poster = network->feedbackPoster();
    }

    qCInfo(lcFeedback, "Sending feedback to %s", qUtf8Printable(m_settings.endpoint.toDisplayString()));
    ++m_pending;
    // Holds its own copy of the payload, because the answer arrives after send() has returned.
    auto finish = [this, payload, done = std::move(done)](const FeedbackAnswer &answer) {
        finished(payload, answer, done);
    };
    // Deferred to the event loop so that the call-back does not run inside send(), just as with a
    // real post. With this object as the timer's context, the call is dropped if the sender is
    // destroyed first.
    if (!m_poster) {
        // Sent nowhere: it fails as a post without a connection would.
        QTimer::singleShot(0, this, [finish] { finish(FeedbackAnswer{networkFailure(), {}, {}}); });
        return true;
    }
    m_poster->post(FeedbackPost{m_settings.endpoint, m_settings.apiKey, payload.toJson(), m_settings.timeout,
                                kMaxLoggedBodyBytes + 1},
                   std::move(finish));
    return true;
}

void FeedbackSender::finished(const FeedbackPayload &payload, const FeedbackAnswer &answer, const Done &done)
{
    // Balances the increment in send() on every outcome, and comes before the call-back, which
    // therefore no longer finds this post counted as pending.
    --m_pending;
    QString failure;
    // Tested first, because a post that failed has no status either and would otherwise be logged
    // as an invalid HTTP response.
    if (answer.failure) {
        failure = *answer.failure;
    } else if (!answer.status) {
        qCWarning(lcFeedback, "Feedback send failed: invalid HTTP response");
        failure = errorDescription(-1);
    } else if (const int code = *answer.status; isRefusedFeedbackStatus(code)) {
        qCWarning(lcFeedback, "Feedback send failed: status=%d, body=%s", code,
                  qUtf8Printable(loggedBody(answer.body)));
        // A 503, for instance, is reported as "Feedback error 503", while the body goes to the log
        // only.
        failure = errorDescription(code);
    } else {
        qCInfo(lcFeedback, "Feedback sent successfully: status=%d", code);
        AnalyticsManager::trackEvent(QStringLiteral("feedback_sent"), {{QStringLiteral("tag"), payload.tag},
                                                                       {QStringLiteral("mood"), payload.mood},
                                                                       {QStringLiteral("rating"), payload.rating}});
        if (done)
            done(Outcome::Sent);
        // What follows is shared by the three kinds of failure, so a success has to leave here.
        return;
    }

    qCWarning(lcFeedback, "Feedback send exception: %s", qUtf8Printable(Console::sanitized(failure)));
    AnalyticsManager::trackEvent(QStringLiteral("feedback_send_failed"), {{QStringLiteral("reason"), failure}});
    if (done)
        done(Outcome::Failed);
}

} // namespace kestrune
