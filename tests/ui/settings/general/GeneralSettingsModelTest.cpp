/*
 * Drives the model behind the general settings tab through a GeneralTabEnv, which supplies fake
 * settings, clock, autostart, analytics, console and feed transport, and checks what gets stored,
 * shown, reported and printed. A test builds the environment, sets its starting state, builds the
 * model from it and then acts on the model or on the stores behind it. Time moves only when a test
 * advances the fake clock, and advancing by 0ms runs the work due on the next turn, so the tests
 * can tell an immediate effect from a deferred one. Cases that differ only in data run as
 * parameter tables, and no environment is shared between cases.
 */
#include "ui/settings/general/GeneralSettingsModel.h"

#include "core/Settings.h"
#include "core/updates/UpdateManager.h"

#include "GeneralTabTestSupport.h"

#include <QApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

using namespace kestrune;
using namespace kestrune::test;
using namespace std::chrono_literals;

namespace {

// --- change handlers: who changes a value, and what is reported -----------

struct HandlerCase
{
    const char *name;
    // Before the model exists: the settings file as found.
    std::function<void(GeneralTabEnv &)> before;
    // While the tab is shown.
    std::function<void(GeneralTabEnv &, GeneralSettingsModel &)> act;
    // The expected reports in order, written as setting=value. An empty list means that nothing
    // may be reported.
    QStringList reported;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct. Without it a failing case would be printed as raw bytes instead of its name.
void PrintTo(const HandlerCase &c, std::ostream *os)
{
    *os << c.name;
}

// Holds nothing but the parameter. The environment is a local of the test body, so a case can't
// see settings or events left by another.
class HandlerTest : public ::testing::TestWithParam<HandlerCase>
{};

// Runs one row: presets, show the tab, act, then read the reports at three moments. These are
// right after the act (none yet), one turn later (the expected list) and one second later (still
// the same list).
TEST_P(HandlerTest, AChangeIsReportedOnceWhoeverMadeItAndNothingElseIs)
{
    const HandlerCase &c = GetParam();
    GeneralTabEnv env;
    // Rows may pass nullptr here, and calling an empty std::function throws
    // std::bad_function_call.
    if (c.before)
        c.before(env);
    // Built only after the presets, so that they are the values the model starts from and not
    // changes it sees.
    auto model = env.buildModel();
    model->appeared();
    // Lets the turn after the showing pass before anything is changed. The events are not cleared
    // afterwards, so the emptiness check below also proves that the showing itself reported
    // nothing.
    env.clock.advance(0ms);
    c.act(env, *model);
    EXPECT_TRUE(env.settingsChanged().isEmpty()) << "the handlers run on the next turn";
    // Advancing by zero is enough to run what was put off to the next turn.
    env.clock.advance(0ms);
    EXPECT_EQ(env.settingsChanged(), c.reported);
    // Later turns report nothing more.
    env.clock.advance(1s);
    // Catches a handler that fires again later, for example because its own work counts as a new
    // change.
    EXPECT_EQ(env.settingsChanged(), c.reported);
}

// Rows without an action use this instead of nullptr, because the test calls act without checking
// it.
const auto kNothing = [](GeneralTabEnv &, GeneralSettingsModel &) {};

// The rows rest on the defaults: icon not colored, interval daily, startup check on, language
// English. A row that wants a report has to move away from the default or from its preset. Presets
// name a raw key and its stored form, while set takes the setting itself with a typed value.
// ByTheUser rows go through the model and ByAnotherWriter rows bypass it, and both must give the
// same kind of report.
INSTANTIATE_TEST_SUITE_P(Values, HandlerTest,
                         ::testing::
                             Values(
                                 HandlerCase{"NothingChanges", nullptr, kNothing, {}},
                                 HandlerCase{"StartValuesAreNoChange",
                                             [](GeneralTabEnv &e) {
                                                 // All four presets differ from the defaults. A
                                                 // handler that compared with the default instead of
                                                 // the value found at the start would report them
                                                 // here.
                                                 e.settings.preset(settings::showColoredMenuBarIcon.key, true);
                                                 e.settings.preset(settings::updateCheckInterval.key,
                                                                   QStringLiteral("weekly"));
                                                 e.settings.preset(settings::checkForUpdatesAtStartup.key, false);
                                                 e.settings.preset(settings::appearanceMode.key,
                                                                   QStringLiteral("dark"));
                                             },
                                             kNothing,
                                             {}},
                                 HandlerCase{"ColoredIconByTheUser",
                                             nullptr,
                                             [](GeneralTabEnv &, GeneralSettingsModel &m) { m.setColoredIcon(true); },
                                             {QStringLiteral("colored_menu_bar_icon=true")}},
                                 HandlerCase{"ColoredIconTurnedOff",
                                             [](GeneralTabEnv &e) {
                                                 // Needed so that false is a change. With nothing
                                                 // stored the icon is already not colored and the row
                                                 // would expect no report.
                                                 e.settings.preset(settings::showColoredMenuBarIcon.key, true);
                                             },
                                             [](GeneralTabEnv &, GeneralSettingsModel &m) { m.setColoredIcon(false); },
                                             {QStringLiteral("colored_menu_bar_icon=false")}},
                                 HandlerCase{"ColoredIconSameValue",
                                             [](GeneralTabEnv &e) {
                                                 // Starts at true, so setting true again leaves the
                                                 // value as it was.
                                                 e.settings.preset(settings::showColoredMenuBarIcon.key, true);
                                             },
                                             [](GeneralTabEnv &, GeneralSettingsModel &m) { m.setColoredIcon(true); },
                                             {}},
                                 HandlerCase{"ColoredIconByAnotherWriter",
                                             nullptr,
                                             [](GeneralTabEnv &e, GeneralSettingsModel &) {
                                                 // Writes past the model, so a report can only come
                                                 // from watching the settings and not from the
                                                 // model's setter.
                                                 e.settings.set(settings::showColoredMenuBarIcon, true);
                                             },
                                             {QStringLiteral("colored_menu_bar_icon=true")}},
                                 HandlerCase{"ColoredIconThereAndBackWithinATurn",
                                             nullptr,
                                             [](GeneralTabEnv &e, GeneralSettingsModel &m) {
                                                 // The value goes false, true, false before the turn
                                                 // ends. The handler runs afterwards and finds the
                                                 // value it started with, so neither step is
                                                 // reported.
                                                 m.setColoredIcon(true);
                                                 e.settings.set(settings::showColoredMenuBarIcon, false);
                                             },
                                             {}},
                                 HandlerCase{"IntervalByTheUser",
                                             nullptr,
                                             [](GeneralTabEnv &, GeneralSettingsModel &m) {
                                                 // The report carries the stored text of the choice,
                                                 // here weekly, and not the name of the enum value.
                                                 m.setUpdateCheckInterval(UpdateCheckInterval::Weekly);
                                             },
                                             {QStringLiteral("update_check_interval=weekly")}},
                                 HandlerCase{"IntervalShownItemAgain",
                                             nullptr,
                                             [](GeneralTabEnv &e, GeneralSettingsModel &m) {
                                                 // Daily is what the tab shows while the key is
                                                 // absent. Choosing the shown item must not write it,
                                                 // so the key stays absent and an unset interval is
                                                 // not turned into an explicit one.
                                                 m.setUpdateCheckInterval(UpdateCheckInterval::Daily);
                                                 EXPECT_FALSE(e.settings.contains(settings::updateCheckInterval.key))
                                                     << "nothing stored";
                                             },
                                             {}},
                                 HandlerCase{"IntervalByAnotherWriter",
                                             nullptr,
                                             [](GeneralTabEnv &e, GeneralSettingsModel &) {
                                                 // SixHours is stored and reported as 6h, the same
                                                 // text that the reset test presets.
                                                 e.settings.set(settings::updateCheckInterval,
                                                                UpdateCheckInterval::SixHours);
                                             },
                                             {QStringLiteral("update_check_interval=6h")}},
                                 HandlerCase{"IntervalSameValueByAnotherWriter",
                                             nullptr,
                                             [](GeneralTabEnv &e, GeneralSettingsModel &) {
                                                 // This time the write goes straight to the settings,
                                                 // unlike the row where the user picks the shown item
                                                 // again. The interval reads as daily before and
                                                 // after, so the handler has nothing to report:
                                                 // values are compared, not writes.
                                                 e.settings.set(settings::updateCheckInterval,
                                                                UpdateCheckInterval::Daily);
                                             },
                                             {}},
                                 HandlerCase{"IntervalChosenOverUnknownText",
                                             [](GeneralTabEnv &e) {
                                                 // A text that matches no interval. Unlike an unknown
                                                 // appearance, which is shown as System, it leaves
                                                 // the model without a choice.
                                                 e.settings.preset(settings::updateCheckInterval.key,
                                                                   QStringLiteral("fortnightly"));
                                             },
                                             [](GeneralTabEnv &, GeneralSettingsModel &m) {
                                                 EXPECT_EQ(m.updateCheckInterval(), std::nullopt)
                                                     << "no item is shown as chosen";
                                                 // Daily is a real change here although it is the
                                                 // default, because the value before it was nullopt.
                                                 // It must be stored and reported.
                                                 m.setUpdateCheckInterval(UpdateCheckInterval::Daily);
                                             },
                                             {QStringLiteral("update_check_interval=daily")}},
                                 HandlerCase{"StartupCheckByTheUser",
                                             nullptr,
                                             [](GeneralTabEnv &, GeneralSettingsModel &m) {
                                                 m.setCheckForUpdatesAtStartup(false);
                                             },
                                             {QStringLiteral("check_updates_at_startup=false")}},
                                 HandlerCase{"StartupCheckSameValueByAnotherWriter",
                                             nullptr,
                                             [](GeneralTabEnv &e, GeneralSettingsModel &) {
                                                 // The startup check is on by default, so writing
                                                 // true changes nothing that can be read.
                                                 e.settings.set(settings::checkForUpdatesAtStartup, true);
                                             },
                                             {}},
                                 HandlerCase{"LanguageByTheUser",
                                             nullptr,
                                             [](GeneralTabEnv &, GeneralSettingsModel &m) {
                                                 m.chooseLanguage(AppLanguage::German);
                                             },
                                             {QStringLiteral("language=de")}},
                                 HandlerCase{"LanguageSameValue",
                                             nullptr,
                                             [](GeneralTabEnv &e, GeneralSettingsModel &m) {
                                                 // The language differs from the interval here:
                                                 // choosing the current one still stores its code,
                                                 // yet it is not reported because the language did
                                                 // not change.
                                                 m.chooseLanguage(AppLanguage::English);
                                                 EXPECT_EQ(e.settings.value(settings::appLanguage.key).toString(),
                                                           QStringLiteral("en"))
                                                     << "stored even though unchanged";
                                             },
                                             {}},
                                 HandlerCase{"LanguageByAnotherWriter",
                                             nullptr,
                                             [](GeneralTabEnv &e, GeneralSettingsModel &) {
                                                 // Changes the language through its manager instead
                                                 // of the model. The model has to follow the manager
                                                 // to report this.
                                                 e.language.setCurrentLanguage(AppLanguage::Polish);
                                             },
                                             {QStringLiteral("language=pl")}},
                                 HandlerCase{"AppearanceByAnotherWriterHasNoHandler",
                                             nullptr,
                                             [](GeneralTabEnv &e, GeneralSettingsModel &) {
                                                 // The appearance has no change handler. It is
                                                 // reported when it is picked through
                                                 // chooseAppearance, so a write from elsewhere stays
                                                 // silent.
                                                 e.settings.set(settings::appearanceMode, AppearanceMode::Dark);
                                             },
                                             {}}));

TEST(GeneralSettingsModel, ShowingTheTabWritesNothingAndReportsTheScreenOnce)
{
    GeneralTabEnv env;
    auto model = env.buildModel();
    // Taken after the model is built, so the comparison covers the showing and the second that
    // follows, not the construction.
    const int writes = env.settings.writeCount();
    model->appeared();
    env.clock.advance(1s);
    EXPECT_EQ(env.settings.writeCount(), writes);
    // Nothing was preset, so these four checks also pin down the defaults that the handler table
    // relies on.
    EXPECT_FALSE(model->coloredIcon());
    EXPECT_EQ(model->appearanceMode(), AppearanceMode::System);
    EXPECT_TRUE(model->checkForUpdatesAtStartup());
    EXPECT_EQ(model->updateCheckInterval(), UpdateCheckInterval::Daily);
    // Has to stop the test on failure, since first() must not be called on an empty list. A count
    // of one also rules out a settings_changed event.
    ASSERT_EQ(env.analytics.events.size(), 1);
    EXPECT_EQ(GeneralTabEnv::eventText(env.analytics.events.first()),
              QStringLiteral("event screen_view screen_name=settings_general"));
}

TEST(GeneralSettingsModel, ValuesChangedFollowsEveryWatchedWrite)
{
    GeneralTabEnv env;
    auto model = env.buildModel();
    // The signal tells a view to read the values again. It is separate from the reports, which
    // wait for the next turn.
    QSignalSpy changed(model.get(), &GeneralSettingsModel::valuesChanged);
    env.settings.set(settings::appearanceMode, AppearanceMode::Light);
    // Read without advancing the clock: the getter gives the new value at once, and only the
    // handlers are deferred.
    EXPECT_EQ(model->appearanceMode(), AppearanceMode::Light);
    env.settings.set(settings::showColoredMenuBarIcon, true);
    // A key that the tab does not watch. It must not add to the count, which stays at two for the
    // two writes above it.
    env.settings.setString(QStringLiteral("unrelated"), QStringLiteral("x"));
    EXPECT_EQ(changed.count(), 2);
}

// --- appearance --------------------------------------------------------------

TEST(GeneralSettingsModel, PickingDarkStoresAppliesAndReportsIt)
{
    GeneralTabEnv env;
    auto model = env.buildModel();
    model->chooseAppearance(AppearanceMode::Dark);
    // Checked before the clock moves, so storing the choice is immediate while applying it is not.
    EXPECT_EQ(env.settings.value(settings::appearanceMode.key).toString(), QStringLiteral("dark"));
    EXPECT_FALSE(env.appearance->isDark()) << "in effect on a later turn";
    env.clock.advance(0ms);
    EXPECT_TRUE(env.appearance->isDark());
    // The palette belongs to the whole application. Comparing its window color proves that the
    // dark colors reached QApplication and not just the manager's own flag.
    EXPECT_EQ(QApplication::palette().color(QPalette::Window),
              AppearanceManager::darkPalette().color(QPalette::Window));
    EXPECT_EQ(env.settingsChanged(), QStringList{QStringLiteral("appearance=dark")});

    // Going back matters as much: with System chosen and no dark desktop in this environment, the
    // dark look has to be withdrawn.
    model->chooseAppearance(AppearanceMode::System);
    env.clock.advance(0ms);
    EXPECT_FALSE(env.appearance->isDark());
    // The list gathers reports over the whole test, so the first choice is still in it.
    EXPECT_EQ(env.settingsChanged(),
              (QStringList{QStringLiteral("appearance=dark"), QStringLiteral("appearance=system")}));
}

TEST(GeneralSettingsModel, AnUnknownStoredAppearanceShowsAsSystemAndStaysStored)
{
    GeneralTabEnv env;
    // A text that is no known mode, as a settings file might hold.
    env.settings.preset(settings::appearanceMode.key, QStringLiteral("sepia"));
    // With no preference from the desktop, System does not stand for a forced light or dark scheme
    // here.
    env.desktop.setScheme(ColorSchemePreference::Scheme::NoPreference);
    auto model = env.buildModel();
    EXPECT_EQ(model->appearanceMode(), AppearanceMode::System);
    model->appeared();
    env.clock.advance(0ms);
    EXPECT_EQ(env.appearance->mode(), AppearanceMode::System);
    // The fallback applies to reading only. Showing the tab must not replace the unknown text with
    // system.
    EXPECT_EQ(env.settings.value(settings::appearanceMode.key).toString(), QStringLiteral("sepia"));
}

TEST(GeneralSettingsModel, EachShowingPutsTheStoredAppearanceIntoEffect)
{
    GeneralTabEnv env;
    env.settings.preset(settings::appearanceMode.key, QStringLiteral("dark"));
    auto model = env.buildModel();
    model->appeared();
    env.clock.advance(0ms);
    EXPECT_TRUE(env.appearance->isDark());
    // Changes the look in effect without touching the stored choice, so the two now disagree:
    // light is applied and dark is stored.
    env.appearance->apply(AppearanceMode::Light);
    env.clock.advance(0ms);
    // Destroys the old model before the next one is built. A plain assignment would build the new
    // one first, and for a moment both would be alive on the same environment.
    model.reset();
    model = env.buildModel();
    model->appeared();
    env.clock.advance(0ms);
    // The second showing read dark from the settings and applied it again over the light look.
    EXPECT_TRUE(env.appearance->isDark());
}

// --- launch at login ---------------------------------------------------------

struct LoginCase
{
    const char *name;
    // What the fake desktop says before the model is built, and so what the switch shows first.
    bool enabledAtShow;
    // When set, the fake turns down a request to enable or disable with this failure. When empty,
    // the request succeeds.
    std::optional<LaunchAtLoginFailure> refusal;
    // Empty means that the user leaves the switch alone. It is separate from false, which means
    // switching it off.
    std::optional<bool> userSets;
    // The calls to the autostart fake, beginning with the status query made while the tab is built
    // and shown.
    QStringList calls;
    QStringList reported;
    // What the switch shows at the end. After a refusal this is the old state, not the one the
    // user asked for.
    bool shownAfter;
    // Only the cause is compared. The detail text of a refusal is checked through the console
    // lines.
    std::optional<LaunchAtLoginFailure::Cause> failure;
    QStringList lines;
};

void PrintTo(const LoginCase &c, std::ostream *os)
{
    *os << c.name;
}

class LaunchAtLoginTest : public ::testing::TestWithParam<LoginCase>
{};

// Shows the tab, sets the switch if the row says so, and compares five things after one turn:
// calls, reports, switch, failure and console.
TEST_P(LaunchAtLoginTest, ChangesTakeEffectOnceAndTheSwitchShowsWhatTheDesktopDoes)
{
    const LoginCase &c = GetParam();
    GeneralTabEnv env;
    env.autostart.enabled = c.enabledAtShow;
    env.autostart.refusal = c.refusal;
    auto model = env.buildModel();
    model->appeared();
    EXPECT_EQ(model->launchAtLogin(), c.enabledAtShow);
    // Leaves only the lines printed for the switch itself. The autostart calls are not cleared,
    // which is why the expected lists begin with the status query of the showing.
    env.console.clear();
    // Tests whether there is a value, not whether it is true, so a row with false still reaches
    // the setter.
    if (c.userSets)
        model->setLaunchAtLogin(*c.userSets);
    env.clock.advance(0ms);
    EXPECT_EQ(env.autostart.calls, c.calls);
    EXPECT_EQ(env.settingsChanged(), c.reported);
    // The state comes from the status query after the request. In RefusedOn the calls are status,
    // enable, status, and the last one still answers disabled, so the switch goes back to off.
    EXPECT_EQ(model->launchAtLogin(), c.shownAfter);
    EXPECT_EQ(model->launchAtLoginFailure(), c.failure);
    EXPECT_EQ(env.console.lines, c.lines);
}

// Showing the tab only asks for the status and never registers, even when the desktop already has
// the entry. Setting the switch to its current state makes no further call. A refused request has
// the same calls as a granted one, because the state is read back either way, but it is not
// reported and prints one line instead. RefusedOff has a newline in its detail, and the expected
// line joins no and way to noway, so the message stays on a single line.
INSTANTIATE_TEST_SUITE_P(
    Cases, LaunchAtLoginTest,
    ::testing::Values(
        LoginCase{"ShownWhileEnabledRegistersNothing",
                  true,
                  std::nullopt,
                  std::nullopt,
                  {QStringLiteral("status")},
                  {},
                  true,
                  std::nullopt,
                  {}},
        LoginCase{"ShownWhileDisabled",
                  false,
                  std::nullopt,
                  std::nullopt,
                  {QStringLiteral("status")},
                  {},
                  false,
                  std::nullopt,
                  {}},
        LoginCase{"TurnedOn",
                  false,
                  std::nullopt,
                  true,
                  {QStringLiteral("status"), QStringLiteral("enable"), QStringLiteral("status")},
                  {QStringLiteral("launch_at_login=true")},
                  true,
                  std::nullopt,
                  {}},
        LoginCase{"TurnedOff",
                  true,
                  std::nullopt,
                  false,
                  {QStringLiteral("status"), QStringLiteral("disable"), QStringLiteral("status")},
                  {QStringLiteral("launch_at_login=false")},
                  false,
                  std::nullopt,
                  {}},
        LoginCase{"SetToWhatItIs", true, std::nullopt, true, {QStringLiteral("status")}, {}, true, std::nullopt, {}},
        LoginCase{"RefusedOn",
                  false,
                  LaunchAtLoginFailure{LaunchAtLoginFailure::Cause::Other, QStringLiteral("read-only folder")},
                  true,
                  {QStringLiteral("status"), QStringLiteral("enable"), QStringLiteral("status")},
                  {},
                  false,
                  LaunchAtLoginFailure::Cause::Other,
                  {QStringLiteral("Failed to enable launch at login: read-only folder")}},
        LoginCase{"RefusedOff",
                  true,
                  LaunchAtLoginFailure{LaunchAtLoginFailure::Cause::Other, QStringLiteral("no\nway")},
                  false,
                  {QStringLiteral("status"), QStringLiteral("disable"), QStringLiteral("status")},
                  {},
                  true,
                  LaunchAtLoginFailure::Cause::Other,
                  {QStringLiteral("Failed to disable launch at login: noway")}},
        LoginCase{"RefusedForTheProgramsPath",
                  false,
                  LaunchAtLoginFailure{LaunchAtLoginFailure::Cause::PathHasPercentSign, QStringLiteral("/opt/100%")},
                  true,
                  {QStringLiteral("status"), QStringLiteral("enable"), QStringLiteral("status")},
                  {},
                  false,
                  LaunchAtLoginFailure::Cause::PathHasPercentSign,
                  {QStringLiteral("Failed to enable launch at login: /opt/100%")}}));

// --- reset all settings: one ordered trace ------------------------------------

TEST(GeneralSettingsModel, ResetAllSettingsRunsItsStepsInOrder)
{
    GeneralTabEnv env;
    // Only the first entry decides. The region is ignored, so de-CH gives German.
    env.preferredLanguages = {QStringLiteral("de-CH"), QStringLiteral("en")};
    env.build(HandlerSide{}, HandlerSide{});
    // These four presets are the opposite of what the reset writes, or at least differ from it, so
    // that the change handlers have something to report afterwards.
    env.settings.preset(settings::showColoredMenuBarIcon.key, true);
    env.settings.preset(settings::appearanceMode.key, QStringLiteral("dark"));
    env.settings.preset(settings::checkForUpdatesAtStartup.key, false);
    env.settings.preset(settings::updateCheckInterval.key, QStringLiteral("6h"));
    auto model = env.buildModel();
    model->appeared();
    env.clock.advance(0ms);
    // Makes the later check for a light look meaningful: dark has to be in effect before the
    // reset.
    ASSERT_TRUE(env.appearance->isDark());
    // Drops what building and showing the model left behind, so that the trace and the calls start
    // with the reset.
    env.trace.clear();
    env.autostart.calls.clear();

    model->resetAllSettings();
    // Covers both the handlers on the next turn and the language table, which follows 0.05 s
    // later.
    env.clock.advance(50ms);

    // The browser and email values are written and reported one by one, first all of browser and
    // then all of email. The tab's own values are only written at this stage and reported by their
    // handlers later. The handlers keep their own order: language is written last but reported
    // before the interval. Appearance is written without any event since it has no handler, and
    // launch at login is reported without a write since it lives in the autostart entry and not in
    // the settings.
    const QStringList expected{
        QStringLiteral("write monitoringEnabled=true"),
        QStringLiteral("event monitoring_toggled enabled=true, monitoring_type=browser"),
        QStringLiteral("write checkInterval=10min"),
        QStringLiteral("event settings_changed setting=browser_check_interval, value=10min"),
        QStringLiteral("write snoozeDuration=1hour"),
        QStringLiteral("event settings_changed setting=browser_snooze_duration, value=1hour"),
        QStringLiteral("write checkOnWake=true"),
        QStringLiteral("event settings_changed setting=browser_check_on_wake, value=true"),
        QStringLiteral("write checkOnUnlock=true"),
        QStringLiteral("event settings_changed setting=browser_check_on_unlock, value=true"),
        QStringLiteral("write checkOnLogin=true"),
        QStringLiteral("event settings_changed setting=browser_check_on_login, value=true"),
        QStringLiteral("write emailMonitoringEnabled=true"),
        QStringLiteral("event monitoring_toggled enabled=true, monitoring_type=email"),
        QStringLiteral("write emailCheckInterval=10min"),
        QStringLiteral("event settings_changed setting=email_check_interval, value=10min"),
        QStringLiteral("write emailSnoozeDuration=1hour"),
        QStringLiteral("event settings_changed setting=email_snooze_duration, value=1hour"),
        QStringLiteral("write emailCheckOnWake=true"),
        QStringLiteral("event settings_changed setting=email_check_on_wake, value=true"),
        QStringLiteral("write emailCheckOnUnlock=true"),
        QStringLiteral("event settings_changed setting=email_check_on_unlock, value=true"),
        QStringLiteral("write emailCheckOnLogin=true"),
        QStringLiteral("event settings_changed setting=email_check_on_login, value=true"),
        QStringLiteral("write showColoredMenuBarIcon=false"),
        QStringLiteral("write appearanceMode=system"),
        QStringLiteral("write checkForUpdatesAtStartup=true"),
        QStringLiteral("write updateCheckInterval=daily"),
        QStringLiteral("write app_language=de"),
        QStringLiteral("line ✅ All settings reset to default"),
        QStringLiteral("event settings_changed setting=reset_all_settings, value=true"),
        // The change handlers of the values the reset changed, on the next turn.
        QStringLiteral("event settings_changed setting=colored_menu_bar_icon, value=false"),
        QStringLiteral("event settings_changed setting=launch_at_login, value=true"),
        QStringLiteral("event settings_changed setting=language, value=de"),
        QStringLiteral("event settings_changed setting=update_check_interval, value=daily"),
        QStringLiteral("event settings_changed setting=check_updates_at_startup, value=true"),
        // The language manager's table, 0.05 s later.
        QStringLiteral("line ✅ Bundle found for: de"),
        QStringLiteral("line 🌍 Language changed to: de"),
    };
    // Compares the complete trace, so an extra, missing or moved step fails the test.
    EXPECT_EQ(env.trace, expected);
    // Registered once, then read back.
    EXPECT_EQ(env.autostart.calls, (QStringList{QStringLiteral("enable"), QStringLiteral("status")}));
    EXPECT_TRUE(model->launchAtLogin());
    EXPECT_FALSE(env.appearance->isDark());
    EXPECT_EQ(env.appearance->mode(), AppearanceMode::System);
    EXPECT_FALSE(env.browser->isSnoozed());
}

TEST(GeneralSettingsModel, ResetWithEverythingAtItsDefaultStillReportsTheManagersAndTheReset)
{
    GeneralTabEnv env;
    // The reset turns launch at login on. With the entry already enabled, that is no change and
    // gives no report.
    env.autostart.enabled = true;
    auto model = env.buildModel();
    model->appeared();
    env.clock.advance(0ms);
    // Removes the screen_view event of the showing, so that what remains belongs to the reset.
    env.analytics.clear();
    model->resetAllSettings();
    env.clock.advance(1s);
    QStringList names = env.settingsChanged();
    // One event for browser and one for email. They have a name of their own and are not part of
    // the count below.
    EXPECT_EQ(env.analytics.named(QStringLiteral("monitoring_toggled")).size(), 2);
    // Five values for browser, five for email and the closing reset_all_settings make 11.
    EXPECT_EQ(names.size(), 11) << names.join(QLatin1Char(' ')).toStdString();
    // Row handlers run on the turn after the reset, so any report of theirs would stand behind
    // this entry. The clock has moved a full second by now.
    EXPECT_EQ(names.last(), QStringLiteral("reset_all_settings=true")) << "no row handler runs";
}

TEST(GeneralSettingsModel, ResetEndsASnoozeAndTheCheckAlertsWithoutASecondRecord)
{
    GeneralTabEnv env;
    // The two browser entries differ, Other against Mine, which is the mismatch that the check
    // after the reset has to find. The email side is left empty and so has none.
    env.build(HandlerSide{QStringLiteral("other.desktop"), QStringLiteral("Other"), QStringLiteral("mine.desktop"),
                          QStringLiteral("Mine"), true},
              HandlerSide{});
    auto model = env.buildModel();
    env.browser->snoozeMonitoring();
    ASSERT_TRUE(env.browser->isSnoozed());
    // Taken just before the reset, so that only a change recorded by the reset itself could alter
    // it.
    const qint64 counted = env.browser->changeCount();
    model->resetAllSettings();
    env.clock.advance(0ms);
    EXPECT_FALSE(env.browser->isSnoozed());
    EXPECT_EQ(env.browserAlerts.openCount(), 1) << "the mismatch is shown";
    EXPECT_EQ(env.browser->changeCount(), counted) << "a default that was already current is not recorded again";
    EXPECT_TRUE(env.browser->target().has_value()) << "the target stays";
}

struct ResetLanguageCase
{
    const char *name;
    // Language tags in the user's order of preference, possibly with script and region.
    QStringList preferred;
    AppLanguage expected;
};

void PrintTo(const ResetLanguageCase &c, std::ostream *os)
{
    *os << c.name;
}

class ResetLanguageTest : public ::testing::TestWithParam<ResetLanguageCase>
{};

TEST_P(ResetLanguageTest, TheLanguageComesFromTheSystemsFirstChoice)
{
    GeneralTabEnv env;
    env.preferredLanguages = GetParam().preferred;
    // Japanese is not the expected result of any row, so a reset that left the language alone
    // would fail in all of them.
    env.language.setCurrentLanguage(AppLanguage::Japanese);
    auto model = env.buildModel();
    model->resetAllSettings();
    // Read without advancing the clock: the language is set inside the reset call and not on a
    // later turn.
    EXPECT_EQ(env.language.currentLanguage(), GetParam().expected);
}

// Script and region don't matter, so pt-BR gives Portuguese and zh-Hans-CN gives Chinese. A first
// choice that the program has no language for falls back to English, as does an empty list. In the
// last row German is available but stands second, and the result is still English: later entries
// are not tried.
INSTANTIATE_TEST_SUITE_P(
    Systems, ResetLanguageTest,
    ::testing::Values(ResetLanguageCase{"BrazilianPortuguese", {QStringLiteral("pt-BR")}, AppLanguage::Portuguese},
                      ResetLanguageCase{"SimplifiedChinese", {QStringLiteral("zh-Hans-CN")}, AppLanguage::Chinese},
                      ResetLanguageCase{"Korean", {QStringLiteral("ko-KR")}, AppLanguage::English},
                      ResetLanguageCase{"NoneAtAll", {}, AppLanguage::English},
                      ResetLanguageCase{"OnlyTheFirstCounts",
                                        {QStringLiteral("ko-KR"), QStringLiteral("de-DE")},
                                        AppLanguage::English}));

// --- maintenance -------------------------------------------------------------

TEST(GeneralSettingsModel, ResetCountersZeroesBothAndPrintsInOrder)
{
    GeneralTabEnv env;
    auto model = env.buildModel();
    // Both counters start above zero and with different values, so a reset that misses one of them
    // is noticed.
    env.browser->setChangeCount(4);
    env.email->setChangeCount(2);
    // The time of the last change must go together with the counter, or the tab could show a last
    // change beside a count of zero.
    env.browser->setLastChange(env.clock.now());
    env.console.clear();
    env.analytics.clear();
    model->resetAllCounters();
    EXPECT_EQ(env.browser->changeCount(), 0);
    EXPECT_EQ(env.email->changeCount(), 0);
    EXPECT_FALSE(env.browser->lastChange().has_value());
    // Each manager prints its own line, browser first, and the closing line comes only after both
    // are done.
    EXPECT_EQ(env.console.lines,
              (QStringList{QStringLiteral("🔄 Browser counters reset"), QStringLiteral("🔄 Email counters reset"),
                           QStringLiteral("✅ All counters reset")}));
    // Reported within the call, as the clock is not advanced. The maintenance actions don't wait
    // for a change handler.
    EXPECT_EQ(env.settingsChanged(), QStringList{QStringLiteral("reset_counters=true")});
}

TEST(GeneralSettingsModel, DeleteLogsTakesTheLogAndItsUnreadableCopies)
{
    GeneralTabEnv env;
    auto model = env.buildModel();
    // Puts one entry in the log, so that there is something to delete.
    env.log.logBrowserChange(QStringLiteral("A"), QStringLiteral("B"));
    // Copies of an unreadable log are kept under numbered keys. Two of them check that the
    // deletion goes beyond the first number.
    env.settings.preset(LogManager::unreadableBackupKey(1), QByteArrayLiteral("old"));
    env.settings.preset(LogManager::unreadableBackupKey(2), QByteArrayLiteral("older"));
    // Taken after the entry was logged. Deleting the logs must leave the counter alone, which has
    // its own reset.
    const qint64 counted = env.browser->changeCount();
    env.console.clear();
    env.analytics.clear();
    model->deleteAllLogs();
    EXPECT_TRUE(env.log.getAllLogs().isEmpty());
    // The key itself has to be gone. An empty log that is still stored would pass the check above
    // but not this one.
    EXPECT_FALSE(env.settings.contains(LogManager::logsKey()));
    EXPECT_FALSE(env.settings.contains(LogManager::unreadableBackupKey(1)));
    EXPECT_FALSE(env.settings.contains(LogManager::unreadableBackupKey(2)));
    EXPECT_EQ(env.browser->changeCount(), counted);
    EXPECT_EQ(env.console.lines,
              (QStringList{QStringLiteral("🗑️ All logs cleared"), QStringLiteral("✅ All logs deleted")}));
    EXPECT_EQ(env.settingsChanged(), QStringList{QStringLiteral("delete_logs=true")});
}

TEST(GeneralSettingsModel, ResetReminderSnoozeRemovesItAndReportsAlsoWhenNoneWasStored)
{
    GeneralTabEnv env;
    auto model = env.buildModel();
    env.settings.preset(settings::updateSnoozeUntil.key, 12345.0);
    env.settings.preset(settings::updateSnoozeVersion.key, QStringLiteral("2.0"));
    // The first call removes both keys and the second finds none. Both print a line and report, so
    // the button gives the same answer whether or not a snooze was stored.
    model->resetUpdateReminderSnooze();
    model->resetUpdateReminderSnooze();
    EXPECT_FALSE(env.settings.contains(settings::updateSnoozeUntil.key));
    EXPECT_FALSE(env.settings.contains(settings::updateSnoozeVersion.key));
    EXPECT_EQ(env.console.startingWith(QStringLiteral("🔄 Update reminder snooze reset")).size(), 2);
    EXPECT_EQ(env.settingsChanged(), (QStringList{QStringLiteral("reset_update_reminder_snooze=true"),
                                                  QStringLiteral("reset_update_reminder_snooze=true")}));
}

// --- check now -----------------------------------------------------------------

struct BrewCheckCase
{
    const char *name;
    // Answers request 0 of the fake transport, which is the only one that the test allows.
    std::function<void(FakeFeedTransport &)> answer;
    QString found; // updateFound's version
    bool noUpdate; // noUpdateFound
    // Set only when the check fails. In the rows below exactly one of the three outcomes is
    // expected: a version, no update or a failure.
    std::optional<FeedCheckResult::Failure> failure;
};

void PrintTo(const BrewCheckCase &c, std::ostream *os)
{
    *os << c.name;
}

class BrewCheckTest : public ::testing::TestWithParam<BrewCheckCase>
{};

// Starts a check, holds back the answer to look at the busy state, then answers and expects one
// signal out of three.
TEST_P(BrewCheckTest, TheAnswerEndsTheBusyStateAndSaysWhatWasFound)
{
    const BrewCheckCase &c = GetParam();
    GeneralTabEnv env;
    // Switches to the Homebrew road, where the model's check requests the feed itself instead of
    // handing over to the updater.
    env.buildUpdates(true);
    auto model = env.buildModel();
    QSignalSpy found(model.get(), &GeneralSettingsModel::updateFound);
    QSignalSpy none(model.get(), &GeneralSettingsModel::noUpdateFound);
    QSignalSpy failed(model.get(), &GeneralSettingsModel::updateCheckFailed);

    model->checkForUpdates();
    EXPECT_TRUE(model->isCheckingForUpdates());
    model->checkForUpdates();
    // Stops the test if the count is wrong, because the answer below is addressed to index 0.
    ASSERT_EQ(env.transport.requests.size(), 1u) << "a second click while busy does nothing";
    // Far longer than the two seconds after which the other road stops being busy. Here no timer
    // may end the state, only the answer.
    env.clock.advance(10s);
    EXPECT_TRUE(model->isCheckingForUpdates()) << "busy until the answer";

    c.answer(env.transport);
    env.clock.advance(0ms);
    EXPECT_FALSE(model->isCheckingForUpdates());
    EXPECT_TRUE(env.updaterLog.isEmpty()) << "the Homebrew road never hands over";
    // An empty version in the row means that no update is expected. The assertion guards first()
    // below, which needs a recorded signal.
    ASSERT_EQ(found.count(), c.found.isEmpty() ? 0 : 1);
    if (!c.found.isEmpty()) {
        EXPECT_EQ(found.first().first().toString(), c.found);
    }
    EXPECT_EQ(none.count(), c.noUpdate ? 1 : 0);
    ASSERT_EQ(failed.count(), c.failure ? 1 : 0);
    if (c.failure) {
        // The signal carries the whole result, and the view can tell the reasons apart by its
        // failure field.
        EXPECT_EQ(failed.first().first().value<FeedCheckResult>().failure, *c.failure);
    }
}

// A feed with 2.0 counts as newer and one with 1.0 as the installed version. The three failures
// stay distinct: a transport error, a response without a body, and a body that arrives but is not
// a feed. None of them may pass as no update.
INSTANTIATE_TEST_SUITE_P(
    Answers, BrewCheckTest,
    ::testing::Values(
        BrewCheckCase{"Newer", [](FakeFeedTransport &t) { t.respondWithBody(0, appcastWithVersions({"2.0"})); },
                      QStringLiteral("2.0"), false, std::nullopt},
        BrewCheckCase{"Same",
                      [](FakeFeedTransport &t) { t.respondWithBody(0, appcastWithVersions({"1.0"})); },
                      {},
                      true,
                      std::nullopt},
        BrewCheckCase{"Offline",
                      [](FakeFeedTransport &t) { t.respondWithError(0, QStringLiteral("Host not found")); },
                      {},
                      false,
                      FeedCheckResult::Failure::Transport},
        BrewCheckCase{"NoData",
                      [](FakeFeedTransport &t) { t.respond(0, FeedResponse{}); },
                      {},
                      false,
                      FeedCheckResult::Failure::NoData},
        BrewCheckCase{"Unreadable",
                      [](FakeFeedTransport &t) { t.respondWithBody(0, "<html>not a feed"); },
                      {},
                      false,
                      FeedCheckResult::Failure::Unreadable}));

TEST(GeneralSettingsModel, AnAnswerAfterTheTabWasReplacedTouchesNothing)
{
    GeneralTabEnv env;
    env.buildUpdates(true);
    auto model = env.buildModel();
    model->checkForUpdates();
    // Destroys the model while its request is still open, as happens when the user leaves the tab
    // during a check.
    model.reset();
    env.transport.respondWithBody(0, appcastWithVersions({"2.0"}));
    env.clock.advance(1s);
    // There is no value to compare here. A callback that still used the model would show up as a
    // crash or in a memory checker.
    SUCCEED() << "no use of the deleted model";

    // A new showing checks afresh.
    model = env.buildModel();
    // The spy is tied to one model object, so it has to be created anew for the replacement.
    QSignalSpy found(model.get(), &GeneralSettingsModel::updateFound);
    model->checkForUpdates();
    // Answers the newest request, which belongs to the new model. Index 0 was the request of the
    // deleted one.
    env.transport.respondWithBody(env.transport.requests.size() - 1, appcastWithVersions({"2.0"}));
    env.clock.advance(0ms);
    EXPECT_EQ(found.count(), 1);
}

TEST(GeneralSettingsModel, OtherInstallsHandTheCheckToTheUpdaterAndAreBusyForTwoSeconds)
{
    // Without the call to buildUpdates(true) the environment takes the other road, where the
    // updater does the check.
    GeneralTabEnv env;
    auto model = env.buildModel();
    QSignalSpy found(model.get(), &GeneralSettingsModel::updateFound);
    QSignalSpy none(model.get(), &GeneralSettingsModel::noUpdateFound);
    QSignalSpy checking(model.get(), &GeneralSettingsModel::checkingChanged);

    model->checkForUpdates();
    env.clock.advance(0ms);
    // The updater is started before it is asked to check, and each happens once.
    EXPECT_EQ(env.updaterLog, (QStringList{QStringLiteral("start"), QStringLiteral("check")}));
    EXPECT_TRUE(model->isCheckingForUpdates());
    // Tests the limit from both sides: still busy at 1999 ms and free at 2000 ms. The updater
    // gives the model no answer, so the time alone ends the state.
    env.clock.advance(1999ms);
    EXPECT_TRUE(model->isCheckingForUpdates());
    env.clock.advance(1ms);
    EXPECT_FALSE(model->isCheckingForUpdates());

    // 3 s after the first: busy again, but no second hand-over within 8 s.
    env.clock.advance(1s);
    model->checkForUpdates();
    env.clock.advance(0ms);
    EXPECT_TRUE(model->isCheckingForUpdates());
    // Still the start and check of the first click. The second comes inside the 8 s window, so the
    // button looks busy but the updater is not asked again.
    EXPECT_EQ(env.updaterLog.size(), 2);
    env.clock.advance(2s);
    EXPECT_FALSE(model->isCheckingForUpdates());
    // Two clicks, each turning the state on and off once.
    EXPECT_EQ(checking.count(), 4);
    EXPECT_EQ(found.count() + none.count(), 0) << "the updater shows its own result";
    // The model must not fetch the feed as well, or the same check would run twice.
    EXPECT_TRUE(env.transport.requests.empty());
}

} // namespace
