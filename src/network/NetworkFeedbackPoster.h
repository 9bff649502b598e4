#pragma once

#include "core/feedback/FeedbackPoster.h"

#include <QObject>

#include <memory>

class QNetworkAccessManager;

namespace kestrune {

// Feedback over HTTPS: TLS errors never ignored, redirects followed only
// within the same origin (the key never goes to another host), one request
// per post (Qt would send it again by itself after a connection closed
// early), the whole exchange limited by the post's time-out, and no more of
// an answer kept than asked for.
class NetworkFeedbackPoster final : public QObject, public FeedbackPoster
{
    Q_OBJECT

public:
    explicit NetworkFeedbackPoster(QObject *parent = nullptr);
    ~NetworkFeedbackPoster() override;

    void post(const FeedbackPost &post, std::function<void(const FeedbackAnswer &)> done) override;

private:
    struct Exchange;
    void send(const std::shared_ptr<Exchange> &exchange, const QUrl &url);
    void readSome(Exchange &exchange);
    void finished(const std::shared_ptr<Exchange> &exchange);

    QNetworkAccessManager *m_network = nullptr;
};

} // namespace kestrune
