/*
 * Runs a FakeClock through one advance of three seconds, with timers and delayed calls whose due
 * times interleave, then checks the order, the time each one saw, and what is still pending.
 */
#include "FakeClock.h"

#include <QObject>

#include <gtest/gtest.h>

#include <memory>

using namespace kestrune::test;
using std::chrono::milliseconds;

TEST(FakeClock, FiresTimersAndDelayedWorkInTimeOrder)
{
    FakeClock clock;
    const QDateTime t0 = clock.now();
    QStringList fired;
    // Stamps each entry with the clock's own time, so "tick@1000" shows that now() stood at the
    // due time during the callback, not at the end of the advance.
    const auto note = [&](const QString &what) {
        fired.append(what + QLatin1Char('@') + QString::number(t0.msecsTo(clock.now())));
    };

    QObject context;
    // Destroyed before the advance, so the call bound to it, due at 700, must not run.
    auto dying = std::make_unique<QObject>();
    auto repeating = clock.createTimer();
    QObject::connect(repeating.get(), &kestrune::Timer::timeout, [&] { note(QStringLiteral("tick")); });
    auto once = clock.createTimer();
    QObject::connect(once.get(), &kestrune::Timer::timeout, [&] { note(QStringLiteral("once")); });

    repeating->start(milliseconds(1000), true);
    once->start(milliseconds(1500), false);
    clock.callLater(milliseconds(2500), &context, [&] { note(QStringLiteral("later")); });
    clock.callLater(milliseconds(500), nullptr, [&] { note(QStringLiteral("free")); });
    clock.callLater(milliseconds(700), dying.get(), [&] { note(QStringLiteral("dead")); });
    // Work queued by work runs in the same advance when it falls due.
    clock.callLater(milliseconds(200), &context,
                    [&] { clock.callLater(milliseconds(100), &context, [&] { note(QStringLiteral("nested")); }); });
    dying.reset();

    clock.advance(milliseconds(3000));

    // "nested" is due at 200 + 100 = 300, ahead of calls queued before it. The tick at 3000 falls
    // exactly on the end of the advance and still counts.
    EXPECT_EQ(fired, (QStringList{"nested@300", "free@500", "tick@1000", "once@1500", "tick@2000", "later@2500",
                                  "tick@3000"}));
    EXPECT_EQ(clock.now(), t0.addMSecs(3000));
    // The call whose context died must not linger here either.
    EXPECT_EQ(clock.pendingCalls(), 0);
    EXPECT_FALSE(once->isActive());
    EXPECT_TRUE(repeating->isActive());
    EXPECT_EQ(clock.activeTimers(), 1);

    repeating->stop();
    fired.clear();
    clock.advance(milliseconds(5000));
    EXPECT_TRUE(fired.isEmpty());
}
