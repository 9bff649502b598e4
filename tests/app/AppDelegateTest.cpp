/*
 * Pins when AppDelegate runs its automatic update checks and what it prints about them. Fakes
 * stand in for settings, console, clock, system events and the check itself, so that weeks pass
 * within a call. A test typically presets settings, launches and then moves time: advance() lets
 * due timers fire, while jump() followed by wake() plays a sleep in which they did not.
 * Expectations compare whole console lines, and the times of the checks as milliseconds since the
 * start, often one millisecond before the due time and again right at it.
 */
#include "app/AppDelegate.h"

#include "FakeAutomaticUpdateCheck.h"
#include "FakeClock.h"
#include "FakeConsole.h"
#include "FakeSettingsStore.h"
#include "FakeSystemEvents.h"

#include <gtest/gtest.h>

#include <QGuiApplication>

using namespace kestrune;
using namespace std::chrono_literals;

namespace {

// Both are held in milliseconds, so that count() can stand next to callOffsets(): kDay.count() is
// 86'400'000.
constexpr std::chrono::milliseconds kHour = 1h;
constexpr std::chrono::milliseconds kDay = 24h;

const QString kStartupKey = QStringLiteral("checkForUpdatesAtStartup");
const QString kIntervalKey = QStringLiteral("updateCheckInterval");

const QString kLaunched = QStringLiteral("🚀 App launched -> configure update scheduler");
const QString kReconfigure =
    QStringLiteral("⚙️ Update-related UserDefaults changed -> reconfigure update scheduler");
const QString kScheduling = QStringLiteral("🕒 Scheduling startup auto update check in 120 seconds");
const QString kStartupDisabled = QStringLiteral("⛔️ Startup update check disabled");
const QString kIntervalDisabled = QStringLiteral("⛔️ Interval update checks disabled (interval = never)");
const QString kStartupFired = QStringLiteral("⏱️ Startup auto update check fired (after 120s)");

// raw is the text as stored, resolved the interval used for it. The result is four lines, which
// tests pick out with mid(1, 4), behind the opening line.
QStringList configLines(const QString &flag, const QString &raw, const QString &resolved)
{
    return {QStringLiteral("🧭 UpdateScheduler config:"), QStringLiteral("   - checkForUpdatesAtStartup = ") + flag,
            QStringLiteral("   - updateCheckInterval(raw) = ") + raw,
            QStringLiteral("   - resolved interval        = ") + resolved};
}

// The tests pass the resolved interval as raw: a stored "fortnightly" is expected as 86400s
// (daily).
QString timerLine(qint64 seconds, const QString &raw)
{
    return QStringLiteral("✅ Interval timer scheduled every ") + QString::number(seconds) + QStringLiteral("s (") + raw
           + QStringLiteral(")");
}

QString intervalFired(const QString &raw)
{
    return QStringLiteral("🔁 Interval auto update check fired (") + raw + QStringLiteral(")");
}

class AppDelegateTest : public ::testing::Test
{
protected:
    void launch() { delegate.applicationDidFinishLaunching(); }
    // Milliseconds since the test began, for readable expectations.
    std::vector<qint64> callOffsets() const
    {
        std::vector<qint64> out;
        for (const QDateTime &t : updates.calls)
            out.push_back(start.msecsTo(t));
        return out;
    }

    // The order matters: updates needs the clock, start is read before time moves, and the
    // delegate comes last, so that it is destroyed while the objects it refers to still exist.
    test::FakeSettingsStore settings;
    test::FakeConsole console;
    test::FakeClock clock;
    test::FakeSystemEvents events;
    test::FakeAutomaticUpdateCheck updates{clock};
    QDateTime start = clock.now();
    AppDelegate delegate{settings, console, clock, updates, events};
};

TEST_F(AppDelegateTest, FirstLaunchChecksAfter120SecondsThenDaily)
{
    // Set to true first, so that the false below can only come from the launch.
    QGuiApplication::setQuitOnLastWindowClosed(true);
    launch();
    EXPECT_FALSE(QGuiApplication::quitOnLastWindowClosed()) << "closing the last window must not quit";

    QStringList expected{kLaunched};
    expected << configLines(QStringLiteral("true"), QStringLiteral("daily"), QStringLiteral("daily")) << kScheduling
             << timerLine(86400, QStringLiteral("daily"));
    EXPECT_EQ(console.lines, expected);

    console.clear();
    clock.advance(120s - 1ms);
    EXPECT_EQ(updates.count(), 0);
    clock.advance(1ms);
    EXPECT_EQ(console.lines, QStringList{kStartupFired});
    clock.advance(2 * kDay);
    // The clock stands at 48 h and 120 s. The daily checks came at 24 h and 48 h, counted from
    // launch and not from the start-up check.
    EXPECT_EQ(callOffsets(), (std::vector<qint64>{120'000, kDay.count(), 2 * kDay.count()}));
    EXPECT_EQ(console.lines, (QStringList{kStartupFired, intervalFired(QStringLiteral("daily")),
                                          intervalFired(QStringLiteral("daily"))}));
}

struct IntervalCase
{
    const char *raw;
    const char *resolved;
    qint64 seconds; // 0: no timer
};

TEST_F(AppDelegateTest, EachIntervalArmsItsPeriod)
{
    const IntervalCase cases[] = {
        {"6h", "6h", 21600},
        {"12h", "12h", 43200},
        {"daily", "daily", 86400},
        {"weekly", "weekly", 604800},
        {"never", "never", 0},
        // Unknown text: shown as stored, used as daily.
        {"fortnightly", "daily", 86400},
        {"Weekly", "daily", 86400},
    };
    // Each row gets its own fakes and delegate, so no setting or line carries over from the row
    // before; the fixture's delegate is never launched here.
    for (const IntervalCase &c : cases) {
        SCOPED_TRACE(c.raw);
        test::FakeSettingsStore store;
        test::FakeConsole out;
        test::FakeClock time;
        test::FakeSystemEvents sys;
        test::FakeAutomaticUpdateCheck checks{time};
        store.preset(kStartupKey, false);
        store.preset(kIntervalKey, QString::fromLatin1(c.raw));
        AppDelegate d(store, out, time, checks, sys);
        d.applicationDidFinishLaunching();

        QStringList expected{kLaunched};
        expected << configLines(QStringLiteral("false"), QString::fromLatin1(c.raw), QString::fromLatin1(c.resolved))
                 << kStartupDisabled;
        expected << (c.seconds ? timerLine(c.seconds, QString::fromLatin1(c.resolved)) : kIntervalDisabled);
        EXPECT_EQ(out.lines, expected);

        if (c.seconds == 0) {
            time.advance(30 * kDay);
            EXPECT_EQ(checks.count(), 0);
            // No active timer means that nothing was armed, which a count of zero alone would not
            // show.
            EXPECT_EQ(time.activeTimers(), 0);
            continue;
        }
        const std::chrono::milliseconds period(c.seconds * 1000);
        time.advance(period - 1ms);
        EXPECT_EQ(checks.count(), 0) << "no check before one full period";
        time.advance(1ms);
        EXPECT_EQ(checks.count(), 1);
        time.advance(period);
        EXPECT_EQ(checks.count(), 2);
        EXPECT_EQ(out.lines.last(), intervalFired(QString::fromLatin1(c.resolved)));
    }
}

TEST_F(AppDelegateTest, BothOffArmsNothing)
{
    settings.preset(kStartupKey, false);
    settings.preset(kIntervalKey, QStringLiteral("never"));
    launch();
    QStringList expected{kLaunched};
    expected << configLines(QStringLiteral("false"), QStringLiteral("never"), QStringLiteral("never"))
             << kStartupDisabled << kIntervalDisabled;
    EXPECT_EQ(console.lines, expected);
    clock.advance(60 * kDay);
    EXPECT_EQ(updates.count(), 0);
}

TEST_F(AppDelegateTest, StoredFlagsAreReadAsTheStoreGivesThem)
{
    // After a reload the settings file gives text back, not a flag.
    settings.preset(kStartupKey, QStringLiteral("false"));
    settings.preset(kIntervalKey, QStringLiteral("12h"));
    launch();
    EXPECT_EQ(console.lines.mid(1, 4),
              configLines(QStringLiteral("false"), QStringLiteral("12h"), QStringLiteral("12h")));
    // The stored text "false" has to end up as a real false here; taken as true for being
    // non-empty, it would arm the launch check.
    EXPECT_EQ(delegate.lastSchedulerConfig(), (AppDelegate::SchedulerConfig{false, QStringLiteral("12h")}));
}

TEST_F(AppDelegateTest, WritingTheSamePairOrAnotherKeyReconfiguresNothing)
{
    launch();
    console.clear();
    // The absent keys read as true and "daily": storing those is no change.
    settings.setString(kIntervalKey, QStringLiteral("daily"));
    settings.setBool(kStartupKey, true);
    // Close in name to kIntervalKey, yet not a key of the scheduler, so it must leave the schedule
    // alone.
    settings.setString(QStringLiteral("checkInterval"), QStringLiteral("5min"));
    settings.setString(QStringLiteral("app_language"), QStringLiteral("de"));
    EXPECT_TRUE(console.lines.isEmpty()) << console.lines.join(u'\n').toStdString();

    // The launch check keeps its time and the timer its period.
    clock.advance(kDay);
    EXPECT_EQ(callOffsets(), (std::vector<qint64>{120'000, kDay.count()}));
}

TEST_F(AppDelegateTest, AChangeWithinTheFirstMinutesPostponesTheLaunchCheck)
{
    launch();
    clock.advance(60s);
    console.clear();
    settings.setString(kIntervalKey, QStringLiteral("weekly"));

    QStringList expected{kReconfigure};
    expected << configLines(QStringLiteral("true"), QStringLiteral("weekly"), QStringLiteral("weekly")) << kScheduling
             << timerLine(604800, QStringLiteral("weekly"));
    EXPECT_EQ(console.lines, expected);

    // The change came at 60 s, so the launch check is now due at 180 s; this stops at 179.999 s,
    // well past the old 120 s.
    clock.advance(120s - 1ms);
    EXPECT_EQ(updates.count(), 0) << "the launch check at 120 s was cancelled";
    clock.advance(1ms);
    EXPECT_EQ(callOffsets(), std::vector<qint64>{180'000});
    // The timer starts a full period from the change, not from launch.
    clock.advance(std::chrono::milliseconds(604'800'000 - 120'000 - 1));
    // From 180 s the clock has moved to 1 ms before 60'000 + 604'800'000 ms, where the weekly
    // timer is due.
    EXPECT_EQ(updates.count(), 1);
    clock.advance(1ms);
    EXPECT_EQ(callOffsets(), (std::vector<qint64>{180'000, 60'000 + 604'800'000}));
}

TEST_F(AppDelegateTest, AChangeLongAfterLaunchRunsOneMoreCheck)
{
    launch();
    clock.advance(kHour);
    ASSERT_EQ(updates.count(), 1);
    settings.setBool(kStartupKey, true);
    EXPECT_EQ(updates.count(), 1);
    settings.setString(kIntervalKey, QStringLiteral("6h")); // a real change
    clock.advance(120s);
    // The launch check had already run, yet the change arms it anew, for 3'600'000 + 120'000 ms.
    // The 6 h timer is due only at 7 h.
    EXPECT_EQ(callOffsets(), (std::vector<qint64>{120'000, kHour.count() + 120'000}));
}

TEST_F(AppDelegateTest, AnUnknownIntervalChangedToDailyStillReconfigures)
{
    settings.preset(kIntervalKey, QStringLiteral("monthly"));
    launch();
    clock.advance(kHour);
    console.clear();
    // "monthly" was already used as daily. The stored text is what gets compared, so this still
    // counts as a change although the period stays the same.
    settings.setString(kIntervalKey, QStringLiteral("daily"));
    ASSERT_FALSE(console.lines.isEmpty());
    EXPECT_EQ(console.lines.first(), kReconfigure);
    EXPECT_EQ(console.lines.mid(1, 4),
              configLines(QStringLiteral("true"), QStringLiteral("daily"), QStringLiteral("daily")));
    clock.advance(120s);
    EXPECT_EQ(updates.count(), 2) << "the start-up check is armed again";
}

TEST_F(AppDelegateTest, TurningTheLaunchCheckOffCancelsIt)
{
    launch();
    settings.setBool(kStartupKey, false);
    EXPECT_TRUE(console.contains(kStartupDisabled));
    // One millisecond short of the daily check, which stays on, so a count of zero speaks for the
    // launch check alone.
    clock.advance(kDay - 1ms);
    EXPECT_EQ(updates.count(), 0);
}

TEST_F(AppDelegateTest, TerminationDisarmsAndStopsListening)
{
    launch();
    clock.advance(30s);
    // At 30 s the launch check and the daily timer are both still ahead, so both have to be
    // cancelled.
    delegate.applicationWillTerminate();
    EXPECT_EQ(clock.activeTimers(), 0);

    console.clear();
    settings.setString(kIntervalKey, QStringLiteral("6h"));
    events.wake();
    clock.advance(30 * kDay);
    EXPECT_EQ(updates.count(), 0);
    EXPECT_TRUE(console.lines.isEmpty());
    delegate.applicationWillTerminate(); // a second call is harmless
}

TEST_F(AppDelegateTest, ACheckThatFellDueDuringSleepRunsOnWake)
{
    launch();
    clock.advance(kHour);
    ASSERT_EQ(updates.count(), 1);

    // Asleep for two days: the event-loop timer stood still meanwhile.
    clock.jump(2 * kDay);
    // The clock now reads 49 h, so the checks of 24 h and 48 h were both missed; a single one
    // makes up for them.
    events.wake();
    EXPECT_EQ(updates.count(), 2) << "the missed daily check runs at wake, once";
    EXPECT_EQ(console.lines.last(), intervalFired(QStringLiteral("daily")));

    const QDateTime woke = clock.now();
    // Hence the next check is due at 73 h, and not at 72 h as it would be by the old rhythm.
    clock.advance(kDay - 1ms);
    EXPECT_EQ(updates.count(), 2);
    clock.advance(1ms);
    ASSERT_EQ(updates.count(), 3);
    EXPECT_EQ(woke.msecsTo(updates.calls.last()), kDay.count()) << "the next period counts from the wake check";
}

TEST_F(AppDelegateTest, ACheckStillAheadAfterSleepKeepsItsWallClockTime)
{
    launch();
    clock.advance(kHour);
    clock.jump(10 * kHour);
    // At wake it is 11 h. A timer left as it was would still have 23 h to run and fire at 34 h, so
    // it has to be set anew for the 13 h that remain.
    events.wake();
    EXPECT_EQ(updates.count(), 1) << "only the launch check so far";
    // Due 24 h after launch on the wall clock, i.e. 13 h after wake.
    clock.advance(13 * kHour - 1ms);
    EXPECT_EQ(updates.count(), 1);
    clock.advance(1ms);
    EXPECT_EQ(callOffsets(), (std::vector<qint64>{120'000, kDay.count()}));
}

TEST_F(AppDelegateTest, TheLaunchCheckMissedDuringSleepRunsOnWake)
{
    settings.preset(kIntervalKey, QStringLiteral("never"));
    launch();
    clock.advance(30s);
    clock.jump(kHour);
    events.wake();
    EXPECT_EQ(updates.count(), 1);
    EXPECT_EQ(console.lines.last(), kStartupFired);
    // The timer armed at launch had 90 s left when the sleep began and must not fire a second
    // check now.
    clock.advance(kDay);
    EXPECT_EQ(updates.count(), 1) << "it runs once";
}

TEST_F(AppDelegateTest, WakeBeforeLaunchFinishedDoesNothing)
{
    // launch() has not been called: building the delegate alone must arm nothing and print
    // nothing, even when a wake comes in.
    events.wake();
    clock.advance(kDay);
    EXPECT_EQ(updates.count(), 0);
    EXPECT_TRUE(console.lines.isEmpty());
}

} // namespace
