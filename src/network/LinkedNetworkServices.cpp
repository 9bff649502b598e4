#include "network/LinkedNetworkServices.h"

#include "network/HttpAnalyticsClient.h"
#include "network/NetworkFeedTransport.h"
#include "network/NetworkFeedbackPoster.h"

namespace kestrune {

namespace {

class LinkedServices final : public NetworkServices
{
public:
    std::unique_ptr<FeedTransport> feedTransport() override { return std::make_unique<NetworkFeedTransport>(); }

    std::unique_ptr<AnalyticsClient> analyticsClient(const QUrl &endpoint, Console *console) override
    {
        return std::make_unique<HttpAnalyticsClient>(endpoint, console);
    }

    std::unique_ptr<FeedbackPoster> feedbackPoster() override { return std::make_unique<NetworkFeedbackPoster>(); }
};

} // namespace

NetworkServices &linkedNetworkServices()
{
    static LinkedServices services;
    return services;
}

} // namespace kestrune

// What the program looks up once it has loaded the module.
extern "C" Q_DECL_EXPORT kestrune::NetworkServices *kestrune_network_services()
{
    return &kestrune::linkedNetworkServices();
}
