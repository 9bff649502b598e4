#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>

namespace kestrune {

class AnalyticsClient;
class Console;
class FeedTransport;
class FeedbackPoster;

// What Kestrune does over the network: the update feed, usage events and
// feedback. It lives in a module of its own, with Qt's network library and
// what that brings (Kerberos, the proxy resolver), which the program loads
// only when it first goes online, minutes after start-up if ever.
class NetworkServices
{
public:
    virtual ~NetworkServices() = default;
    virtual std::unique_ptr<FeedTransport> feedTransport() = 0;
    virtual std::unique_ptr<AnalyticsClient> analyticsClient(const QUrl &endpoint, Console *console) = 0;
    virtual std::unique_ptr<FeedbackPoster> feedbackPoster() = 0;
};

// The module's one exported function; it answers the module's services,
// which live as long as the process.
inline constexpr char kNetworkModuleEntry[] = "kestrune_network_services";
using NetworkModuleEntry = NetworkServices *(*)();

struct NetworkModule
{
    NetworkServices *services = nullptr;
    // Why none of the files could be used; empty when one was.
    QString failure;
};

// Loads the first of the files that is the module.
NetworkModule loadNetworkModule(const QStringList &files);

// Where the module of the program in `programDir` is: beside it, as the
// build leaves it, then in the library folder of the installation.
QStringList networkModuleFiles(const QString &programDir);

// The process's network services: the installed ones, else the module's,
// loaded beside the running program on the first call. Null when the
// module cannot be loaded; networkFailure() then says why. Main thread only.
NetworkServices *networkServices();
QString networkFailure();

// For a binary that links the network classes in (the tests): its own
// services, in place of the module's. Not owned.
void installNetworkServices(NetworkServices *services);

} // namespace kestrune
