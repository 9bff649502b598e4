#pragma once

#include "core/updates/FeedTransport.h"

#include <chrono>
#include <memory>

class QNetworkAccessManager;

namespace kestrune {

// The feed over the network: a plain GET over HTTPS only, redirects never to a
// less safe scheme, TLS errors never ignored. A transfer that stalls for the
// time-out ends as a failure, and so does a body above the size cap.
class NetworkFeedTransport : public FeedTransport
{
public:
    struct Limits
    {
        std::chrono::milliseconds transferTimeout{60'000};
        qint64 maxBodyBytes = 1024 * 1024;
    };

    NetworkFeedTransport();
    explicit NetworkFeedTransport(Limits limits);
    ~NetworkFeedTransport() override;

    std::unique_ptr<FeedRequest> get(const QUrl &url, std::function<void(const FeedResponse &)> done) override;

    const Limits &limits() const { return m_limits; }

    // Whether a network manager is held: only while a request is in flight.
    bool holdsNetworkManager() const { return !m_network.expired(); }

    // The descriptions of failures that the network layer cannot name itself.
    static QString timedOutDescription();
    static QString oversizedDescription();
    static QString refusedAddressDescription();

protected:
    // Which addresses may be fetched at all: https with a host.
    virtual bool isAllowed(const QUrl &url) const;

private:
    Limits m_limits;
    // Shared by the requests in flight and let go with the last of them:
    // a check runs once a day or so, and a manager keeps a thread and
    // buffers for as long as it lives.
    std::weak_ptr<QNetworkAccessManager> m_network;
};

} // namespace kestrune
