#pragma once

#include "platform/Clock.h"

#include <QPointer>

#include <vector>

namespace kestrune::test {

class FakeClock;

class FakeTimer final : public Timer
{
    Q_OBJECT

public:
    explicit FakeTimer(FakeClock &clock);
    ~FakeTimer() override;

    void start(std::chrono::milliseconds interval, bool repeating) override;
    void stop() override;
    bool isActive() const override { return m_active; }
    std::chrono::milliseconds interval() const override { return m_interval; }
    bool isRepeating() const { return m_repeating; }
    QDateTime dueAt() const { return m_due; }

private:
    friend class FakeClock;
    FakeClock *m_clock;
    bool m_active = false;
    bool m_repeating = false;
    std::chrono::milliseconds m_interval{0};
    QDateTime m_due;
};

// Time that moves only when a test says so. advance() fires every timer and
// delayed call that falls due, in time order, with now() set to its due time.
class FakeClock final : public Clock
{
public:
    explicit FakeClock(QDateTime start = QDateTime(QDate(2026, 3, 14), QTime(10, 0)));
    ~FakeClock() override;

    QDateTime now() const override { return m_now; }
    std::unique_ptr<Timer> createTimer() override;
    void callLater(std::chrono::milliseconds delay, QObject *context, std::function<void()> work) override;

    void advance(std::chrono::milliseconds by);
    // Jumps the wall clock without firing anything, as a sleeping machine does.
    void jump(std::chrono::milliseconds by) { m_now = m_now.addMSecs(by.count()); }
    void setNow(const QDateTime &t) { m_now = t; }

    int pendingCalls() const;
    int activeTimers() const;
    const std::vector<FakeTimer *> &timers() const { return m_timers; }

private:
    friend class FakeTimer;
    struct Call
    {
        QDateTime due;
        quint64 order;
        QPointer<QObject> context;
        bool hadContext;
        std::function<void()> work;
    };

    QDateTime m_now;
    quint64 m_order = 0;
    std::vector<Call> m_calls;
    std::vector<FakeTimer *> m_timers;
};

} // namespace kestrune::test
