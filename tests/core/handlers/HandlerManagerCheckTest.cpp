// What one check of the default records, announces and asks, for both
// handler managers: the default it compares with, the order of a record, the
// open alert that follows the default, and the snooze's last moment.

#include "HandlerManagerTestSupport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace kestrune;
using namespace kestrune::test;
using namespace std::chrono_literals;

namespace {

const QString kTargetId = QStringLiteral("target.desktop");
const QString kOtherId = QStringLiteral("other.desktop");
// All three ids are installed by desktop(). The unannounced case below uses "gone.desktop"
// instead, which is not among them, to get a default that has no entry.
const QString kThirdId = QStringLiteral("third.desktop");

HandlerEntry targetEntry(const ManagerEnv &e)
{
    return e.entry(kTargetId, QStringLiteral("Target"));
}

// A desktop with three applications; the user protects Target.
std::unique_ptr<ManagerEnv> desktop(const Twin &twin)
{
    // Callers keep the returned pointer for the whole test, since the HandlerManager reference
    // they get from launch() comes out of this environment.
    auto e = std::make_unique<ManagerEnv>(twin);
    e->install(kTargetId, QStringLiteral("Target"));
    e->install(kOtherId, QStringLiteral("Other"));
    e->install(kThirdId, QStringLiteral("Third"));
    return e;
}

// The user's choice, the interval and the system's default are all in place before build(). So
// defaultId decides the start: with Target nothing is wrong yet, while with Other the manager
// finds a mismatch without any event being sent.
HandlerManager &launch(ManagerEnv &e, const QString &defaultId, CheckInterval interval = CheckInterval::TenMinutes)
{
    e.settled(targetEntry(e), interval);
    e.makeDefault(defaultId);
    return e.build();
}

// Lets queued alerts reach the presenter.
void settle(ManagerEnv &e)
{
    // An advance of zero runs what is already due without moving the time, so no monitoring tick
    // or poll read is added and a snooze keeps its full length.
    e.clock.advance(0ms);
}

// An event check, which no open alert holds back.
void checkNow(ManagerEnv &e)
{
    e.events.unlockScreen();
    settle(e);
}

// Each test body runs once per twin. Expected texts, event names and schemes come from twin(), so
// a test must not spell out wording that differs between the two managers.
class CheckTest : public ::testing::TestWithParam<Twin>
{
protected:
    const Twin &twin() const { return GetParam(); }
};

// The record's "from" side has to come from the last default that was recorded, not from
// currentDefault(). Other reads can move currentDefault() first, and a check comparing with it
// would then see no difference and lose the change.
TEST_P(CheckTest, AChangeFirstSeenByRefreshOrAConfirmationReadIsStillRecorded)
{
    struct Case
    {
        const char *what;
        QString atLaunch;
        // Runs between launch and the check. An ASSERT inside one of these lambdas leaves only the
        // lambda, so after a failure there the rest of the case still runs.
        std::function<void(ManagerEnv &, HandlerManager &)> before;
        // What the last record says after the check, if anything; then the
        // total count.
        std::optional<std::pair<QString, QString>> recorded;
        // Expected auto_fix value of the newest event: true when a check found the change away
        // from Target, false when the confirmation of a set recorded it. It is not compared when
        // nothing is recorded.
        bool autoFix;
        int count;
    };
    const QList<Case> cases = {
        {"plain check", kTargetId, [](ManagerEnv &e, HandlerManager &) { e.makeDefault(kOtherId); },
         std::pair{QStringLiteral("Target"), QStringLiteral("Other")}, true, 1},
        {"nothing changed", kTargetId, [](ManagerEnv &, HandlerManager &) {}, std::nullopt, false, 0},
        {"refresh, then check", kTargetId,
         [](ManagerEnv &e, HandlerManager &m) {
             e.makeDefault(kOtherId);
             // After this read currentDefault() is already Other although nothing has been
             // recorded. The following check must still write Target to Other.
             m.refresh();
             ASSERT_EQ(m.currentDefault()->bundleIdentifier, kOtherId);
         },
         std::pair{QStringLiteral("Target"), QStringLiteral("Other")}, true, 1},
        {"set now refused, its reads see the change, then check", kTargetId,
         [](ManagerEnv &e, HandlerManager &m) {
             e.makeDefault(kOtherId);
             // With the set refused, Other stays the default, so the poll's reads never match
             // Target. They do publish Other as the current default, which is the state this case
             // needs.
             e.registry.setStatus(RegistryStatus{5, QStringLiteral("refused")});
             m.setDefault(targetEntry(e));
             ASSERT_TRUE(e.waitForPollStart());
             e.clock.advance(1s);
             ASSERT_EQ(m.currentDefault()->bundleIdentifier, kOtherId);
             // Ends the change that is still waiting for its match, so the check that follows runs
             // with no change in progress.
             m.cancelChange();
         },
         std::pair{QStringLiteral("Target"), QStringLiteral("Other")}, true, 1},
        {"set now confirmed, changed away after the match, then check", kOtherId,
         [](ManagerEnv &e, HandlerManager &m) {
             // Two records are expected: the poll writes Other to Target at the match, then the
             // check writes Target to Other. Only the second is compared below, as the newest one.
             m.setDefault(targetEntry(e));
             ASSERT_TRUE(e.waitForPollStart());
             e.clock.advance(1s);
             ASSERT_FALSE(m.isChanging());
             ASSERT_EQ(m.changeCount(), 1); // the poll's own record
             e.makeDefault(kOtherId);
         },
         std::pair{QStringLiteral("Target"), QStringLiteral("Other")}, true, 2},
        {"set now confirmed, then check", kOtherId,
         [](ManagerEnv &e, HandlerManager &m) {
             // The confirmation already recorded Other to Target, so the check finds the default
             // it last recorded and the count stays at 1.
             m.setDefault(targetEntry(e));
             ASSERT_TRUE(e.waitForPollStart());
             e.clock.advance(1s);
             ASSERT_FALSE(m.isChanging());
         },
         std::pair{QStringLiteral("Other"), QStringLiteral("Target")}, false, 1},
    };
    // A new environment per case keeps counts, log and events from carrying over into the next
    // one.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const auto owned = desktop(GetParam());
        ManagerEnv &e = *owned;
        // Only events check, so the case decides when.
        HandlerManager &m = launch(e, c.atLaunch, CheckInterval::None);
        c.before(e, m);
        checkNow(e);

        EXPECT_EQ(m.changeCount(), c.count);
        const QList<ChangeLogEntry> logs = e.log.getAllLogs();
        ASSERT_EQ(logs.size(), c.count);
        // Events are kept oldest first, the opposite of the log, which is why the newest record is
        // last() here and first() there.
        const auto changes = e.analytics.named(twin().changedEvent());
        ASSERT_EQ(changes.size(), c.count);
        if (c.recorded) {
            // Newest first.
            EXPECT_EQ(logs.first().message, twin().logMessage(c.recorded->first, c.recorded->second));
            EXPECT_EQ(changes.last().properties.value(twin().fromProperty()).toString(), c.recorded->first);
            EXPECT_EQ(changes.last().properties.value(twin().toProperty()).toString(), c.recorded->second);
            EXPECT_EQ(changes.last().properties.value(QStringLiteral("auto_fix")).toBool(), c.autoFix);
        }
        // A second check of the same default records nothing more.
        checkNow(e);
        EXPECT_EQ(m.changeCount(), c.count);
    }
}

TEST_P(CheckTest, ARecordIsLoggedThenReportedThenCounted)
{
    const auto owned = desktop(GetParam());
    ManagerEnv &env = *owned;
    // The check's record (the change away) and the confirmation's (the
    // change back), each in the same order.
    HandlerManager &m = launch(env, kTargetId, CheckInterval::None);
    QStringList steps;
    QObject observer;
    // Each settings write is used as a probe that notes how many events were reported by then. The
    // log at 0 and the count at 1 prove that the report falls between the two. The observer is
    // declared after the list it fills, so the connection ends before that list is destroyed.
    QObject::connect(&env.settings, &SettingsStore::changed, &observer, [&](const QString &key) {
        const QString reported = QString::number(env.analytics.named(twin().changedEvent()).size());
        if (key == LogManager::logsKey())
            steps.append(QStringLiteral("log, reported ") + reported);
        else if (key == env.cfg.keys.changeCount.key)
            steps.append(QStringLiteral("count, reported ") + reported);
        else if (key == env.cfg.keys.lastChange.key)
            steps.append(QStringLiteral("time, count ") + QString::number(m.changeCount()));
    });

    env.makeDefault(kOtherId);
    checkNow(env);
    EXPECT_EQ(steps, (QStringList{QStringLiteral("log, reported 0"), QStringLiteral("count, reported 1"),
                                  QStringLiteral("time, count 1")}));

    // The event count is not reset with the steps, so the second record runs from 1 to 2 reported
    // instead of from 0 to 1.
    steps.clear();
    ASSERT_TRUE(env.alerts.answer(AlertChoice::Primary));
    // The poll has to be running before the clock moves, otherwise the advance would pass with no
    // read due and no confirmation.
    ASSERT_TRUE(env.waitForPollStart());
    env.clock.advance(1s);
    EXPECT_EQ(steps, (QStringList{QStringLiteral("log, reported 1"), QStringLiteral("count, reported 2"),
                                  QStringLiteral("time, count 2")}));
}

// Each record was three rewrites of the settings file, the last two after
// the log line: one save now, with everything in it before the line.
TEST_P(CheckTest, ARecordIsOneSaveThatIsOnDiskBeforeItsLogLine)
{
    const auto owned = desktop(GetParam());
    ManagerEnv &env = *owned;
    HandlerManager &m = launch(env, kTargetId, CheckInterval::None);
    // What the saved settings held at the moment a log line was printed. The save count is a
    // running total for the environment, so it is compared with a number taken beforehand.
    struct AtLine
    {
        int saves = 0;
        int entries = 0;
        qint64 count = 0;
        bool dated = false;
    };
    QList<AtLine> atLines;
    env.console.onLine = [&](const QString &line) {
        if (!line.startsWith(QStringLiteral("📝 Log: ")))
            return;
        // The saved values are copied into a fresh store and read through a new LogManager, so the
        // entries, count and date come from what was saved and not from values still held in
        // memory.
        const QMap<QString, QVariant> &saved = env.settings.saved();
        FakeSettingsStore onDisk;
        for (auto it = saved.cbegin(); it != saved.cend(); ++it)
            onDisk.preset(it.key(), it.value());
        atLines.append({env.settings.saveCount(), int(LogManager(onDisk, env.console, env.clock).getAllLogs().size()),
                        onDisk.get(env.cfg.keys.changeCount), onDisk.get(env.cfg.keys.lastChange).has_value()});
    };

    // Launch may have saved settings of its own, so only the difference from here counts.
    const int before = env.settings.saveCount();
    env.makeDefault(kOtherId);
    checkNow(env);
    ASSERT_EQ(atLines.size(), 1);
    EXPECT_EQ(atLines[0].saves, before + 1);
    EXPECT_EQ(atLines[0].entries, 1);
    EXPECT_EQ(atLines[0].count, 1);
    EXPECT_TRUE(atLines[0].dated);
    // Checked again once everything has run: the total was before + 1 at the line and must still
    // be that now.
    EXPECT_EQ(env.settings.saveCount(), before + 1) << "nothing saved after the line";

    // The confirmation's record of the change back, the same way.
    ASSERT_TRUE(env.alerts.answer(AlertChoice::Primary));
    ASSERT_TRUE(env.waitForPollStart());
    // Taken after the poll has started, so saves made by answering the alert or starting the set
    // are not counted as part of the record.
    const int beforeBack = env.settings.saveCount();
    env.clock.advance(1s);
    ASSERT_EQ(atLines.size(), 2);
    EXPECT_EQ(atLines[1].saves, beforeBack + 1);
    EXPECT_EQ(atLines[1].entries, 2);
    EXPECT_EQ(atLines[1].count, 2);
    EXPECT_EQ(m.changeCount(), 2);
    EXPECT_EQ(env.settings.saveCount(), beforeBack + 1);
}

TEST_P(CheckTest, AMonitoringTickExactlyAtTheSnoozeEndChecks)
{
    const auto owned = desktop(GetParam());
    ManagerEnv &env = *owned;
    // Every minute from 10:00; keeping at 10:00 snoozes until 11:00, the
    // moment of the 60th tick.
    HandlerManager &m = launch(env, kOtherId, CheckInterval::OneMinute);
    settle(env);
    ASSERT_EQ(env.alerts.shown.size(), 1);
    // Keeping the other default starts the snooze. The clock has not moved since launch, so it
    // starts at exactly 10:00.
    ASSERT_TRUE(env.alerts.answer(AlertChoice::Secondary));
    ASSERT_TRUE(m.isSnoozed());

    const int before = env.checks();
    // The ticks from 10:01 to 10:59 all fall inside the snooze and must not check.
    env.clock.advance(59min);
    EXPECT_EQ(env.checks(), before) << "a tick before the end checked";
    EXPECT_TRUE(m.isSnoozed());

    // The tick and the end of the snooze fall on the same instant. The end itself is no longer
    // snoozed; if it were, this tick would be skipped and the next check would come a minute
    // later.
    env.clock.advance(1min);
    EXPECT_EQ(env.clock.now(), QDateTime(QDate(2026, 3, 14), QTime(11, 0)));
    EXPECT_EQ(env.checks(), before + 1);
    EXPECT_FALSE(m.isSnoozed());
    // The check has only queued the second alert, so it must be delivered before it can be
    // counted.
    settle(env);
    EXPECT_EQ(env.alerts.shown.size(), 2);
}

// Records and the alert use different starting points. Going Target, Other, Third, the second
// record says Other to Third, while the alert still asks about Third against the user's choice,
// Target.
TEST_P(CheckTest, TheOpenAlertFollowsTheDefaultAndItsAnswerIsAboutThatOne)
{
    struct Case
    {
        const char *what;
        bool onScreenFirst; // the alert is up before the next check
        AlertChoice answer;
    };
    const QList<Case> cases = {
        {"open, kept", true, AlertChoice::Secondary},
        {"open, changed back", true, AlertChoice::Primary},
        {"still queued", false, AlertChoice::Secondary},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const auto owned = desktop(GetParam());
        ManagerEnv &e = *owned;
        HandlerManager &m = launch(e, kTargetId, CheckInterval::None);

        e.makeDefault(kOtherId);
        // Sent without settle() so that the alert can stay queued. In the "still queued" case the
        // next check then changes its content before it is ever shown.
        e.events.unlockScreen();
        if (c.onScreenFirst) {
            settle(e);
            ASSERT_EQ(e.alerts.openCount(), 1);
            EXPECT_EQ(e.alerts.pending().secondaryButton, QStringLiteral("Keep Other"));
        }

        // Yet another default while the question is open.
        e.makeDefault(kThirdId);
        e.events.wake();
        settle(e);
        EXPECT_EQ(m.changeCount(), 2);
        EXPECT_EQ(e.log.getAllLogs().first().message,
                  twin().logMessage(QStringLiteral("Other"), QStringLiteral("Third")));
        // Still one alert, now about Third.
        ASSERT_EQ(e.alerts.shown.size(), 1);
        EXPECT_EQ(e.analytics.named(QStringLiteral("alert_shown")).size(), 1);
        ASSERT_EQ(e.alerts.openCount(), 1);
        const AlertContent &a = e.alerts.pending();
        EXPECT_EQ(a.title, twin().alertTitle());
        EXPECT_EQ(a.message, twin().alertMessage(QStringLiteral("Third"), QStringLiteral("Target")));
        EXPECT_EQ(a.primaryButton, QStringLiteral("Change Back"));
        EXPECT_EQ(a.secondaryButton, QStringLiteral("Keep Third"));
        // An alert on screen has to be updated in place. One still queued first appears with Third
        // already in it, so no update is sent.
        EXPECT_EQ(e.alerts.updated.size(), c.onScreenFirst ? 1 : 0);

        // The same default read again changes nothing on screen.
        e.events.wake();
        settle(e);
        EXPECT_EQ(e.alerts.updated.size(), c.onScreenFirst ? 1 : 0);

        ASSERT_TRUE(e.alerts.answer(c.answer));
        if (c.answer == AlertChoice::Primary) {
            ASSERT_TRUE(e.waitForPollStart());
            e.clock.advance(1s);
            // Changing back must reach each scheme the twin handles, and the record names Third as
            // the default that was replaced, not Other.
            for (const QString &s : twin().schemes())
                EXPECT_EQ(e.registry.defaultForScheme(s)->bundleIdentifier, kTargetId);
            EXPECT_EQ(e.log.getAllLogs().first().message,
                      twin().logMessage(QStringLiteral("Third"), QStringLiteral("Target")));
        } else {
            EXPECT_TRUE(m.isSnoozed());
            // Keeping leaves the default alone: the answer applies to Third, the one named on the
            // button.
            EXPECT_EQ(m.currentDefault()->bundleIdentifier, kThirdId);
        }
    }
}

TEST_P(CheckTest, AReadAnnouncesTheDefaultOnlyWhenItIsAnotherValue)
{
    struct Case
    {
        const char *what;
        std::function<void(ManagerEnv &)> makeDefault;
    };
    const QList<Case> cases = {
        {"installed default",
         [](ManagerEnv &e) {
             for (const QString &s : e.twin.schemes())
                 e.registry.setDefault(s, kOtherId);
         }},
        {"default without an entry",
         [](ManagerEnv &e) {
             // The default is only an id here, with no installed application behind it. Reading it
             // repeatedly must still give equal values, or each read would count as a new default.
             for (const QString &s : e.twin.schemes())
                 e.registry.setDefaultWithoutEntry(s, QStringLiteral("gone.desktop"));
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const auto owned = desktop(GetParam());
        ManagerEnv &e = *owned;
        HandlerManager &m = launch(e, kTargetId, CheckInterval::OneMinute);
        // The spies are attached after launch, so signals sent while the manager was being built
        // are not counted.
        QSignalSpy current(&m, &HandlerManager::currentDefaultChanged);
        QSignalSpy changed(&m, &HandlerManager::changed);

        // Ticks that read the same default are silent.
        const int before = e.checks();
        e.clock.advance(3min);
        EXPECT_EQ(e.checks(), before + 3);
        EXPECT_EQ(current.count(), 0);
        EXPECT_EQ(changed.count(), 0);

        // A new default is announced once, however often it is read again;
        // the alert holds the ticks back, so events read it.
        c.makeDefault(e);
        e.clock.advance(1min);
        EXPECT_EQ(current.count(), 1);
        // This signal covers more than the default, so its exact number is left open. What matters
        // is that it does not grow during the repeated reads below.
        EXPECT_GE(changed.count(), 1);
        const std::optional<HandlerEntry> first = m.currentDefault();
        const int changedAfterFirst = changed.count();
        for (int i = 0; i < 3; ++i)
            e.events.wake();
        settle(e);
        EXPECT_EQ(current.count(), 1);
        EXPECT_EQ(m.currentDefault(), first) << "the same default read again is a new value";
        // The alert is up; nothing else the views show changed.
        EXPECT_EQ(changed.count(), changedAfterFirst);
    }
}

TEST_P(CheckTest, ConfirmationReadsOfTheOldDefaultAreSilentUntilTheMatch)
{
    const auto owned = desktop(GetParam());
    ManagerEnv &env = *owned;
    HandlerManager &m = launch(env, kOtherId, CheckInterval::None);
    // Each tick reads twice: the set shows at the third tick.
    env.registry.setReadsBeforeEffect(4);
    m.setDefault(targetEntry(env));
    ASSERT_TRUE(env.waitForPollStart());
    QSignalSpy current(&m, &HandlerManager::currentDefaultChanged);
    env.clock.advance(2s);
    EXPECT_EQ(current.count(), 0);
    // Runs to five seconds in all, past the match at the third, so a repeated announcement after
    // it would show up in the count.
    env.clock.advance(3s);
    EXPECT_FALSE(m.isChanging());
    EXPECT_EQ(current.count(), 1);
    EXPECT_EQ(m.currentDefault()->bundleIdentifier, kTargetId);
}

// The twin's name becomes part of the test name, so it has to be unique and made of characters
// GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(BothManagers, CheckTest, ::testing::Values(browserTwin(), emailTwin()),
                         [](const auto &info) { return info.param.name; });

} // namespace
