// Setting a default and confirming it by polling, for both handler managers.

#include "HandlerManagerTestSupport.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QThread>

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

using namespace kestrune;
using namespace kestrune::test;
using namespace std::chrono_literals;

namespace {

// Follows a request for a new default from the call to its end. The registry is asked on another
// thread, then a poll on the fake clock reads the default once a second until it matches, sixty
// reads have passed, or the request is cancelled or replaced. Because the two halves run on
// different clocks, a test has to wait for the poll to start before it advances time. A handler
// that is not installed, or a request the registry marks as refused, ends without a poll.
const QString kOldId = QStringLiteral("old.desktop");
const QString kTargetId = QStringLiteral("target.desktop");

class SetDefaultTest : public ::testing::TestWithParam<Twin>
{
protected:
    SetDefaultTest()
    {
        env.settings.preset(env.cfg.keys.hasLaunchedBefore.key, true); // monitoring off: only the poll reads
        env.install(kOldId, QStringLiteral("Old"));
        env.install(kTargetId, QStringLiteral("Target"));
        // Old is the default at the start, so a confirmed request for Target is a real change with
        // a known origin.
        env.makeDefault(kOldId);
    }

    HandlerManager &build()
    {
        // Drops what construction wrote, so that tests can address the request's own console lines
        // by position, starting from 0.
        HandlerManager &m = env.build();
        env.console.clear();
        env.analytics.clear();
        return m;
    }
    HandlerEntry target() const { return env.entry(kTargetId, QStringLiteral("Target")); }
    // A request for the target that the registry refuses, so that its poll
    // runs on until the test ends it.
    HandlerManager &requestRefused()
    {
        // A status code other than 0 does not end the request by itself: the poll still runs and
        // waits for the default to change. Only a status whose refused flag is set stops it early.
        env.registry.setStatus(RegistryStatus{5, QStringLiteral("refused")});
        HandlerManager &m = build();
        m.setDefault(target());
        return m;
    }
    int ticks() const { return int(env.console.startingWith(twin().tickPrefix()).size()); }
    const Twin &twin() const { return GetParam(); }

    ManagerEnv env{GetParam()};
};

TEST_P(SetDefaultTest, RequestsEverySchemeOffTheMainThreadAndConfirmsTheChange)
{
    HandlerManager &m = build();
    QList<bool> flagSeen;
    // Collects each value at the moment of the signal, so that an extra or missing switch of the
    // flag would show in the list.
    QObject::connect(&m, &HandlerManager::isChangingChanged, &m, [&] { flagSeen.append(m.isChanging()); });

    m.setDefault(target());
    // The flag and the first two lines are there as soon as the call returns, before the registry
    // has answered.
    EXPECT_TRUE(m.isChanging());
    EXPECT_EQ(env.console.lines.mid(0, 2),
              (QStringList{twin().requestLine(QStringLiteral("Target")), twin().flagLine()}));
    ASSERT_TRUE(env.waitForPollStart());

    const QList<FakeHandlerRegistry::SetCall> calls = env.registry.setCalls();
    ASSERT_EQ(calls.size(), twin().schemes().size());
    for (qsizetype i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i].scheme, twin().schemes()[i]);
        EXPECT_EQ(calls[i].bundleIdentifier, kTargetId);
        // A registry call may take long, so it must not run on the thread that called
        // setDefault().
        EXPECT_NE(calls[i].thread, QThread::currentThreadId());
    }
    EXPECT_EQ(env.console.lines.mid(2), (QStringList{twin().statusLine(0), twin().pollStartLine()}));

    // The first read comes a full second after the poll starts, not at its start.
    env.clock.advance(999ms);
    EXPECT_EQ(ticks(), 0);
    env.clock.advance(1ms);
    // The request has written four lines so far, two from the call and two on the registry's
    // answer, so the lines of the first read begin at index 4.
    EXPECT_EQ(
        env.console.lines.mid(4),
        (QStringList{twin().tickLine(1, kTargetId, kTargetId), twin().matchLine(),
                     QStringLiteral("📝 Log: ") + twin().logMessage(QStringLiteral("Old"), QStringLiteral("Target")),
                     twin().setToLine(QStringLiteral("Target"))}));
    const auto changed = env.analytics.named(twin().changedEvent());
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed[0].properties.value(twin().fromProperty()).toString(), QStringLiteral("Old"));
    EXPECT_EQ(changed[0].properties.value(twin().toProperty()).toString(), QStringLiteral("Target"));
    EXPECT_EQ(changed[0].properties.value(QStringLiteral("auto_fix")).toBool(), false);
    EXPECT_EQ(m.changeCount(), 1);
    EXPECT_EQ(m.lastChange(), env.clock.now());
    EXPECT_EQ(env.log.getAllLogs().size(), 1);
    EXPECT_FALSE(m.isChanging());
    EXPECT_FALSE(m.changeTimedOut());
    EXPECT_EQ(flagSeen, (QList<bool>{true, false}));
    ASSERT_TRUE(m.currentDefault().has_value());
    EXPECT_EQ(m.currentDefault()->bundleIdentifier, kTargetId);

    // Five more seconds bring no further read, so a match really ends the poll.
    env.clock.advance(5s);
    EXPECT_EQ(ticks(), 1);
}

TEST_P(SetDefaultTest, ConfirmingTheCurrentDefaultRecordsNothing)
{
    // Target is the default already when the request is made. The first read matches, but there is
    // no difference between before and after that could be recorded.
    env.makeDefault(kTargetId);
    HandlerManager &m = build();
    m.setDefault(target());
    ASSERT_TRUE(env.waitForPollStart());
    env.clock.advance(1s);
    EXPECT_TRUE(env.console.contains(twin().matchLine()));
    EXPECT_FALSE(m.isChanging());
    EXPECT_EQ(m.changeCount(), 0);
    EXPECT_TRUE(env.log.getAllLogs().isEmpty());
    EXPECT_TRUE(env.analytics.named(twin().changedEvent()).isEmpty());
}

TEST_P(SetDefaultTest, NoDefaultWhenThePollStartedRecordsNothing)
{
    // The fixture's environment has Old as its default, so a separate one is needed to start with
    // none. A match then ends the request, but without a former handler there is no change to log.
    ManagerEnv e(GetParam());
    e.settings.preset(e.cfg.keys.hasLaunchedBefore.key, true);
    e.install(kTargetId, QStringLiteral("Target"), false); // handles nothing yet
    HandlerManager &m = e.build();
    ASSERT_FALSE(m.currentDefault().has_value());
    m.setDefault(target());
    ASSERT_TRUE(e.waitForPollStart());
    e.clock.advance(1s);
    EXPECT_TRUE(e.console.contains(twin().matchLine()));
    EXPECT_EQ(m.changeCount(), 0);
    EXPECT_TRUE(e.log.getAllLogs().isEmpty());
}

TEST_P(SetDefaultTest, RunsOutAfterSixtyReadsAndSaysSo)
{
    // The line break is removed and not replaced, which is why the text is expected as "refusedby
    // policy". The message cannot spread over several console lines.
    env.registry.setStatus(RegistryStatus{5, QStringLiteral("refused\nby policy")});
    HandlerManager &m = build();
    QSignalSpy timedOut(&m, &HandlerManager::changeTimedOutChanged);
    m.setDefault(target());
    ASSERT_TRUE(env.waitForPollStart());
    EXPECT_TRUE(env.console.contains(twin().statusLine(5)));
    // The registry's message follows on a line of its own, sanitized.
    const qsizetype status = env.console.lines.indexOf(twin().statusLine(5));
    ASSERT_GE(status, 0);
    EXPECT_TRUE(env.console.lines.value(status + 1).endsWith(QStringLiteral("refusedby policy")));

    // One read a second makes 59 after 59 s, and the request is still open. The sixtieth read is
    // the last one and ends it.
    env.clock.advance(59s);
    EXPECT_EQ(ticks(), 59);
    EXPECT_TRUE(m.isChanging());
    EXPECT_TRUE(env.console.contains(twin().tickLine(59, kOldId, kTargetId)));
    env.clock.advance(1s);
    EXPECT_EQ(ticks(), 60);
    // The timeout says which change did not take hold.
    const qsizetype timeout = env.console.lines.indexOf(twin().timeoutLine());
    ASSERT_GE(timeout, 0);
    EXPECT_EQ(env.console.lines.value(timeout + 1), twin().timeoutDetailLine(QStringLiteral("Target")));
    EXPECT_FALSE(m.isChanging());
    EXPECT_TRUE(m.changeTimedOut());
    EXPECT_EQ(m.failedRequestId(), kTargetId);
    EXPECT_EQ(timedOut.count(), 1);
    EXPECT_EQ(m.changeCount(), 0);
    // Neither further reads nor a second timeout may follow once the limit is reached.
    env.clock.advance(10s);
    EXPECT_EQ(ticks(), 60);

    // The next request starts afresh.
    m.setDefault(target());
    EXPECT_FALSE(m.changeTimedOut());
}

TEST_P(SetDefaultTest, AMatchOnTheSixtiethReadIsAMatch)
{
    HandlerManager &m = requestRefused();
    ASSERT_TRUE(env.waitForPollStart());
    // At 59.5 s the fifty-ninth read has failed and the sixtieth is half a second away. The
    // default changes in between, so the last read has to be compared before the limit is applied.
    env.clock.advance(59500ms);
    env.makeDefault(kTargetId);
    env.clock.advance(500ms);
    EXPECT_TRUE(env.console.contains(twin().tickLine(60, kTargetId, kTargetId)));
    EXPECT_TRUE(env.console.contains(twin().matchLine()));
    EXPECT_FALSE(env.console.contains(twin().timeoutLine()));
    EXPECT_EQ(m.changeCount(), 1);
    EXPECT_FALSE(m.changeTimedOut());
}

TEST_P(SetDefaultTest, NoHandlerReadsAsNoneAndLetterCaseMatters)
{
    ManagerEnv e(GetParam());
    e.settings.preset(e.cfg.keys.hasLaunchedBefore.key, true);
    e.install(QStringLiteral("Target.desktop"), QStringLiteral("Target"), false);
    e.registry.setStatus(RegistryStatus{5, QStringLiteral("refused")});
    HandlerManager &m = e.build();
    m.setDefault(e.entry(QStringLiteral("Target.desktop"), QStringLiteral("Target")));
    ASSERT_TRUE(e.waitForPollStart());
    e.clock.advance(1s);
    EXPECT_TRUE(e.console.contains(twin().tickLine(1, QStringLiteral("none"), QStringLiteral("Target.desktop"))));

    // Installing this app also makes it the default, so the second read sees "target.desktop". It
    // differs from the requested identifier only in its first letter, and the poll must go on.
    e.install(QStringLiteral("target.desktop"), QStringLiteral("target"));
    e.clock.advance(1s);
    EXPECT_TRUE(e.console.contains(twin().tickLine(2, kTargetId, QStringLiteral("Target.desktop"))));
    EXPECT_FALSE(e.console.contains(twin().matchLine()));
    EXPECT_TRUE(m.isChanging());
}

TEST_P(SetDefaultTest, CancelStopsThePollAndUndoesNothing)
{
    HandlerManager &m = requestRefused();
    ASSERT_TRUE(env.waitForPollStart());
    env.clock.advance(2s);
    m.cancelChange();
    EXPECT_TRUE(env.console.contains(twin().cancelLine()));
    EXPECT_FALSE(m.isChanging());
    EXPECT_EQ(env.clock.activeTimers(), 0);
    // Longer than the sixty seconds a poll may last, so a poll that had survived would have shown
    // more reads and a timeout line.
    env.clock.advance(70s);
    EXPECT_EQ(ticks(), 2);
    EXPECT_FALSE(env.console.contains(twin().timeoutLine()));
    EXPECT_FALSE(m.changeTimedOut());
    // One call per scheme, all from the request itself: cancelling does not ask the registry to
    // restore the former default.
    EXPECT_EQ(env.registry.setCalls().size(), twin().schemes().size());
}

TEST_P(SetDefaultTest, CancelWhileTheRegistryIsBusyStillPollsQuietly)
{
    std::mutex mutex;
    std::condition_variable cv;
    bool release = false;
    // Holds the registry call until the test lets it go, so the cancel is certain to come before
    // the poll starts. The predicate covers the case where release is set before the wait begins.
    env.registry.setOnSet([&](const QString &, const QString &) {
        std::unique_lock lock(mutex);
        cv.wait(lock, [&] { return release; });
    });
    HandlerManager &m = build();
    m.setDefault(target());
    m.cancelChange();
    // The flag falls at once, although the registry call is still blocked on the other thread.
    EXPECT_FALSE(m.isChanging());
    {
        std::lock_guard lock(mutex);
        release = true;
    }
    cv.notify_all();
    ASSERT_TRUE(env.waitForPollStart());
    env.clock.advance(1s);
    // The poll of a cancelled request still records what it sees.
    EXPECT_TRUE(env.console.contains(twin().matchLine()));
    EXPECT_EQ(m.changeCount(), 1);
    EXPECT_FALSE(m.isChanging());
}

TEST_P(SetDefaultTest, ACancelledRequestThatRunsOutIsNoFailure)
{
    HandlerManager &m = requestRefused();
    // The registry's answer has not been handled on this thread yet, so there is no poll to stop.
    // It still starts and runs its sixty reads, but the timeout is only written to the console and
    // not published as a failure.
    m.cancelChange();
    ASSERT_TRUE(env.waitForPollStart());
    env.clock.advance(60s);
    EXPECT_TRUE(env.console.contains(twin().timeoutLine()));
    EXPECT_FALSE(m.changeTimedOut());
}

TEST_P(SetDefaultTest, ATargetThatIsNotInstalledIsNeverSetAndFailsAtOnce)
{
    HandlerManager &m = build();
    QSignalSpy changing(&m, &HandlerManager::isChangingChanged);
    m.setDefault(env.entry(QStringLiteral("missing.desktop"), QStringLiteral("Missing")));
    // Refused before any wait: no flag, no poll, the failure published.
    EXPECT_TRUE(m.changeTimedOut());
    EXPECT_EQ(m.failedRequestId(), QStringLiteral("missing.desktop"));
    EXPECT_FALSE(m.isChanging());
    // The flag must not even rise for a moment, since observers would see a change begin that was
    // never attempted.
    EXPECT_EQ(changing.count(), 0);
    EXPECT_EQ(env.clock.activeTimers(), 0);
    EXPECT_FALSE(env.console.contains(twin().pollStartLine()));
    EXPECT_TRUE(env.registry.setCalls().isEmpty());
    EXPECT_FALSE(env.console.contains(twin().statusLine(0)));
    EXPECT_EQ(m.currentDefault()->bundleIdentifier, kOldId);

    // A request for an installed one clears it again.
    m.setDefault(target());
    EXPECT_FALSE(m.changeTimedOut());
    EXPECT_TRUE(m.failedRequestId().isEmpty());
    EXPECT_TRUE(m.isChanging());
    ASSERT_TRUE(env.waitForPollStart());
}

TEST_P(SetDefaultTest, ARefusedRequestNamesTheHandlerItWasFor)
{
    RegistryStatus refused{1, QStringLiteral("cannot read")};
    // This flag makes the request end with the registry's own message as the reason, where a plain
    // error code would leave the poll to run out.
    refused.refused = true;
    env.registry.setStatus(refused);
    HandlerManager &m = build();
    m.setDefault(target());
    // The refusal comes back from another thread and no poll follows, so the test waits for the
    // flag to fall and does not advance the clock.
    ASSERT_TRUE(waitUntil([&] { return !m.isChanging(); }));
    EXPECT_EQ(m.changeFailure(), QStringLiteral("cannot read"));
    EXPECT_EQ(m.failedRequestId(), kTargetId);
    EXPECT_FALSE(m.changeTimedOut());

    // A request for a missing one fails in its own way and clears the reason.
    m.setDefault(env.entry(QStringLiteral("missing.desktop"), QStringLiteral("Missing")));
    // The two kinds of failure exclude each other: the reason is emptied when the timeout state is
    // set, and the identifier moves on to the new request.
    EXPECT_TRUE(m.changeFailure().isEmpty());
    EXPECT_TRUE(m.changeTimedOut());
    EXPECT_EQ(m.failedRequestId(), QStringLiteral("missing.desktop"));
}

TEST_P(SetDefaultTest, ANotInstalledRequestEndsTheOneStillPolling)
{
    HandlerManager &m = requestRefused();
    ASSERT_TRUE(env.waitForPollStart());
    ASSERT_TRUE(m.isChanging());
    // The failing request replaces the running one and takes its timer with it. The clock had not
    // moved before, so the count of reads stays at 0 for the whole minute.
    m.setDefault(env.entry(QStringLiteral("missing.desktop"), QStringLiteral("Missing")));
    EXPECT_FALSE(m.isChanging());
    EXPECT_TRUE(m.changeTimedOut());
    EXPECT_EQ(env.clock.activeTimers(), 0);
    env.clock.advance(60s);
    EXPECT_EQ(ticks(), 0);
}

TEST_P(SetDefaultTest, ANewRequestReplacesTheRunningPoll)
{
    HandlerManager &m = requestRefused();
    ASSERT_TRUE(env.waitForPollStart(1));
    env.clock.advance(3s);
    m.setDefault(target());
    // Waits for the second start, as the first one has already been counted and would let the test
    // go on too early.
    ASSERT_TRUE(env.waitForPollStart(2));
    EXPECT_EQ(env.clock.activeTimers(), 1);
    env.clock.advance(1s);
    // Three reads from the first poll and one from the second. The numbering restarts, so the line
    // for read 1 appears twice.
    EXPECT_EQ(ticks(), 4);
    EXPECT_EQ(env.console.lines.count(twin().tickLine(1, kOldId, kTargetId)), 2);
    // This completes the second poll's sixty reads, 3 + 60 = 63 in all. The replaced poll never
    // reaches a limit of its own, so there is one timeout line.
    env.clock.advance(59s);
    EXPECT_EQ(env.console.lines.count(twin().timeoutLine()), 1);
    EXPECT_EQ(ticks(), 63);
}

TEST_P(SetDefaultTest, DestroyingTheManagerWaitsForTheRegistryAndDropsTheFollowUp)
{
    // Written on the registry's thread and read on this one, so it has to be atomic.
    std::atomic<bool> finished{false};
    env.registry.setOnSet([&](const QString &, const QString &) {
        // The delay makes it likely that the manager is destroyed while the call is still running.
        // Its destructor has to wait, as the call also uses variables of this test.
        QThread::msleep(50);
        finished = true;
    });
    HandlerManager &m = build();
    m.setDefault(target());
    env.manager.reset();
    EXPECT_TRUE(finished.load());
    // Gives a follow-up that was already queued its chance to run. It must not start a poll for a
    // manager that no longer exists.
    QCoreApplication::processEvents();
    EXPECT_FALSE(env.console.contains(twin().pollStartLine()));
}

INSTANTIATE_TEST_SUITE_P(BothManagers, SetDefaultTest, ::testing::Values(browserTwin(), emailTwin()),
                         [](const auto &info) { return info.param.name; });

} // namespace
