#pragma once

#include "core/updates/FeedTransport.h"

namespace kestrune {

// The network module's transport, loaded with the module on the first
// request; while the module cannot be loaded, each request fails with why.
class ModuleFeedTransport final : public FeedTransport
{
public:
    ModuleFeedTransport();
    ~ModuleFeedTransport() override;
    std::unique_ptr<FeedRequest> get(const QUrl &url, std::function<void(const FeedResponse &)> done) override;

private:
    std::unique_ptr<FeedTransport> m_transport;
};

} // namespace kestrune
