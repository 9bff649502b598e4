/*
 * Feeds tables of template, arguments and expected text to fillPlaceholders. The first test fixes
 * the filling order, the result when there are too few or too many arguments, and which forms
 * count as placeholders. The second passes arguments that look like placeholders or markup
 * themselves, and these must come out unchanged.
 */
#include "core/i18n/Localization.h"

#include <gtest/gtest.h>

#include <vector>

using namespace kestrune;

namespace {

struct FillCase
{
    const char *text;
    std::vector<const char *> arguments;
    const char *expected;
};

QStringList toList(const std::vector<const char *> &arguments)
{
    // The cases hold text such as "Müller 日本", so the bytes are decoded as UTF-8. No arguments
    // give an empty list, which the "%lld of %lld" case relies on.
    QStringList out;
    for (const char *a : arguments)
        out.append(QString::fromUtf8(a));
    return out;
}

TEST(FillPlaceholders, OnePassLeftToRight)
{
    const std::vector<FillCase> cases = {
        {"Should be: %@", {"Firefox"}, "Should be: Firefox"},
        {"%lld changes", {"12"}, "12 changes"},
        {"%@ replaced %@", {"Old", "New"}, "Old replaced New"},
        {"%@ then %lld then %@", {"a", "2", "c"}, "a then 2 then c"},
        {"%lld%@", {"1", "b"}, "1b"},
        {"no placeholders", {"ignored"}, "no placeholders"},
        {"", {"x"}, ""},
        // Too few arguments: the rest stay as written.
        {"%@ and %@", {"only"}, "only and %@"},
        {"%lld of %lld", {}, "%lld of %lld"},
        // Only the two documented forms are placeholders.
        {"100% sure, %d %s %1 %ll %% %", {"x"}, "100% sure, %d %s %1 %ll %% %"},
        {"Café %@ 🌍", {"Müller 日本"}, "Café Müller 日本 🌍"},
    };
    for (const FillCase &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(fillPlaceholders(QString::fromUtf8(c.text), toList(c.arguments)).toStdString(), c.expected);
    }
}

// Names of applications come from desktop files anyone can write.
TEST(FillPlaceholders, HostileArgumentsAreInsertedVerbatim)
{
    // Inserted text must not be scanned again. Replacing the first match once per argument would
    // turn {"%@", "Safe"} into "Safe replaced %@". Likewise "%" and "@" filled side by side form
    // "%@", which is output and not a new placeholder.
    const std::vector<FillCase> cases = {
        {"%@ replaced %@", {"%@", "Safe"}, "%@ replaced Safe"},
        {"%@ replaced %@", {"%lld", "%@"}, "%lld replaced %@"},
        {"Keep %@", {"%1 %2 %n %lld %@ %%"}, "Keep %1 %2 %n %lld %@ %%"},
        {"%@, %@", {"%", "@"}, "%, @"},
        {"%@%@", {"%", "@"}, "%@"},
        {"%@ %lld", {"<b>bold</b>", "%s%s%s%n"}, "<b>bold</b> %s%s%s%n"},
        {"Was %@", {"line\nbreak"}, "Was line\nbreak"},
    };
    for (const FillCase &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(fillPlaceholders(QString::fromUtf8(c.text), toList(c.arguments)).toStdString(), c.expected);
    }
}

} // namespace
