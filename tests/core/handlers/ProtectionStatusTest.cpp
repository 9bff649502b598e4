/*
 * Checks how raw facts about the two default handlers become one status icon. handlerStatus turns
 * the current handler, the wanted one and the protection flag into a status; overallStatus merges
 * the browser and email statuses; statusSymbolName picks the icon name. The first two tests cover
 * the steps by table, and the last one runs the whole chain from the facts to the icon.
 */
#include "core/handlers/ProtectionStatus.h"

#include <gtest/gtest.h>

#include <optional>

namespace kestrune {
namespace {

using Id = std::optional<QString>;

// One row for a single handler. An optional without a value means that nothing is known or chosen,
// which is not the same as an empty identifier.
struct HandlerCase
{
    const char *name;
    Id current;
    Id target;
    bool isProtected;
    ProtectionStatus expected;
};

const Id firefox = QStringLiteral("firefox-esr.desktop");
const Id chromium = QStringLiteral("chromium.desktop");

TEST(ProtectionStatusTest, OneHandlerFollowsTheRuleTable)
{
    // The flag is decided first: without protection the answer is NotProtected, whatever the
    // identifiers are. With it, a missing current or target counts as Protected, since there is
    // nothing to compare. Two present identifiers must match exactly, so a different letter case
    // is a Mismatch. QString() is a present, empty value and therefore mismatches too.
    const HandlerCase cases[] = {
        {"match, guarded", firefox, firefox, true, ProtectionStatus::Protected},
        {"match, unguarded", firefox, firefox, false, ProtectionStatus::NotProtected},
        {"mismatch, guarded", chromium, firefox, true, ProtectionStatus::Mismatch},
        {"protection off masks a mismatch", chromium, firefox, false, ProtectionStatus::NotProtected},
        {"no target", chromium, std::nullopt, true, ProtectionStatus::Protected},
        {"no target, unguarded", chromium, std::nullopt, false, ProtectionStatus::NotProtected},
        {"no current default", std::nullopt, firefox, true, ProtectionStatus::Protected},
        {"neither known", std::nullopt, std::nullopt, true, ProtectionStatus::Protected},
        {"letter case differs", QStringLiteral("Firefox-esr.desktop"), firefox, true, ProtectionStatus::Mismatch},
        {"empty id is still an id", QString(), firefox, true, ProtectionStatus::Mismatch},
    };
    for (const HandlerCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(handlerStatus(c.current, c.target, c.isProtected), c.expected);
        // isMismatch does not get the flag. For chromium against firefox with protection off it is
        // still true, while the status is NotProtected, so the two answers can't stand in for each
        // other.
        EXPECT_EQ(isMismatch(c.current, c.target),
                  c.current.has_value() && c.target.has_value() && *c.current != *c.target);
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

// The combinations a user meets, from the two managers' raw facts to the icon.
TEST(ProtectionStatusTest, BothHandlersToIcon)
{
    // What is known about one handler; a row below holds one of these for the browser and one for
    // email.
    struct Side
    {
        Id current;
        Id target;
        bool isProtected;
    };
    struct Case
    {
        const char *name;
        Side browser;
        Side email;
        const char *symbol;
    };
    const Id thunderbird = QStringLiteral("thunderbird.desktop");
    const Id evolution = QStringLiteral("evolution.desktop");
    // In "browser mismatch unguarded" chromium differs from firefox, but the missing protection
    // makes that side NotProtected. Email is Protected, so the overall status is NotProtected and
    // the icon is the xmark. The same mismatch with protection on, in the row before, gives the
    // exclamation mark.
    const Case cases[] = {
        {"both match", {firefox, firefox, true}, {thunderbird, thunderbird, true}, "checkmark.shield.fill"},
        {"no targets", {firefox, std::nullopt, true}, {thunderbird, std::nullopt, true}, "checkmark.shield.fill"},
        {"browser mismatch",
         {chromium, firefox, true},
         {thunderbird, thunderbird, true},
         "exclamationmark.shield.fill"},
        {"browser mismatch unguarded",
         {chromium, firefox, false},
         {thunderbird, thunderbird, true},
         "xmark.shield.fill"},
        {"browser mismatch, email unguarded",
         {chromium, firefox, true},
         {thunderbird, thunderbird, false},
         "xmark.shield.fill"},
        {"email mismatch only",
         {firefox, firefox, true},
         {evolution, thunderbird, true},
         "exclamationmark.shield.fill"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each side is judged by itself first; they meet for the first time in overallStatus.
        const ProtectionStatus b = handlerStatus(c.browser.current, c.browser.target, c.browser.isProtected);
        const ProtectionStatus e = handlerStatus(c.email.current, c.email.target, c.email.isProtected);
        EXPECT_EQ(statusSymbolName(overallStatus(b, e)), QString::fromLatin1(c.symbol));
    }
}

} // namespace
} // namespace kestrune
