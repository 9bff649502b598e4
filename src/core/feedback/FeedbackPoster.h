#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <optional>

namespace kestrune {

// One feedback post as the sender asks for it.
struct FeedbackPost
{
    QUrl endpoint;
    QString apiKey;
    QByteArray json;
    // For the whole exchange, from sending to the answer's last byte.
    std::chrono::milliseconds timeout{20'000};
    // How much of the answer's body is kept; a refused answer is not read
    // further.
    qsizetype keptBodyBytes = 0;
};

// How a post ended: failed before an answer could be read (`failure`), or
// answered, with the HTTP status when the answer was HTTP at all and the
// first bytes of its body.
struct FeedbackAnswer
{
    std::optional<QString> failure;
    std::optional<int> status;
    QByteArray body;
};

// A status that does not take the feedback in.
inline bool isRefusedFeedbackStatus(int status)
{
    return status < 200 || status > 299;
}

// Carries feedback posts over the network. The call-back runs once, on a
// later turn of the event loop, and never once the poster is gone (posts
// still running are abandoned with it). Main thread only.
class FeedbackPoster
{
public:
    virtual ~FeedbackPoster() = default;
    virtual void post(const FeedbackPost &post, std::function<void(const FeedbackAnswer &)> done) = 0;
};

} // namespace kestrune
