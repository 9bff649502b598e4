// Monitoring, system events, the change alert and snoozing, for both
// handler managers.

#include "HandlerManagerTestSupport.h"

#include "core/i18n/Localization.h"

#include <QRegularExpression>
#include <QSignalSpy>

#include <limits>

#include <gtest/gtest.h>

using namespace kestrune;
using namespace kestrune::test;
using namespace std::chrono_literals;

namespace {

// Drives a handler manager through fakes and checks when it records a change, raises an alert,
// stays snoozed or starts its timer. A test stores settings and picks a default, builds the
// manager, moves the default behind its back, then advances the fake clock or fires a wake or
// unlock event. Settings and the launch default must be in place before the manager is built,
// since the launch check depends on them. Alerts are queued, so the clock must advance by 0 ms
// before the presenter's list is read. The parameterized tests run once per twin, and the closing
// test puts both managers on one environment.
const QString kTargetId = QStringLiteral("target.desktop");
const QString kOtherId = QStringLiteral("other.desktop");

class MonitoringTest : public ::testing::TestWithParam<Twin>
{
protected:
    MonitoringTest()
    {
        // Both apps are installed before the test body runs, so a test can make either one the
        // default without further setup.
        env.install(kTargetId, QStringLiteral("Target"));
        env.install(kOtherId, QStringLiteral("Other"));
    }

    HandlerEntry target() const { return env.entry(kTargetId, QStringLiteral("Target")); }
    const Twin &twin() const { return GetParam(); }
    // A user protecting Target, whose default is the given one at launch.
    HandlerManager &launch(const QString &defaultId, CheckInterval interval = CheckInterval::TenMinutes)
    {
        // The stored target and interval come first, then the default, then the build, so the
        // launch check sees all three. Passing kOtherId therefore starts the manager with a
        // mismatch, and passing kTargetId starts it with nothing to report.
        env.settled(target(), interval);
        env.makeDefault(defaultId);
        return env.build();
    }
    // Lets queued alerts reach the presenter.
    void settle() { env.clock.advance(0ms); }
    // Counts log entries, which start at zero in each test. It is a separate measure from
    // changeCount(), which can start from a stored value.
    int recorded() const { return int(env.log.getAllLogs().size()); }

    ManagerEnv env{GetParam()};
};

TEST_P(MonitoringTest, AChangeBetweenChecksIsLoggedCountedReportedAndAlerted)
{
    HandlerManager &m = launch(kTargetId);
    // Target is both the protected handler and the current default, so the launch check has
    // nothing to alert about.
    settle();
    EXPECT_EQ(env.alerts.shown.size(), 0);
    ASSERT_EQ(env.clock.activeTimers(), 1);
    EXPECT_EQ(env.clock.timers().front()->interval(), 600s);

    // The default moves while no check is due. With a 600 s interval nothing may be noticed at 599
    // s, and the next second brings the tick that finds it.
    env.makeDefault(kOtherId);
    env.clock.advance(599s);
    EXPECT_EQ(recorded(), 0);
    env.clock.advance(1s);

    ASSERT_EQ(recorded(), 1);
    EXPECT_EQ(env.log.getAllLogs().first().message,
              twin().logMessage(QStringLiteral("Target"), QStringLiteral("Other")));
    EXPECT_EQ(m.changeCount(), 1);
    // The fake clock has not moved since the tick, so the time of the change must equal the
    // present time exactly.
    EXPECT_EQ(m.lastChange(), env.clock.now());
    const auto changed = env.analytics.named(twin().changedEvent());
    ASSERT_EQ(changed.size(), 1);
    // A change found by a check reports auto_fix as true, while one confirmed after a request
    // reports false. The flag tells the two sources of the same event apart.
    EXPECT_EQ(changed[0].properties.value(QStringLiteral("auto_fix")).toBool(), true);
    EXPECT_EQ(changed[0].properties.value(twin().fromProperty()).toString(), QStringLiteral("Target"));
    EXPECT_EQ(changed[0].properties.value(twin().toProperty()).toString(), QStringLiteral("Other"));
    // The alert_shown event is already there before settle() runs, so it marks the decision to
    // alert and not the presenter's receipt of the alert.
    const auto shown = env.analytics.named(QStringLiteral("alert_shown"));
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].properties.value(QStringLiteral("alert_type")).toString(), twin().changedEvent());

    settle();
    ASSERT_EQ(env.alerts.openCount(), 1);
    const AlertContent &a = env.alerts.pending();
    EXPECT_EQ(a.title, twin().alertTitle());
    EXPECT_EQ(a.message, twin().alertMessage(QStringLiteral("Other"), QStringLiteral("Target")));
    EXPECT_EQ(a.primaryButton, QStringLiteral("Change Back"));
    EXPECT_EQ(a.secondaryButton, QStringLiteral("Keep Other"));
}

// A stored count at the largest value plus one change went negative.
TEST_P(MonitoringTest, TheChangeCounterStopsAtItsLargestValue)
{
    constexpr qint64 kLargest = std::numeric_limits<qint64>::max();
    // Starting one below the largest value, the first change reaches it exactly and the second has
    // to leave it there. A plain increment would overflow a signed integer, which C++ leaves
    // undefined.
    env.settings.preset(twin().config().keys.changeCount.key, kLargest - 1);
    HandlerManager &m = launch(kTargetId);
    env.makeDefault(kOtherId);
    env.clock.advance(600s);
    EXPECT_EQ(m.changeCount(), kLargest);

    // Changing back records once more.
    settle();
    ASSERT_TRUE(env.alerts.answer(AlertChoice::Primary));
    // The request runs on another thread in real time, while its poll runs on the fake clock.
    // Advancing before the poll has started would spend the second with no timer there to use it.
    ASSERT_TRUE(env.waitForPollStart());
    env.clock.advance(1s);
    // The log still gains its second entry although the counter can no longer rise, so the two
    // numbers part here.
    EXPECT_EQ(recorded(), 2);
    EXPECT_EQ(m.changeCount(), kLargest);
}

TEST_P(MonitoringTest, AMismatchFoundAtLaunchAlertsWithoutRecording)
{
    // Recording needs two readings that differ. At launch there is only the first one, so Other in
    // place of Target is a mismatch worth an alert but not a change that was observed.
    HandlerManager &m = launch(kOtherId);
    settle();
    EXPECT_EQ(env.alerts.shown.size(), 1);
    EXPECT_EQ(recorded(), 0);
    EXPECT_EQ(m.changeCount(), 0);
    EXPECT_TRUE(env.analytics.named(twin().changedEvent()).isEmpty());
}

TEST_P(MonitoringTest, CheckRecordingRule)
{
    // previous default published before the check, default read now, target:
    // whether the check records and whether it alerts.
    struct Case
    {
        const char *what;
        std::optional<QString> previous;
        std::optional<QString> now;
        bool hasTarget;
        bool monitoring;
        bool records;
        bool alerts;
    };
    // An alert needs monitoring, a target and a present default that differs from it. A record
    // also needs a previous default that differs from the present one. "still away" reads Other
    // twice, so it alerts without recording, and "no previous" has nothing to compare with, so it
    // does the same. An absent default now causes neither.
    const QList<Case> cases = {
        {"matches", kTargetId, kTargetId, true, true, false, false},
        {"changed away", kTargetId, kOtherId, true, true, true, true},
        {"still away", kOtherId, kOtherId, true, true, false, true},
        {"no previous", std::nullopt, kOtherId, true, true, false, true},
        {"no default now", kTargetId, std::nullopt, true, true, false, false},
        {"no target", kTargetId, kOtherId, false, true, false, false},
        {"monitoring off", kTargetId, kOtherId, true, false, false, false},
    };
    for (const Case &c : cases) {
        // Each row gets its own environment, because the log, the counter and a snooze would
        // otherwise carry over into the next row.
        ManagerEnv e(GetParam());
        // Passing false leaves the app installed but handling nothing. Without it the "no
        // previous" row would not start without a default.
        e.install(kTargetId, QStringLiteral("Target"), false);
        e.install(kOtherId, QStringLiteral("Other"), false);
        e.settled(c.hasTarget ? std::optional<HandlerEntry>(target()) : std::nullopt, CheckInterval::OneMinute);
        // Stored after settled() so that the row's value is the last one written before the
        // manager is built.
        if (!c.monitoring)
            e.settings.preset(e.cfg.keys.monitoringEnabled.key, false);
        if (c.previous)
            e.makeDefault(*c.previous);
        HandlerManager &m = e.build();
        // Rows that start away from the target alert at launch. That alert has to be delivered and
        // closed, the snooze from closing it lifted, and the recorded events dropped. Otherwise
        // the open alert or the snooze would suppress the wake check, and the counts below would
        // include the launch.
        e.clock.advance(0ms);
        while (e.alerts.openCount() > 0)
            e.alerts.answer(AlertChoice::Secondary);
        m.resetSnooze();
        e.alerts.shown.clear();
        e.analytics.clear();

        // Each scheme is written directly so that a row can also end with no default at all.
        for (const QString &s : GetParam().schemes()) {
            if (c.now)
                e.registry.setDefault(s, *c.now);
            else
                e.registry.clearDefault(s);
        }
        // Wake checks whatever the monitoring switch says; the switch then
        // decides.
        e.events.wake();
        // Delivers the queued alert before the presenter's list is counted.
        e.clock.advance(0ms);
        EXPECT_EQ(e.log.getAllLogs().size(), c.records ? 1 : 0) << c.what;
        EXPECT_EQ(m.changeCount(), c.records ? 1 : 0) << c.what;
        EXPECT_EQ(e.alerts.shown.size(), c.alerts ? 1 : 0) << c.what;
        EXPECT_EQ(e.analytics.named(QStringLiteral("alert_shown")).size(), c.alerts ? 1 : 0) << c.what;
        // The checking line is expected in every row, also with monitoring off. The switch decides
        // what follows the reading, not whether it takes place.
        EXPECT_TRUE(e.console.contains(GetParam().checkingLine(QStringLiteral("wake")))) << c.what;
    }
}

TEST_P(MonitoringTest, KeepingSnoozesAndTheAlertReturnsAfterExpiryWithoutASecondRecord)
{
    HandlerManager &m = launch(kTargetId);
    env.makeDefault(kOtherId);
    env.clock.advance(600s);
    settle();
    ASSERT_EQ(env.alerts.openCount(), 1);
    ASSERT_EQ(recorded(), 1);

    // Drops the events of the tick, so that what is found below comes from the answer alone.
    env.analytics.clear();
    ASSERT_TRUE(env.alerts.answer(AlertChoice::Secondary));
    EXPECT_TRUE(m.isSnoozed());
    const auto action = env.analytics.named(QStringLiteral("alert_action"));
    ASSERT_EQ(action.size(), 1);
    EXPECT_EQ(action[0].properties.value(QStringLiteral("alert_type")).toString(), twin().changedEvent());
    EXPECT_EQ(action[0].properties.value(QStringLiteral("action")).toString(), QStringLiteral("keep"));
    const auto snooze = env.analytics.named(QStringLiteral("snooze_activated"));
    ASSERT_EQ(snooze.size(), 1);
    EXPECT_EQ(snooze[0].properties.value(QStringLiteral("type")).toString(), twin().analyticsType());
    EXPECT_EQ(snooze[0].properties.value(QStringLiteral("duration")).toString(), QStringLiteral("1hour"));

    // Ticks within the hour do not check; wake and unlock do not either.
    const int before = env.checks();
    // Fifty minutes cover five ten-minute ticks, all of them inside the one-hour snooze.
    env.clock.advance(50min);
    env.events.wake();
    env.events.unlockScreen();
    EXPECT_EQ(env.checks(), before);
    EXPECT_FALSE(env.console.contains(twin().checkingLine(QStringLiteral("wake"))));
    EXPECT_TRUE(m.isSnoozed());

    // The first tick after the hour clears the snooze and alerts again.
    env.clock.advance(20min);
    settle();
    EXPECT_FALSE(m.isSnoozed());
    EXPECT_EQ(env.alerts.shown.size(), 2);
    // The default was Other at the last check and still is, so the returning alert has no new
    // change to record.
    EXPECT_EQ(recorded(), 1);
    EXPECT_EQ(m.changeCount(), 1);
}

TEST_P(MonitoringTest, ClosingTheAlertCountsAsKeeping)
{
    HandlerManager &m = launch(kOtherId);
    settle();
    // Closing takes the same path as the secondary button: it starts a snooze and reports the
    // action as "keep". The launch mismatch is enough to get an alert to close.
    ASSERT_TRUE(env.alerts.answer(AlertChoice::Dismissed));
    EXPECT_TRUE(m.isSnoozed());
    EXPECT_EQ(env.analytics.named(QStringLiteral("alert_action")).first().properties.value(QStringLiteral("action")),
              QStringLiteral("keep"));
}

TEST_P(MonitoringTest, ChangingBackSetsTheTargetAndCountsTheChangeTwice)
{
    HandlerManager &m = launch(kTargetId);
    env.makeDefault(kOtherId);
    env.clock.advance(600s);
    settle();
    ASSERT_EQ(m.changeCount(), 1);

    // The primary button starts a request for the target. The changing flag rises at once and no
    // snooze begins, but the change is counted only when the poll confirms it.
    ASSERT_TRUE(env.alerts.answer(AlertChoice::Primary));
    EXPECT_EQ(env.analytics.named(QStringLiteral("alert_action")).first().properties.value(QStringLiteral("action")),
              QStringLiteral("fix"));
    EXPECT_TRUE(m.isChanging());
    EXPECT_FALSE(m.isSnoozed());
    ASSERT_TRUE(env.waitForPollStart());
    env.clock.advance(1s);
    EXPECT_FALSE(m.isChanging());
    // One for Target to Other, found by the tick, and one for Other to Target, confirmed by the
    // poll.
    EXPECT_EQ(m.changeCount(), 2);
    const auto changes = env.analytics.named(twin().changedEvent());
    ASSERT_EQ(changes.size(), 2);
    EXPECT_EQ(changes[1].properties.value(QStringLiteral("auto_fix")).toBool(), false);
    EXPECT_EQ(changes[1].properties.value(twin().fromProperty()).toString(), QStringLiteral("Other"));
    EXPECT_EQ(changes[1].properties.value(twin().toProperty()).toString(), QStringLiteral("Target"));
    // The newest log entry comes first, so after two records this is the change back and not the
    // one that raised the alert.
    EXPECT_EQ(env.log.getAllLogs().first().message,
              twin().logMessage(QStringLiteral("Other"), QStringLiteral("Target")));
    // The default is held per scheme, so each one the twin covers has to point at the target, not
    // just the first.
    for (const QString &s : twin().schemes())
        EXPECT_EQ(env.registry.defaultForScheme(s)->bundleIdentifier, kTargetId);
}

TEST_P(MonitoringTest, OneAlertAtATimeAndTheTimerWaitsWhileItIsOpen)
{
    HandlerManager &m = launch(kOtherId, CheckInterval::OneMinute);
    settle();
    ASSERT_EQ(env.alerts.openCount(), 1);

    // Timer ticks while the alert is open do not check.
    const int before = env.checks();
    // Five one-minute ticks fall due in this span, and none may read the default while the alert
    // waits for its answer.
    env.clock.advance(5min);
    EXPECT_EQ(env.checks(), before);

    // An event check still keeps the state current, but raises no second
    // alert, also when it records a further change.
    env.install(QStringLiteral("third.desktop"), QStringLiteral("Third"));
    env.makeDefault(QStringLiteral("third.desktop"));
    env.events.unlockScreen();
    settle();
    EXPECT_EQ(m.currentDefault()->bundleIdentifier, QStringLiteral("third.desktop"));
    // Other to Third counts as a change although neither is the target, because the previous and
    // present defaults differ.
    EXPECT_EQ(m.changeCount(), 1);
    EXPECT_EQ(env.alerts.shown.size(), 1);
    // A suppressed alert is not reported either, so the event count matches the alerts that
    // reached the user.
    EXPECT_EQ(env.analytics.named(QStringLiteral("alert_shown")).size(), 1);

    // The confirmation poll runs while the alert is open.
    m.setDefault(target());
    ASSERT_TRUE(env.waitForPollStart());
    env.clock.advance(1s);
    EXPECT_TRUE(env.console.contains(twin().matchLine()));

    // Once answered, the timer checks again.
    env.alerts.answer(AlertChoice::Secondary);
    m.resetSnooze();
    env.makeDefault(kOtherId);
    const int afterAnswer = env.checks();
    env.clock.advance(1min);
    settle();
    EXPECT_GT(env.checks(), afterAnswer);
    EXPECT_EQ(env.alerts.shown.size(), 2);
}

TEST_P(MonitoringTest, SnoozeLastsItsDurationAndEndsExactlyAtItsEnd)
{
    struct Case
    {
        SnoozeDuration duration;
        QTime at;
        qint64 seconds;
    };
    // The seconds are the distance from the start to the end of the snooze. "Today" ends at
    // 23:59:59, so from 22:00 it lasts two hours less one second, 7200 - 1 = 7199.
    const QList<Case> cases = {
        {SnoozeDuration::FifteenMinutes, QTime(10, 0), 900}, {SnoozeDuration::ThirtyMinutes, QTime(10, 0), 1800},
        {SnoozeDuration::OneHour, QTime(10, 0), 3600},       {SnoozeDuration::FourHours, QTime(10, 0), 14400},
        {SnoozeDuration::Today, QTime(22, 0), 7199},
    };
    for (const Case &c : cases) {
        ManagerEnv e(GetParam());
        e.install(kTargetId, QStringLiteral("Target"));
        e.install(kOtherId, QStringLiteral("Other"));
        e.clock.setNow(QDateTime(QDate(2026, 3, 14), c.at));
        // With no interval there is no tick to check or to clear the snooze, which leaves the wake
        // event as the only probe.
        e.settled(target(), CheckInterval::None);
        e.settings.preset(e.cfg.keys.snoozeDuration.key, toRawValue(c.duration));
        e.makeDefault(kOtherId);
        HandlerManager &m = e.build();
        m.snoozeMonitoring();
        EXPECT_EQ(
            e.analytics.named(QStringLiteral("snooze_activated")).first().properties.value(QStringLiteral("duration")),
            toRawValue(c.duration));

        // The first wake comes one second before the end and must be ignored, the second exactly
        // at the end and must check. For fifteen minutes these are 899 s and 900 s. Moving by
        // jump() changes the time without running timers.
        e.clock.jump(std::chrono::seconds(c.seconds - 1));
        e.events.wake();
        EXPECT_FALSE(e.console.contains(GetParam().checkingLine(QStringLiteral("wake"))))
            << toRawValue(c.duration).toStdString();
        e.clock.jump(1s);
        e.events.wake();
        EXPECT_TRUE(e.console.contains(GetParam().checkingLine(QStringLiteral("wake"))))
            << toRawValue(c.duration).toStdString();
        // Without a monitoring tick the flag stays until reset.
        EXPECT_TRUE(m.isSnoozed());
        m.resetSnooze();
        EXPECT_FALSE(m.isSnoozed());
    }
}

TEST_P(MonitoringTest, ResetSnoozeChecksNothingAndReportsNothing)
{
    HandlerManager &m = launch(kTargetId);
    m.snoozeMonitoring();
    env.analytics.clear();
    env.console.clear();
    const int before = env.checks();
    // Attached after the snooze has begun, so the one signal counted is the one from the reset.
    QSignalSpy snoozed(&m, &HandlerManager::isSnoozedChanged);
    m.resetSnooze();
    EXPECT_FALSE(m.isSnoozed());
    EXPECT_EQ(snoozed.count(), 1);
    EXPECT_EQ(env.checks(), before);
    EXPECT_TRUE(env.analytics.events.isEmpty());
    EXPECT_TRUE(env.console.lines.isEmpty());
    // The reset itself reads nothing, but the next event checks again, which shows that the snooze
    // is really lifted.
    env.events.wake();
    EXPECT_TRUE(env.console.contains(twin().checkingLine(QStringLiteral("wake"))));
}

TEST_P(MonitoringTest, IntervalNoneMakesNoTimerAndNoCheckAtStartButEventsStillCheck)
{
    // Other is the default from the start, so a launch check would have alerted. The empty list
    // below shows that the None interval leaves out that check along with the timer.
    HandlerManager &m = launch(kOtherId, CheckInterval::None);
    settle();
    EXPECT_EQ(env.clock.activeTimers(), 0);
    EXPECT_TRUE(env.alerts.shown.isEmpty());
    // Protection does not depend on a running timer: with monitoring on and a target stored, the
    // manager still counts as protected.
    EXPECT_TRUE(m.isProtected());

    env.events.unlockScreen();
    settle();
    EXPECT_TRUE(env.console.contains(twin().checkingLine(QStringLiteral("unlock"))));
    EXPECT_EQ(env.alerts.shown.size(), 1);
}

TEST_P(MonitoringTest, EventChecksFollowTheirSettingsAtTheMomentTheyArrive)
{
    HandlerManager &m = launch(kTargetId);
    // The switches are changed after the manager was built, so they take effect only if they are
    // consulted when an event arrives.
    m.setCheckOnWake(false);
    m.setCheckOnUnlock(false);
    const int before = env.checks();
    env.events.wake();
    env.events.unlockScreen();
    EXPECT_EQ(env.checks(), before);

    m.setCheckOnUnlock(true);
    env.events.unlockScreen();
    // One event causes exactly one check, and the two events ignored earlier are not made up.
    EXPECT_EQ(env.checks(), before + 1);
    EXPECT_TRUE(env.console.contains(twin().checkingLine(QStringLiteral("unlock"))));

    // Monitoring off: the event re-reads the default but never alerts.
    m.setMonitoringEnabled(false);
    m.setCheckOnWake(true);
    env.makeDefault(kOtherId);
    env.events.wake();
    settle();
    EXPECT_TRUE(env.console.contains(twin().checkingLine(QStringLiteral("wake"))));
    EXPECT_EQ(m.currentDefault()->bundleIdentifier, kOtherId);
    EXPECT_TRUE(env.alerts.shown.isEmpty());
    EXPECT_EQ(env.clock.activeTimers(), 0);
}

TEST_P(MonitoringTest, SwitchingOnOrChangingTheIntervalChecksAtOnceEvenWhenSnoozed)
{
    HandlerManager &m = launch(kOtherId);
    settle();
    env.alerts.answer(AlertChoice::Secondary);
    ASSERT_TRUE(m.isSnoozed());

    // Monitoring is already on, yet setting it again checks at once and alerts through the snooze.
    // A setter that returned early for an unchanged value would break this.
    m.setMonitoringEnabled(true);
    settle();
    EXPECT_EQ(env.alerts.shown.size(), 2);
    // The alert has to be closed before the next step, since an open one would suppress the alert
    // expected there. The new snooze does not matter, because the interval setter ignores it too.
    env.alerts.answer(AlertChoice::Secondary);

    m.setCheckInterval(CheckInterval::FiveMinutes);
    settle();
    EXPECT_EQ(env.alerts.shown.size(), 3);
    ASSERT_EQ(env.clock.activeTimers(), 1);
    // The clock may still list timers that were stopped by the restart, so only the active one is
    // measured. Its 300 s are the new five minutes.
    for (FakeTimer *t : env.clock.timers()) {
        if (t->isActive()) {
            EXPECT_EQ(t->interval(), 300s);
        }
    }
    env.alerts.answer(AlertChoice::Secondary);

    // With monitoring off a new interval restarts nothing.
    m.setMonitoringEnabled(false);
    // Switching off stops the timer at once. The interval set afterwards must neither start one
    // nor read the default.
    EXPECT_EQ(env.clock.activeTimers(), 0);
    const int before = env.checks();
    m.setCheckInterval(CheckInterval::OneMinute);
    EXPECT_EQ(env.clock.activeTimers(), 0);
    EXPECT_EQ(env.checks(), before);
}

TEST_P(MonitoringTest, SettersStoreThenReportThenReactThenNotify)
{
    HandlerManager &m = launch(kOtherId);
    settle();
    // Closes the launch alert, because the setters below can raise their own only while none is
    // open.
    ASSERT_TRUE(env.alerts.answer(AlertChoice::Secondary));

    struct Case
    {
        QString key;
        QString event;
        std::function<void()> assign;
    };
    const QList<Case> cases = {
        {env.cfg.keys.monitoringEnabled.key, QStringLiteral("monitoring_toggled"),
         [&] { m.setMonitoringEnabled(true); }},
        {env.cfg.keys.checkInterval.key, QStringLiteral("settings_changed"),
         [&] { m.setCheckInterval(CheckInterval::FiveMinutes); }},
    };
    for (const Case &c : cases) {
        env.analytics.clear();
        // Both connections end with this object at the close of each round, so no later signal
        // reaches lambdas that refer to this round's variables.
        QObject observer;
        // The empty state means the key was never stored. An empty list means it was stored before
        // anything had been reported, which is what the test requires.
        std::optional<QStringList> reportedAtStore;
        QList<QStringList> reportedAtNotice;
        QObject::connect(&env.settings, &SettingsStore::changed, &observer, [&](const QString &key) {
            if (key == c.key)
                reportedAtStore = env.analytics.names();
        });
        QObject::connect(&m, &HandlerManager::changed, &observer,
                         [&] { reportedAtNotice.append(env.analytics.names()); });
        c.assign();
        ASSERT_TRUE(reportedAtStore.has_value()) << c.event.toStdString();
        EXPECT_TRUE(reportedAtStore->isEmpty()) << c.event.toStdString() << ": stored after reporting";
        // The reaction (a check that alerts at once) comes before the last notice.
        ASSERT_FALSE(reportedAtNotice.isEmpty());
        // The last notice must already see both events in this order, so observers are told only
        // after the setter has reported and its check has reacted.
        EXPECT_EQ(reportedAtNotice.last(), (QStringList{c.event, QStringLiteral("alert_shown")}))
            << c.event.toStdString();
        settle();
        ASSERT_TRUE(env.alerts.answer(AlertChoice::Secondary));
    }
}

TEST_P(MonitoringTest, LoginCheckComesTwoSecondsAfterStartAndIgnoresASnooze)
{
    struct Case
    {
        bool launchedAtLogin;
        bool checkOnLogin;
        bool expected;
    };
    // The login check needs both the launch at login and the setting. The other two rows each take
    // one of them away.
    for (const Case &c : {Case{true, true, true}, Case{false, true, false}, Case{true, false, false}}) {
        ManagerEnv e(GetParam());
        e.install(kTargetId, QStringLiteral("Target"));
        e.install(kOtherId, QStringLiteral("Other"));
        e.launchedAtLogin = c.launchedAtLogin;
        e.settled(target(), CheckInterval::TenMinutes);
        e.settings.preset(e.cfg.keys.checkOnLogin.key, c.checkOnLogin);
        e.makeDefault(kOtherId);
        HandlerManager &m = e.build();
        // The line is written during construction, when the check is scheduled, and not when it
        // runs two seconds later.
        EXPECT_EQ(e.console.contains(GetParam().loginLine()), c.expected);
        // The immediate check of monitoring alerts; keeping snoozes.
        e.clock.advance(0ms);
        ASSERT_EQ(e.alerts.shown.size(), 1);
        e.alerts.answer(AlertChoice::Secondary);
        ASSERT_TRUE(m.isSnoozed());

        // The clock has stood still since the build, so 1999 ms plus 1 ms lands exactly on two
        // seconds. The snooze from the answer is still running, so a second alert can come only
        // from a check that ignores it.
        e.clock.advance(1999ms);
        EXPECT_EQ(e.alerts.shown.size(), 1);
        e.clock.advance(1ms);
        e.clock.advance(0ms);
        EXPECT_EQ(e.alerts.shown.size(), c.expected ? 2 : 1) << c.launchedAtLogin << ' ' << c.checkOnLogin;
    }
}

TEST_P(MonitoringTest, ConstructionOrderOfTheLines)
{
    // No settings are stored here, so the manager takes this as a first launch and writes the line
    // looked for below.
    env.launchedAtLogin = true;
    env.build();
    const QStringList &l = env.console.lines;
    const qsizetype first = l.indexOf(twin().firstLaunchLine());
    // The prefix is escaped so that its characters are taken literally, and the digits stand for
    // whatever total is printed. The list search needs the pattern to match the whole line.
    const qsizetype total = l.indexOf(QRegularExpression(QRegularExpression::escape(twin().totalPrefix()) + "\\d+"));
    const qsizetype login = l.indexOf(twin().loginLine());
    // A missing line gives index -1, which would pass the order comparison below, so each index is
    // checked first.
    ASSERT_GE(first, 0);
    ASSERT_GE(total, 0);
    ASSERT_GE(login, 0);
    EXPECT_LT(first, total);
    EXPECT_LT(total, login);
}

TEST_P(MonitoringTest, AfterSleepAnOverdueTickIsMadeUpOnWake)
{
    HandlerManager &m = launch(kTargetId, CheckInterval::Daily);
    // With the wake check switched off, the check seen after the jump can only be the overdue
    // daily tick.
    m.setCheckOnWake(false);
    env.makeDefault(kOtherId);
    // The machine sleeps through the day; its timers do not run.
    env.clock.jump(25h);
    env.events.wake();
    settle();
    EXPECT_EQ(m.changeCount(), 1);
    EXPECT_EQ(env.alerts.shown.size(), 1);
    // And the next tick is a full day from now.
    env.alerts.answer(AlertChoice::Primary);
    ASSERT_TRUE(env.waitForPollStart());
    env.clock.advance(1s);
    const int before = env.checks();
    // Wake came 25 h after the start. On the old beat the next tick would fall at 48 h, 23 h after
    // the wake, and this advance would reach it. Counted from the wake it is 24 h away, so nothing
    // may be read yet.
    env.clock.advance(23h);
    EXPECT_EQ(env.checks(), before);
}

TEST_P(MonitoringTest, DestructionStopsTimersAndForgetsEventsAndTheLoginCheck)
{
    env.launchedAtLogin = true;
    // Nothing is settled after the launch, so a queued alert, the monitoring timer and the login
    // check are all pending when the manager is destroyed.
    launch(kOtherId);
    ASSERT_GT(env.clock.activeTimers(), 0);
    env.manager.reset();
    EXPECT_EQ(env.clock.activeTimers(), 0);
    env.events.wake();
    // An hour is long enough for the login check at two seconds and for several ten-minute ticks,
    // had any of them survived.
    env.clock.advance(1h);
    EXPECT_TRUE(env.alerts.shown.isEmpty());
}

TEST_P(MonitoringTest, AnAnswerAfterTheManagerIsGoneIsIgnored)
{
    launch(kOtherId);
    settle();
    ASSERT_EQ(env.alerts.openCount(), 1);
    env.manager.reset();
    env.analytics.clear();
    // The presenter still holds the alert and accepts the answer, but nothing acts on it. With a
    // live manager this choice would report a fix and start a request.
    EXPECT_TRUE(env.alerts.answer(AlertChoice::Primary));
    EXPECT_TRUE(env.analytics.events.isEmpty());
}

TEST_P(MonitoringTest, NamesInTheAlertAreFilledInOnePass)
{
    // The name itself contains placeholders. If the names were filled in one after the other, the
    // second pass would find the "%@" inside this one and put "Target" there.
    env.install(QStringLiteral("odd.desktop"), QStringLiteral("100%@ %lld"));
    launch(QStringLiteral("odd.desktop"));
    settle();
    ASSERT_EQ(env.alerts.openCount(), 1);
    EXPECT_EQ(env.alerts.pending().message,
              twin().alertMessage(QStringLiteral("100%@ %lld"), QStringLiteral("Target")));
    EXPECT_EQ(env.alerts.pending().secondaryButton, QStringLiteral("Keep 100%@ %lld"));
}

// The twin's name becomes the suffix of each test name, so it must be unique and use only
// characters that GoogleTest accepts.
INSTANTIATE_TEST_SUITE_P(BothManagers, MonitoringTest, ::testing::Values(browserTwin(), emailTwin()),
                         [](const auto &info) { return info.param.name; });

TEST(HandlerManagerTwins, OneWakeChecksEachManagerAndTheirStateStaysApart)
{
    // The environment is made from the browser twin, so settled() stores that manager's settings
    // only. The email manager has other keys, and these are stored one by one below.
    ManagerEnv env(browserTwin());
    const HandlerManagerConfig emailCfg = EmailClientManager::configuration();
    env.registry.install(InstalledApplication{kTargetId, QStringLiteral("Target"), QString(), std::nullopt},
                         {QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("mailto")});
    env.registry.install(InstalledApplication{kOtherId, QStringLiteral("Other"), QString(), std::nullopt},
                         {QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("mailto")});
    const HandlerEntry target = env.entry(kTargetId, QStringLiteral("Target"));
    env.settled(target, CheckInterval::None);
    env.settings.preset(emailCfg.keys.hasLaunchedBefore.key, true);
    env.settings.preset(emailCfg.keys.monitoringEnabled.key, true);
    env.settings.preset(emailCfg.keys.checkInterval.key, QStringLiteral("none"));
    env.settings.preset(emailCfg.keys.checkOnWake.key, true);
    env.settings.preset(emailCfg.keys.target.key, emailCfg.encodeRecord(target));
    // Both managers take their dependencies from one environment, so they share the registry, the
    // settings and the events. Only their keys and schemes keep them apart.
    BrowserManager browser(env.deps());
    EmailClientManager email(env.deps());

    // Only the web schemes move, so the same wake finds a change for the browser manager and none
    // for the email manager.
    env.registry.setDefault(QStringLiteral("http"), kOtherId);
    env.registry.setDefault(QStringLiteral("https"), kOtherId);
    env.events.wake();
    env.clock.advance(0ms);
    EXPECT_EQ(browser.changeCount(), 1);
    EXPECT_EQ(email.changeCount(), 0);
    EXPECT_EQ(env.alerts.shown.size(), 1);
    EXPECT_TRUE(env.console.contains(QStringLiteral("🔍 Checking after wake")));
    EXPECT_TRUE(env.console.contains(QStringLiteral("🔍 Email: Checking after wake")));

    // Each manager has its own alert and its own snooze.
    env.registry.setDefault(QStringLiteral("mailto"), kOtherId);
    // The browser manager checks again as well, but its default has not changed since and its
    // alert is still open. Only the email manager adds a record and an alert.
    env.events.wake();
    env.clock.advance(0ms);
    EXPECT_EQ(email.changeCount(), 1);
    EXPECT_EQ(env.alerts.openCount(), 2);
    // The answer goes to the alert raised first, the browser's, so only that manager is snoozed
    // while the other's alert stays open.
    env.alerts.answer(AlertChoice::Secondary);
    EXPECT_TRUE(browser.isSnoozed());
    EXPECT_FALSE(email.isSnoozed());
}

} // namespace
