#pragma once

#include "core/feedback/FeedbackPayload.h"
#include "core/feedback/FeedbackPoster.h"

#include <QLoggingCategory>
#include <QObject>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>

Q_DECLARE_LOGGING_CATEGORY(lcFeedback)

namespace kestrune {

// Posts feedback to the maker's service and reports how it went: lines in
// the "Feedback" logging category, an analytics event and the caller's
// call-back. It lives longer than the form that asks it, so a send that
// outlasts its view still ends, is logged and is counted.
//
// Over HTTPS only, TLS errors never ignored, redirects followed only within
// the same origin (the key never goes to another host), and a key that
// could add a header line is never put into a request. One send is one
// request (Qt would send it again by itself after a connection closed early),
// the whole exchange has the time-out as its limit, and no more of an answer
// is kept than is logged: the network module's poster carries it, loaded
// on the first send. Main thread only.
class FeedbackSender : public QObject
{
    Q_OBJECT

public:
    struct Settings
    {
        QUrl endpoint;
        QString apiKey;
        // For the whole exchange, from sending to the answer's last byte.
        std::chrono::milliseconds timeout{20'000};
    };

    enum class Outcome { Sent, Failed };
    using Done = std::function<void(Outcome)>;

    explicit FeedbackSender(Settings settings, QObject *parent = nullptr);
    ~FeedbackSender() override;

    // From the build settings KESTRUNE_FEEDBACK_URL (empty: the site's
    // "/api/feedback") and KESTRUNE_FEEDBACK_KEY.
    static Settings fromBuild();
    static QUrl endpointFor(const QString &configuredUrl, const QString &site);

    const Settings &settings() const { return m_settings; }

    // Starts a submission; `done` runs once when the service has answered or
    // the request has failed. Returns false, logs why and never calls `done`
    // when no request may be made: no key, a key holding a line break, or an
    // endpoint that is not an https address.
    bool send(const FeedbackPayload &payload, Done done);

    // Submissions sent and not yet finished.
    int pendingCount() const { return m_pending; }

    // How an error of our own (domain "Feedback") reads: -1 for an answer
    // that is not HTTP, else the refused status.
    static QString errorDescription(int code);
    // A refused answer's body for the log: UTF-8 or "<empty>", control and
    // direction characters dropped, its first kMaxLoggedBodyBytes bytes
    // (never half a character) and "…" when there was more.
    static QString loggedBody(const QByteArray &body);
    static constexpr int kMaxLoggedBodyBytes = 2048;

private:
    void finished(const FeedbackPayload &payload, const FeedbackAnswer &answer, const Done &done);

    Settings m_settings;
    // From the network module, on the first send.
    std::unique_ptr<FeedbackPoster> m_poster;
    int m_pending = 0;
};

} // namespace kestrune
