/*
 * Checks the real clock against the running event loop: wall time, repeating and single-shot
 * timers, and delayed calls tied to a context object. Since time really passes, the tests wait for
 * a condition with a generous limit, then wait a little more to show that nothing further fires.
 */
#include "platform/Clock.h"

#include <QDateTime>
#include <QObject>
#include <QTest>
#include <QTimer>

#include <algorithm>

#include <gtest/gtest.h>

#include <memory>

using namespace kestrune;
using namespace std::chrono_literals;

namespace {

TEST(SystemClock, NowIsLocalWallTime)
{
    SystemClock clock;
    const QDateTime before = QDateTime::currentDateTime();
    const QDateTime now = clock.now();
    EXPECT_EQ(now.timeSpec(), Qt::LocalTime);
    EXPECT_LE(before.msecsTo(now), 1000);
    EXPECT_GE(before.msecsTo(now), 0);
}

TEST(SystemClock, RepeatingTimerFiresUntilStoppedAndSingleShotOnce)
{
    SystemClock clock;
    for (const bool repeating : {true, false}) {
        std::unique_ptr<Timer> timer = clock.createTimer();
        int fired = 0;
        QObject::connect(timer.get(), &Timer::timeout, timer.get(), [&] { ++fired; });
        EXPECT_FALSE(timer->isActive());
        timer->start(20ms, repeating);
        EXPECT_TRUE(timer->isActive());
        EXPECT_EQ(timer->interval(), 20ms);
        if (repeating) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return fired >= 3; }, 5000));
            timer->stop();
            EXPECT_FALSE(timer->isActive());
            const int stoppedAt = fired;
            // Five intervals long, so a timer that was still running would have fired again.
            QTest::qWait(100);
            EXPECT_EQ(fired, stoppedAt);
        } else {
            ASSERT_TRUE(QTest::qWaitFor([&] { return fired >= 1; }, 5000));
            QTest::qWait(100);
            EXPECT_EQ(fired, 1);
            EXPECT_FALSE(timer->isActive());
        }
    }
}

// How long until the timer falls due, as its event loop sees it.
std::chrono::milliseconds dueIn(const Timer &timer)
{
    const QTimer *loopTimer = timer.findChild<QTimer *>();
    // Gives -1 ms when there is no inner QTimer, which the check for a non-negative time in the
    // test turns into a failure.
    return loopTimer ? loopTimer->remainingTimeAsDuration() : -1ms;
}

// Timers of a minute or more fall due on whole seconds, so that two started
// a moment apart (the two managers' monitoring) wake the program together;
// shorter ones keep their own phase.
TEST(SystemClock, LongTimersFallDueOnWholeSecondsShortOnesWhereStarted)
{
    SystemClock clock;
    struct Case
    {
        std::chrono::milliseconds interval;
        bool together;
    };
    for (const Case &c : {Case{60s, true}, Case{600s, true}, Case{2s, false}, Case{59s, false}}) {
        SCOPED_TRACE(c.interval.count());
        std::unique_ptr<Timer> first = clock.createTimer();
        std::unique_ptr<Timer> second = clock.createTimer();
        first->start(c.interval, true);
        QTest::qWait(300);
        second->start(c.interval, true);
        // The starts are 300 ms apart, so timers that keep their own phase show a gap near 300.
        const auto gap = (dueIn(*second) - dueIn(*first)).count();
        ASSERT_GE(dueIn(*first).count(), 0);
        // Due on the same whole second, or on two whole seconds.
        const auto offWholeSecond = std::min(gap % 1000, 1000 - gap % 1000);
        if (c.together) {
            EXPECT_LE(offWholeSecond, 50) << gap << " ms apart";
        } else {
            EXPECT_NEAR(double(gap), 300.0, 100.0);
        }
        // The interval stays the one asked for, even where the due time was moved.
        EXPECT_EQ(second->interval(), c.interval);
    }
}

TEST(SystemClock, DelayedWorkRunsOnceAndDiesWithItsContext)
{
    SystemClock clock;
    QObject keeper;
    auto doomed = std::make_unique<QObject>();
    int kept = 0;
    int dropped = 0;
    clock.callLater(10ms, &keeper, [&] { ++kept; });
    clock.callLater(10ms, doomed.get(), [&] { ++dropped; });
    // Destroyed before the event loop has run, so its call is still pending and must be dropped
    // with it.
    doomed.reset();
    EXPECT_EQ(kept, 0) << "never at once";
    ASSERT_TRUE(QTest::qWaitFor([&] { return kept == 1; }, 5000));
    QTest::qWait(50);
    EXPECT_EQ(kept, 1);
    EXPECT_EQ(dropped, 0);
}

} // namespace
