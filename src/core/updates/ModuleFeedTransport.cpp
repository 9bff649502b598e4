/*
 * Gets the real transport at the first request where the network module is available and keeps it;
 * until then each request looks for the module again, so an early failure is not final.
 */
#include "core/updates/ModuleFeedTransport.h"

#include "core/NetworkServices.h"

namespace kestrune {

ModuleFeedTransport::ModuleFeedTransport() = default;
ModuleFeedTransport::~ModuleFeedTransport() = default;

std::unique_ptr<FeedRequest> ModuleFeedTransport::get(const QUrl &url, std::function<void(const FeedResponse &)> done)
{
    if (!m_transport) {
        if (NetworkServices *network = networkServices())
            m_transport = network->feedTransport();
    }
    if (!m_transport)
        return failedFeedRequest(networkFailure(), std::move(done));
    return m_transport->get(url, std::move(done));
}

} // namespace kestrune
