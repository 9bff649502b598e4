#pragma once

#include "core/updates/AppcastParser.h"
#include "core/updates/FeedTransport.h"

#include <QObject>
#include <QUrl>

#include <functional>
#include <memory>

namespace kestrune {

class Clock;
class Console;

// The outcome of one feed check, with the reason when it failed.
struct FeedCheckResult
{
    enum class Status { UpdateAvailable, NoUpdate, Failed };
    enum class Failure { None, Transport, NoData, Unreadable };

    Status status = Status::Failed;
    Failure failure = Failure::None;
    QString transportError; // Failure::Transport only; outside text
    AppcastFeed feed;       // what the feed said, when it could be read
    QString runningVersion;

    bool updateAvailable() const { return status == Status::UpdateAvailable; }
};

// Fetches the update feed and compares its latest version with the running
// one. A new check cancels the one in flight, which then ends silently; every
// other check calls back exactly once, on a later turn of the main loop.
// Main thread only.
class UpdateFeedClient : public QObject
{
    Q_OBJECT

public:
    // console receives the check's result lines; null keeps it quiet.
    UpdateFeedClient(FeedTransport &transport, Clock &clock, Console *console, QUrl feedUrl, QString runningVersion,
                     QObject *parent = nullptr);
    ~UpdateFeedClient() override;

    void check(std::function<void(const FeedCheckResult &)> done);

    QUrl feedUrl() const { return m_feedUrl; }

private:
    void handle(const FeedResponse &response, const std::function<void(const FeedCheckResult &)> &done);
    void complete(FeedCheckResult result, const std::function<void(const FeedCheckResult &)> &done);
    void print(const QString &line);

    FeedTransport &m_transport;
    Clock &m_clock;
    Console *m_console;
    QUrl m_feedUrl;
    QString m_runningVersion;
    // The request started last; kept after it ends, cancelled by the next.
    std::unique_ptr<FeedRequest> m_updateTask;
};

} // namespace kestrune
