/*
 * Runs an update check: asks the transport for the feed, parses the body, compares the feed's
 * version with the running one and hands the caller a result. check() starts a request, handle()
 * sorts its response into a failure or a status, and complete() delivers it later. A cancelled
 * request yields no result.
 */
#include "core/updates/UpdateFeedClient.h"

#include "core/updates/VersionComparison.h"
#include "platform/Clock.h"
#include "platform/Console.h"

namespace kestrune {

UpdateFeedClient::UpdateFeedClient(FeedTransport &transport, Clock &clock, Console *console, QUrl feedUrl,
                                   QString runningVersion, QObject *parent)
    : QObject(parent)
    , m_transport(transport)
    , m_clock(clock)
    , m_console(console)
    , m_feedUrl(std::move(feedUrl))
    , m_runningVersion(std::move(runningVersion))
{
}

UpdateFeedClient::~UpdateFeedClient() = default;

void UpdateFeedClient::check(std::function<void(const FeedCheckResult &)> done)
{
    // A check still in flight is replaced: its call-back gets a cancelled response, which handle()
    // drops, so its caller hears nothing.
    if (m_updateTask)
        m_updateTask->cancel();
    // The client keeps the request; once that is destroyed the call-back no longer runs, so the
    // captured this is not used afterwards.
    m_updateTask = m_transport.get(
        m_feedUrl, [this, done = std::move(done)](const FeedResponse &response) { handle(response, done); });
}

void UpdateFeedClient::handle(const FeedResponse &response, const std::function<void(const FeedCheckResult &)> &done)
{
    if (response.cancelled)
        return;

    FeedCheckResult result;
    result.runningVersion = m_runningVersion;
    if (response.error) {
        // Console::sanitized() is applied to the printed line alone; the result keeps the error
        // text as it came.
        print(QStringLiteral("❌ Update check failed: ") + Console::sanitized(*response.error));
        result.failure = FeedCheckResult::Failure::Transport;
        result.transportError = *response.error;
        complete(result, done);
        return;
    }
    if (!response.body) {
        print(QStringLiteral("❌ No data received from appcast"));
        result.failure = FeedCheckResult::Failure::NoData;
        complete(result, done);
        return;
    }
    // An empty body gives nothing here too, so it is reported as unreadable, not as missing data.
    const std::optional<AppcastFeed> feed = AppcastParser::parse(*response.body);
    if (!feed) {
        print(QStringLiteral("❌ Failed to parse appcast"));
        result.failure = FeedCheckResult::Failure::Unreadable;
        complete(result, done);
        return;
    }

    result.feed = *feed;
    print(QStringLiteral("📦 Current version: ") + m_runningVersion);
    print(QStringLiteral("📦 Latest version: ") + Console::sanitized(feed->latestVersion));
    if (isVersionNewerThan(feed->latestVersion, m_runningVersion)) {
        print(QStringLiteral("✅ Update available!"));
        result.status = FeedCheckResult::Status::UpdateAvailable;
    } else {
        print(QStringLiteral("✅ No update available"));
        result.status = FeedCheckResult::Status::NoUpdate;
    }
    complete(result, done);
}

void UpdateFeedClient::complete(FeedCheckResult result, const std::function<void(const FeedCheckResult &)> &done)
{
    // Posted, so the caller never runs inside the network layer's signal.
    m_clock.callLater(std::chrono::milliseconds(0), this, [done, result = std::move(result)] {
        if (done)
            done(result);
    });
}

void UpdateFeedClient::print(const QString &line)
{
    if (m_console)
        m_console->printLine(line);
}

} // namespace kestrune
