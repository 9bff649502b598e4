/*
 * Runs timers and delayed calls on time moved by hand. Timers enter themselves in the clock's list
 * and leave it when destroyed, while callLater() queues work in m_calls. advance() repeatedly
 * picks the item due first, moves the time to it and runs it, until none is due by the end time.
 */
#include "FakeClock.h"

#include <algorithm>

namespace kestrune::test {

FakeTimer::FakeTimer(FakeClock &clock)
    : m_clock(&clock)
{
    clock.m_timers.push_back(this);
}

FakeTimer::~FakeTimer()
{
    if (m_clock) {
        auto &v = m_clock->m_timers;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
    }
}

void FakeTimer::start(std::chrono::milliseconds interval, bool repeating)
{
    m_interval = interval;
    m_repeating = repeating;
    m_active = true;
    m_due = m_clock->now().addMSecs(interval.count());
}

void FakeTimer::stop()
{
    m_active = false;
}

FakeClock::FakeClock(QDateTime start)
    : m_now(std::move(start))
{
}

FakeClock::~FakeClock()
{
    // Timers may outlive the clock; a null m_clock keeps their destructors away from its list.
    for (FakeTimer *t : m_timers)
        t->m_clock = nullptr;
}

std::unique_ptr<Timer> FakeClock::createTimer()
{
    return std::make_unique<FakeTimer>(*this);
}

void FakeClock::callLater(std::chrono::milliseconds delay, QObject *context, std::function<void()> work)
{
    m_calls.push_back(Call{m_now.addMSecs(delay.count()), m_order++, QPointer<QObject>(context), context != nullptr,
                           std::move(work)});
}

int FakeClock::pendingCalls() const
{
    return static_cast<int>(m_calls.size());
}

int FakeClock::activeTimers() const
{
    return static_cast<int>(
        std::count_if(m_timers.begin(), m_timers.end(), [](const FakeTimer *t) { return t->isActive(); }));
}

void FakeClock::advance(std::chrono::milliseconds by)
{
    const QDateTime end = m_now.addMSecs(by.count());
    for (;;) {
        // The earliest due item: a delayed call (first come, first served on
        // equal times) or an active timer.
        QDateTime best;
        int callIndex = -1;
        FakeTimer *timer = nullptr;
        for (int i = 0; i < static_cast<int>(m_calls.size()); ++i) {
            const QDateTime due = m_calls[static_cast<size_t>(i)].due;
            if (due <= end && (!best.isValid() || due < best)) {
                best = due;
                callIndex = i;
            }
        }
        for (FakeTimer *t : m_timers) {
            // On equal times a delayed call goes before a timer, as only an earlier time replaces
            // best.
            if (t->m_active && t->m_due <= end && (!best.isValid() || t->m_due < best)) {
                best = t->m_due;
                timer = t;
                callIndex = -1;
            }
        }
        if (!best.isValid())
            break;
        m_now = best;
        if (timer) {
            // Rearmed before the signal so that a slot can still stop or restart the timer. The 1
            // ms minimum lets the loop end: started with interval 0, advance(10 ms) fires it 11
            // times, at 0 to 10 ms.
            if (timer->m_repeating)
                timer->m_due = m_now.addMSecs(std::max<qint64>(1, timer->m_interval.count()));
            else
                timer->m_active = false;
            Q_EMIT timer->timeout();
        } else {
            Call call = std::move(m_calls[static_cast<size_t>(callIndex)]);
            m_calls.erase(m_calls.begin() + callIndex);
            // Tells a destroyed context, whose work is skipped, from a call made without one; both
            // leave the pointer null.
            if (!call.hadContext || call.context)
                call.work();
        }
    }
    m_now = end;
}

} // namespace kestrune::test
