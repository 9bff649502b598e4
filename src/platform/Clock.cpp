/*
 * Implements the clock on the system time and Qt's event loop, so timers and delayed work fire
 * only while the thread's loop runs.
 */
#include "platform/Clock.h"

#include <QTimer>

namespace kestrune {

namespace {

class EventLoopTimer final : public Timer
{
    Q_OBJECT

public:
    EventLoopTimer()
    {
        // Precise: a one-second poll must not drift by 5 % as a coarse timer may.
        m_timer.setTimerType(Qt::PreciseTimer);
        // Passes the inner timer's signal on as this object's own, so users need only know the
        // Timer interface.
        connect(&m_timer, &QTimer::timeout, this, &Timer::timeout);
    }

    void start(std::chrono::milliseconds interval, bool repeating) override
    {
        // Set before each start, because the same timer may be restarted in the other mode.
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
