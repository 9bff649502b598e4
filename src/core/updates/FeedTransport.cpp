/*
 * Stands in for a request that was never sent, delivering its error through the same call-back
 * path as a real one.
 */
#include "core/updates/FeedTransport.h"

#include <QObject>
#include <QTimer>

namespace kestrune {

namespace {

class FailedRequest final : public QObject, public FeedRequest
{
    Q_OBJECT

public:
    FailedRequest(const QString &error, std::function<void(const FeedResponse &)> done)
        : m_done(std::move(done))
    {
        // The request is the timer's context, so destroying it first drops the call-back.
        QTimer::singleShot(0, this, [this, error] { finish(FeedResponse{false, error, {}}); });
    }

    void cancel() override { finish(FeedResponse{true, {}, {}}); }

private:
    void finish(const FeedResponse &response)
    {
        if (!m_done)
            return;
        // Emptied before the call, so a cancel() from inside the call-back finds nothing left to
        // run.
        auto done = std::move(m_done);
        m_done = nullptr;
        done(response);
    }

    std::function<void(const FeedResponse &)> m_done;
};

} // namespace

std::unique_ptr<FeedRequest> failedFeedRequest(const QString &error, std::function<void(const FeedResponse &)> done)
{
    return std::make_unique<FailedRequest>(error, std::move(done));
}

} // namespace kestrune

#include "FeedTransport.moc"
