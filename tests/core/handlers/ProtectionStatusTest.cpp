#include "core/handlers/ProtectionStatus.h"

#include "HandlerManagerTestSupport.h"

#include <gtest/gtest.h>

namespace kestrune {
namespace {

using namespace std::chrono_literals;
using test::ManagerEnv;
using test::Twin;

TEST(ProtectionStatusTest, OneHandlerFollowsTheRuleTable)
{
    struct Case
    {
        const char *name;
        bool isMismatch;
        bool isProtected;
        ProtectionStatus expected;
    };
    const Case cases[] = {
        {"match, guarded", false, true, ProtectionStatus::Protected},
        {"match, unguarded", false, false, ProtectionStatus::NotProtected},
        {"mismatch, guarded", true, true, ProtectionStatus::Mismatch},
        {"protection off masks a mismatch", true, false, ProtectionStatus::NotProtected},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(handlerStatus(c.isMismatch, c.isProtected), c.expected);
    }
}

TEST(ProtectionStatusTest, OverallStatusPrefersNotProtectedThenMismatch)
{
    using S = ProtectionStatus;
    struct Case
    {
        S browser;
        S email;
        S overall;
        const char *symbol;
    };
    // All nine pairs of the three statuses are here. The worse side wins, with NotProtected above
    // Mismatch above Protected, and swapping browser and email changes nothing.
    const Case cases[] = {
        {S::Protected, S::Protected, S::Protected, "checkmark.shield.fill"},
        {S::Mismatch, S::Protected, S::Mismatch, "exclamationmark.shield.fill"},
        {S::Protected, S::Mismatch, S::Mismatch, "exclamationmark.shield.fill"},
        {S::Mismatch, S::Mismatch, S::Mismatch, "exclamationmark.shield.fill"},
        {S::NotProtected, S::Protected, S::NotProtected, "xmark.shield.fill"},
        {S::Protected, S::NotProtected, S::NotProtected, "xmark.shield.fill"},
        {S::Mismatch, S::NotProtected, S::NotProtected, "xmark.shield.fill"},
        {S::NotProtected, S::Mismatch, S::NotProtected, "xmark.shield.fill"},
        {S::NotProtected, S::NotProtected, S::NotProtected, "xmark.shield.fill"},
    };
    for (const Case &c : cases) {
        // Names the pair in a failure by the numeric values of the two statuses.
        SCOPED_TRACE(testing::Message() << int(c.browser) << "/" << int(c.email));
        EXPECT_EQ(overallStatus(c.browser, c.email), c.overall);
        EXPECT_EQ(statusSymbolName(overallStatus(c.browser, c.email)), QString::fromLatin1(c.symbol));
    }
}

class ManagerStatusTest : public ::testing::TestWithParam<Twin>
{};

// What a manager reads, to the status: a mismatch needs both a current
// default and a target.
TEST_P(ManagerStatusTest, AMismatchNeedsADefaultAndATarget)
{
    struct Case
    {
        const char *name;
        QString current; // empty: no default
        QString target;  // empty: none stored
        bool monitoring;
        bool mismatch;
        ProtectionStatus expected;
    };
    const QString alpha = QStringLiteral("alpha.desktop");
    const QString beta = QStringLiteral("beta.desktop");
    const Case cases[] = {
        {"match", alpha, alpha, true, false, ProtectionStatus::Protected},
        {"mismatch", beta, alpha, true, true, ProtectionStatus::Mismatch},
        {"mismatch, monitoring off", beta, alpha, false, true, ProtectionStatus::NotProtected},
        {"no target", beta, QString(), true, false, ProtectionStatus::Protected},
        {"no current default", QString(), alpha, true, false, ProtectionStatus::Protected},
        {"neither", QString(), QString(), true, false, ProtectionStatus::Protected},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ManagerEnv env(GetParam());
        env.install(alpha, QStringLiteral("Alpha Kiwi Browser"));
        env.install(beta, QStringLiteral("Beta Kiwi Browser"));
        if (!c.current.isEmpty())
            env.makeDefault(c.current);
        std::optional<HandlerEntry> target;
        if (!c.target.isEmpty())
            target = ManagerEnv::entry(c.target, QStringLiteral("Stored"));
        env.settled(target, CheckInterval::None);
        env.settings.preset(env.cfg.keys.monitoringEnabled.key, c.monitoring);
        const HandlerManager &m = env.build();
        EXPECT_EQ(handlerStatus(m), c.expected);
        EXPECT_EQ(isMismatch(m), c.mismatch);
    }
}

// One rule decides whether the target holds the default, and the check,
// the status and the confirmation of a request all follow it.
TEST_P(ManagerStatusTest, TheTargetHoldsTheDefaultUnderAnyIdOfItsProgram)
{
    for (const test::twoids::Case &c : test::twoids::cases()) {
        SCOPED_TRACE(c.name);
        ManagerEnv env(GetParam());
        test::twoids::install(env.registry, GetParam());
        env.makeDefault(c.current);
        const HandlerEntry target = ManagerEnv::entry(c.target, test::twoids::kKiwiName);
        env.settled(target);
        HandlerManager &m = env.build();

        EXPECT_EQ(m.isTargetCurrent(), c.targetCurrent);
        EXPECT_EQ(m.holdsDefault(target), c.targetCurrent);
        EXPECT_EQ(isMismatch(m), !c.targetCurrent);
        EXPECT_EQ(handlerStatus(m), c.targetCurrent ? ProtectionStatus::Protected : ProtectionStatus::Mismatch);
        // The check at the start of monitoring.
        EXPECT_EQ(m.isAlertOpen(), !c.targetCurrent);

        // A request that has no effect: only a default already held by the
        // target's program confirms it.
        env.registry.setStatus(RegistryStatus{5, QStringLiteral("no effect")});
        m.setDefault(target);
        ASSERT_TRUE(
            test::waitUntil([&] { return env.console.contains(env.twin.pollStartLine()) || m.changeTimedOut(); }));
        env.clock.advance(1s);
        EXPECT_EQ(env.console.contains(env.twin.matchLine()), c.targetCurrent);
        EXPECT_EQ(m.isChanging(), !c.targetCurrent && !m.changeTimedOut());
        // The same application before and after: nothing to record.
        EXPECT_EQ(m.changeCount(), 0);
        m.cancelChange();
    }
}

INSTANTIATE_TEST_SUITE_P(BothManagers, ManagerStatusTest, ::testing::Values(test::browserTwin(), test::emailTwin()),
                         [](const auto &info) { return info.param.name; });

} // namespace
} // namespace kestrune
