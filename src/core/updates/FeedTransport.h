#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

namespace kestrune {

// How one feed request ended.
struct FeedResponse
{
    // We cancelled the request ourselves; nothing else is set.
    bool cancelled = false;
    // The request failed before a reply could be read (no connection, TLS,
    // time-out, refused address, oversized body), described for people.
    std::optional<QString> error;
    // Whatever body came with an HTTP status, error pages included.
    std::optional<QByteArray> body;
};

// A request in flight. Destroying it abandons the request without a call-back.
class FeedRequest
{
public:
    virtual ~FeedRequest() = default;
    // Ends the request; its call-back, if still due, gets a cancelled response.
    virtual void cancel() = 0;
};

// Fetches the update feed. The call-back runs on the calling thread, always on
// a later turn of its event loop (never inside get()), at most once.
class FeedTransport
{
public:
    virtual ~FeedTransport() = default;
    virtual std::unique_ptr<FeedRequest> get(const QUrl &url, std::function<void(const FeedResponse &)> done) = 0;
};

// A request that was never sent: its call-back gets `error` on a later
// turn, or a cancelled response when cancelled before.
std::unique_ptr<FeedRequest> failedFeedRequest(const QString &error, std::function<void(const FeedResponse &)> done);

} // namespace kestrune
