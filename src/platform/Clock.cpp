#include "platform/Clock.h"

#include <QTimer>

namespace kestrune {

namespace {

constexpr std::chrono::milliseconds kCoarseFrom{60'000};

class EventLoopTimer final : public Timer
{
    Q_OBJECT

public:
    EventLoopTimer()
        : m_timer(this)
    {
        connect(&m_timer, &QTimer::timeout, this, &Timer::timeout);
    }

    void start(std::chrono::milliseconds interval, bool repeating) override
    {
        // Precise below a minute: a one-second poll must not drift by 5 % as
        // a coarse timer may. From a minute on, whole seconds: the timers
        // that fall due in the same second (the two managers' monitoring)
        // then wake the idle program once, not once each.
        m_timer.setTimerType(interval >= kCoarseFrom ? Qt::VeryCoarseTimer : Qt::PreciseTimer);
        m_timer.setSingleShot(!repeating);
        m_timer.start(interval);
    }
    void stop() override { m_timer.stop(); }
    bool isActive() const override { return m_timer.isActive(); }
    std::chrono::milliseconds interval() const override { return m_timer.intervalAsDuration(); }

private:
    QTimer m_timer;
};

} // namespace

QDateTime SystemClock::now() const
{
    return QDateTime::currentDateTime();
}

std::unique_ptr<Timer> SystemClock::createTimer()
{
    return std::make_unique<EventLoopTimer>();
}

void SystemClock::callLater(std::chrono::milliseconds delay, QObject *context, std::function<void()> work)
{
    // Even a zero delay returns first and runs the work from the event loop.
    QTimer::singleShot(delay, Qt::PreciseTimer, context, std::move(work));
}

} // namespace kestrune

#include "Clock.moc"
