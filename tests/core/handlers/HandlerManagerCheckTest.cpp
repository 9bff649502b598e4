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

const QString targetId = QStringLiteral("target.desktop");
const QString otherId = QStringLiteral("other.desktop");
const QString thirdId = QStringLiteral("third.desktop");

HandlerEntry targetEntry(const ManagerEnv &e)
{
    return e.entry(targetId, QStringLiteral("Target"));
}

// A desktop with three applications; the user protects Target.
std::unique_ptr<ManagerEnv> desktop(const Twin &twin)
{
    auto e = std::make_unique<ManagerEnv>(twin);
    e->install(targetId, QStringLiteral("Target"));
    e->install(otherId, QStringLiteral("Other"));
    e->install(thirdId, QStringLiteral("Third"));
    return e;
}

HandlerManager &launch(ManagerEnv &e, const QString &defaultId, CheckInterval interval = CheckInterval::TenMinutes)
{
    e.settled(targetEntry(e), interval);
    e.makeDefault(defaultId);
    return e.build();
}

// Lets queued alerts reach the presenter.
void settle(ManagerEnv &e)
{
    e.clock.advance(0ms);
}

// An event check, which no open alert holds back.
void checkNow(ManagerEnv &e)
{
    e.events.unlockScreen();
    settle(e);
}

class CheckTest : public ::testing::TestWithParam<Twin>
{
protected:
    const Twin &twin() const { return GetParam(); }
};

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
                 e.registry.setDefault(s, otherId);
         }},
        {"default without an entry",
         [](ManagerEnv &e) {
             for (const QString &s : e.twin.schemes())
                 e.registry.setDefaultWithoutEntry(s, QStringLiteral("gone.desktop"));
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const auto owned = desktop(GetParam());
        ManagerEnv &e = *owned;
        HandlerManager &m = launch(e, targetId, CheckInterval::OneMinute);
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
    HandlerManager &m = launch(env, otherId, CheckInterval::None);
    // Each tick reads twice: the set shows at the third tick.
    env.registry.setReadsBeforeEffect(4);
    m.setDefault(targetEntry(env));
    ASSERT_TRUE(env.waitForPollStart());
    QSignalSpy current(&m, &HandlerManager::currentDefaultChanged);
    env.clock.advance(2s);
    EXPECT_EQ(current.count(), 0);
    env.clock.advance(3s);
    EXPECT_FALSE(m.isChanging());
    EXPECT_EQ(current.count(), 1);
    EXPECT_EQ(m.currentDefault()->bundleIdentifier, targetId);
}

INSTANTIATE_TEST_SUITE_P(BothManagers, CheckTest, ::testing::Values(browserTwin(), emailTwin()),
                         [](const auto &info) { return info.param.name; });

} // namespace
