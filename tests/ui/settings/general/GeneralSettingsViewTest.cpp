/*
 * Drives the general settings tab with real mouse, key, wheel and accessibility input and checks
 * what reaches the settings, autostart, analytics, updater and language of a shared test
 * environment. The fixture owns that environment and builds views from its dependencies, so stored
 * values, the update route and the donation page are prepared before a view is made. Time passes
 * only when env.clock is advanced, which is why checks on reports and deferred work follow an
 * advance; the hover animation alone runs on real time. Two parameterized suites put tables of
 * feed answers and confirmation dialogs through the same steps. The render tests build a new view
 * for each language and font and look for cut text.
 */
#include "ui/settings/general/GeneralSettingsView.h"

#include "core/BundleVersion.h"
#include "core/Settings.h"
#include "core/i18n/Localization.h"
#include "ui/kit/ActionRowButton.h"
#include "ui/kit/BusyIndicator.h"
#include "ui/kit/Divider.h"
#include "ui/kit/LocalizedText.h"
#include "ui/kit/PlainLabel.h"
#include "ui/kit/SegmentedPicker.h"
#include "ui/kit/SwitchToggle.h"
#include "ui/kit/SymbolView.h"
#include "ui/settings/SettingsWindow.h"
#include "ui/settings/general/DonationButton.h"
#include "ui/updates/UpdateAvailableView.h"

#include "AccessibleEvents.h"
#include "GeneralTabTestSupport.h"
#include "RenderCheck.h"
#include "SettingsTabArea.h"
#include "TableText.h"
#include "WheelTurn.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QComboBox>
#include <QEnterEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace kestrune;
using namespace kestrune::test;
using namespace std::chrono_literals;

namespace {

// The width is taken at compile time, so kTabArea has to stay usable in a constant expression.
constexpr int kTabWidth = test::kTabArea.width();

// Shown at the tab's width, tall enough that nothing needs scrolling.
void showWhole(GeneralSettingsView &view, int width = kTabWidth)
{
    // The height of 400 is provisional. The view is shown and its events are processed first, so
    // that the content is laid out before it is asked how high it needs to be at this width.
    view.resize(width, 400);
    view.show();
    QApplication::processEvents();
    // ASSERT_NE needs a function that returns void, and it leaves only this helper. If the content
    // is not found the test is marked as failed, but the caller carries on with the view still 400
    // high.
    QWidget *content = view.findChild<QWidget *>(QStringLiteral("generalContent"));
    ASSERT_NE(content, nullptr);
    // Room to spare goes to the stretch at the bottom.
    view.resize(width, content->heightForWidth(width) + 200);
    QApplication::processEvents();
}

// GoogleTest makes a new fixture object for each test, so stored values, reports and the clock's
// position do not carry over from one test to the next. Within one test they do, even when it
// builds several views.
class GeneralViewTest : public ::testing::Test
{
protected:
    // The view belongs to the test body, so it is destroyed before the fixture's env, whose
    // services it was built on. A test that keeps a view longer than the fixture would break that
    // order.
    std::unique_ptr<GeneralSettingsView> makeView()
    {
        return std::make_unique<GeneralSettingsView>(env.dependencies());
    }

    // The mode's enum value doubles as the segment's number in the picker, so the two numberings
    // have to stay the same.
    QAbstractButton *segment(GeneralSettingsView &view, AppearanceMode mode)
    {
        return view.appearancePicker()->segment(static_cast<int>(mode));
    }

    GeneralTabEnv env;
};

TEST_F(GeneralViewTest, ShowsTheStoredValuesWithoutCountingThemAsChanges)
{
    env.settings.preset(settings::showColoredMenuBarIcon.key, true);
    env.settings.preset(settings::appearanceMode.key, QStringLiteral("dark"));
    env.language.setCurrentLanguage(AppLanguage::German);
    // The clock moves on before the analytics are cleared, so whatever the language change reports
    // within these 50 ms is dropped and cannot be taken for something the view did.
    env.clock.advance(50ms);
    env.autostart.enabled = true;
    env.analytics.clear();
    // The count is taken after the setup, so the later comparison sees only writes made by
    // building and showing the view.
    const int writes = env.settings.writeCount();

    auto view = makeView();
    view->show();
    // A whole second passes before the checks that nothing happened, so a delayed write or report
    // would have come out by then.
    env.clock.advance(1s);
    EXPECT_TRUE(view->coloredIconSwitch()->isChecked());
    EXPECT_TRUE(view->launchAtLoginSwitch()->isChecked());
    EXPECT_TRUE(segment(*view, AppearanceMode::Dark)->isChecked());
    EXPECT_FALSE(segment(*view, AppearanceMode::System)->isChecked());
    EXPECT_EQ(view->languagePicker()->currentText(), QStringLiteral("Deutsch"));
    EXPECT_EQ(env.settings.writeCount(), writes);
    EXPECT_TRUE(env.settingsChanged().isEmpty());
    EXPECT_EQ(env.autostart.calls, QStringList{QStringLiteral("status")}) << "nothing registered on show";
    EXPECT_EQ(env.analytics.named(QStringLiteral("screen_view")).size(), 1);
}

// Input goes through the widgets and results are read from the environment, so each check covers
// the whole path from control to model to store. The last step runs the other way, from the store
// back to the switch.
TEST_F(GeneralViewTest, TheControlsHandTheUsersChoicesToTheModel)
{
    auto view = makeView();
    view->show();
    env.clock.advance(0ms);

    QTest::mouseClick(view->coloredIconSwitch(), Qt::LeftButton);
    QTest::mouseClick(segment(*view, AppearanceMode::Light), Qt::LeftButton);
    QTest::mouseClick(view->launchAtLoginSwitch(), Qt::LeftButton);
    env.clock.advance(0ms);
    EXPECT_TRUE(env.settings.get(settings::showColoredMenuBarIcon));
    EXPECT_EQ(env.settings.get(settings::appearanceMode), AppearanceMode::Light);
    EXPECT_TRUE(env.autostart.enabled);
    // The comparison includes the order, and it is not that of the clicks: the icon switch was
    // clicked first, but its report comes last, after those for the appearance and launch at
    // login.
    EXPECT_EQ(env.settingsChanged(),
              (QStringList{QStringLiteral("appearance=light"), QStringLiteral("launch_at_login=true"),
                           QStringLiteral("colored_menu_bar_icon=true")}));

    // The language from the keyboard: focus the picker and step down.
    view->languagePicker()->setFocus();
    // One step down from English has to land on German, so this relies on the two being neighbours
    // in the picker.
    QTest::keyClick(view->languagePicker(), Qt::Key_Down);
    env.clock.advance(0ms);
    EXPECT_EQ(env.language.currentLanguage(), AppLanguage::German);
    EXPECT_EQ(env.settingsChanged().last(), QStringLiteral("language=de"));

    // Another writer's change shows at once.
    env.settings.set(settings::showColoredMenuBarIcon, false);
    // The clock is not advanced in between, so the switch has to follow within the set call
    // itself.
    EXPECT_FALSE(view->coloredIconSwitch()->isChecked());
}

TEST_F(GeneralViewTest, ARefusedLaunchAtLoginPutsTheSwitchBackAndSaysWhy)
{
    using Cause = LaunchAtLoginFailure::Cause;
    // Pairs each cause of a refusal with the translation key of the note it must show. A new cause
    // with its own note needs a row here.
    const struct
    {
        Cause cause;
        const char *key;
    } cases[] = {{Cause::Other, "general_launch_at_login_failed"},
                 {Cause::PathHasPercentSign, "general_launch_at_login_path_percent"},
                 {Cause::PathNotUtf8, "general_launch_at_login_path_not_utf8"},
                 {Cause::PathHasControlCharacters, "general_launch_at_login_path_control"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.key);
        env.autostart.refusal = LaunchAtLoginFailure{c.cause, QStringLiteral("detail")};
        auto view = makeView();
        view->show();
        // isVisibleTo asks whether the note would show if the view did, so it tells a hidden note
        // from one that is unseen merely because of its window.
        EXPECT_FALSE(view->launchAtLoginFailure()->isVisibleTo(view.get()));
        QTest::mouseClick(view->launchAtLoginSwitch(), Qt::LeftButton);
        EXPECT_FALSE(view->launchAtLoginSwitch()->isChecked());
        EXPECT_TRUE(view->launchAtLoginFailure()->isVisible());
        EXPECT_EQ(view->launchAtLoginFailure()->text(), env.language.localizedString(QString::fromUtf8(c.key)));

        // With the refusal lifted the same switch is clicked again. The first click must have left
        // it off, or this one would turn it off instead of on, and the success must take the old
        // note away.
        env.autostart.refusal.reset();
        QTest::mouseClick(view->launchAtLoginSwitch(), Qt::LeftButton);
        EXPECT_TRUE(view->launchAtLoginSwitch()->isChecked());
        EXPECT_FALSE(view->launchAtLoginFailure()->isVisible());
        // The environment outlives the views of this loop. If the entry stayed enabled, the next
        // view would start with its switch on, and the first click would switch it off instead of
        // asking for what is to be refused.
        env.autostart.enabled = false;
    }
}

// The note is about the last change: one that takes effect by another way
// than the switch clears it too.
TEST_F(GeneralViewTest, TheLaunchAtLoginNoteGoesWhenAResetTurnsItOn)
{
    env.autostart.refusal = LaunchAtLoginFailure{LaunchAtLoginFailure::Cause::Other, QStringLiteral("busy")};
    auto view = makeView();
    view->show();
    QTest::mouseClick(view->launchAtLoginSwitch(), Qt::LeftButton);
    ASSERT_TRUE(view->launchAtLoginFailure()->isVisible());

    // The refusal is lifted first so that the reset, which turns launch at login on, can succeed.
    // The switch is not touched, so the model alone has to bring both the switch and the note up
    // to date.
    env.autostart.refusal.reset();
    view->model().resetAllSettings();
    EXPECT_TRUE(view->launchAtLoginSwitch()->isChecked());
    EXPECT_FALSE(view->launchAtLoginFailure()->isVisible());
}

TEST_F(GeneralViewTest, EveryControlIsReachedByTabAndNamed)
{
    auto view = makeView();
    showWhole(*view);
    view->activateWindow();
    QStringList names;
    QWidget *first = nullptr;
    QWidget *w = view->nextInFocusChain();
    // The focus chain is a ring. The first widget is remembered inside the body, so the test
    // against it passes on the first round and ends the walk when the ring closes. Skipped widgets
    // count towards the limit of 100 too, which stops a chain that never comes back to its start.
    for (int i = 0; i < 100 && w && w != first; ++i, w = w->nextInFocusChain()) {
        if (!first)
            first = w;
        // The policy is tested by its bit: StrongFocus (11) contains TabFocus (1) and passes,
        // while ClickFocus (2) does not. Widgets outside the view or hidden within it are no stops
        // for the user either.
        if (!view->isAncestorOf(w) || !w->isVisibleTo(view.get()) || !(w->focusPolicy() & Qt::TabFocus))
            continue;
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
        ASSERT_NE(a, nullptr);
        QString name = a->text(QAccessible::Name);
        // On Linux a combo box's name is its current item; its label is
        // the one that names it.
        if (qobject_cast<QComboBox *>(w)) {
            // Exactly one label is required: with none the name below would have nothing to come
            // from, and with two it would depend on their order.
            const auto labels = a->relations(QAccessible::Label);
            ASSERT_EQ(labels.size(), 1);
            name = labels.first().first->text(QAccessible::Name);
        }
        EXPECT_FALSE(name.isEmpty()) << w->metaObject()->className();
        names.append(name);
    }
    const auto text = [this](const char *key) { return env.language.localizedString(QString::fromLatin1(key)); };
    // The appearance segments are one stop, the chosen one; the arrow keys
    // move between them.
    for (const QString &wanted :
         {text("general_appearance_system"), text("general_language"), text("general_colored_icon"),
          text("general_launch_at_login"), text("general_check_for_updates"), text("general_update_check_interval"),
          text("general_check_at_startup"), text("general_reset_settings"), text("general_reset_counters"),
          text("general_reset_update_reminder_snooze"), text("general_delete_logs"), text("general_buy_coffee")})
        EXPECT_TRUE(names.contains(wanted)) << wanted.toStdString() << " in " << names.join(", ").toStdString();
    // The walk meets only the chosen segment, so each mode's segment is asked directly here. Its
    // name is its own text, and the description says which setting it belongs to.
    for (AppearanceMode mode : allAppearanceModes()) {
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(segment(*view, mode));
        EXPECT_FALSE(a->text(QAccessible::Name).isEmpty());
        EXPECT_EQ(a->text(QAccessible::Description), text("general_appearance")) << "the choice it belongs to";
    }
}

TEST_F(GeneralViewTest, TheWheelOverAPickerScrollsThePageAndChangesNothing)
{
    auto view = makeView();
    view->resize(test::kTabArea);
    view->show();
    QApplication::processEvents();
    auto *scroll = view->findChild<QScrollArea *>();
    ASSERT_NE(scroll, nullptr);
    // The trace is emptied once the view is up, so that it holds only what the wheel turns cause.
    env.trace.clear();
    // A fatal failure inside the helper would end only the helper. The wrapper ends this test as
    // well, so the checks below do not run on a half-finished state.
    ASSERT_NO_FATAL_FAILURE(expectTheWheelScrollsPastPickers(scroll, {view->languagePicker(), view->intervalPicker()}));
    EXPECT_EQ(env.trace, QStringList()) << "nothing is written or reported";
    EXPECT_EQ(env.language.currentLanguage(), AppLanguage::English);

    // With the keyboard focus the wheel is the picker's.
    view->intervalPicker()->setFocus(Qt::TabFocusReason);
    // The direction is picked so that there is an item to move to: index 0 turns by -1 and index 3
    // by 1. Turning the other way at the first item could leave the index as it was and fail the
    // check below.
    const int index = view->intervalPicker()->currentIndex();
    turnWheel(view->intervalPicker(), index > 0 ? 1 : -1);
    EXPECT_NE(view->intervalPicker()->currentIndex(), index);
}

// A screen reader chooses a segment with its default action: the choice
// is stored and takes effect as a click's does.
TEST_F(GeneralViewTest, TheDefaultActionOfASegmentStoresTheAppearance)
{
    auto view = makeView();
    showWhole(*view);
    // Each step is a real change, from System to Dark and from Dark to Light, which is why exactly
    // two reports are expected after the loop.
    for (const AppearanceMode mode : {AppearanceMode::Dark, AppearanceMode::Light}) {
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(segment(*view, mode));
        ASSERT_NE(a->actionInterface(), nullptr);
        ASSERT_FALSE(a->actionInterface()->actionNames().isEmpty());
        // The action is looked up by position, not by name, because the first name in the list is
        // taken as the default one. The two assertions above keep this line from calling a null
        // interface or reading an empty list.
        a->actionInterface()->doAction(a->actionInterface()->actionNames().first());
        env.clock.advance(0ms);
        EXPECT_EQ(env.settings.get(settings::appearanceMode), mode);
        EXPECT_EQ(env.appearance->isDark(), mode == AppearanceMode::Dark);
    }
    EXPECT_EQ(env.settingsChanged(),
              (QStringList{QStringLiteral("appearance=dark"), QStringLiteral("appearance=light")}));
}

TEST_F(GeneralViewTest, TheLanguageAndIntervalAreChosenThroughAScreenReadersActions)
{
    auto view = makeView();
    showWhole(*view);
    // The item is found by the language's enum value, not by its place, so reordering the picker
    // does not break this. findData gives -1 when no item carries the value.
    actAccessibly(view->languagePicker(), view->languagePicker()->findData(static_cast<int>(AppLanguage::German)));
    EXPECT_EQ(env.language.currentLanguage(), AppLanguage::German);
    actAccessibly(view->intervalPicker(),
                  view->intervalPicker()->findData(static_cast<int>(UpdateCheckInterval::Weekly)));
    EXPECT_EQ(env.settings.get(settings::updateCheckInterval), UpdateCheckInterval::Weekly);
    // The state is read before the action and the opposite is expected after it, so the check
    // holds whichever way the setting starts.
    const bool on = view->startupCheckSwitch()->isChecked();
    actAccessibly(view->startupCheckSwitch());
    EXPECT_EQ(env.settings.get(settings::checkForUpdatesAtStartup), !on);
}

TEST_F(GeneralViewTest, TheArrowKeysChooseTheAppearance)
{
    auto view = makeView();
    showWhole(*view);
    segment(*view, AppearanceMode::System)->setFocus(Qt::TabFocusReason);
    // Keys go to whichever widget has the focus, because an arrow key moves the focus along with
    // the choice. Sent to the System segment each time, the second press would not start from
    // Light.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    env.clock.advance(0ms);
    EXPECT_EQ(env.settings.get(settings::appearanceMode), AppearanceMode::Light);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    env.clock.advance(0ms);
    EXPECT_EQ(env.settings.get(settings::appearanceMode), AppearanceMode::Dark);
    EXPECT_TRUE(segment(*view, AppearanceMode::Dark)->isChecked());
    EXPECT_TRUE(env.appearance->isDark());

    // One stop: Tab leaves the segments, Shift+Tab comes back to the chosen one.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), view->languagePicker());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), segment(*view, AppearanceMode::Dark));
}

TEST_F(GeneralViewTest, TheHeaderShowsNameVersionAndDescription)
{
    auto view = makeView();
    auto *version = view->findChild<PlainLabel *>(QStringLiteral("generalVersion"));
    ASSERT_NE(version, nullptr);
    // The expected text is put together from the same template and the same version values, so a
    // new release does not need a change here.
    EXPECT_EQ(version->text(), fillPlaceholders(env.language.localizedString(QStringLiteral("about_version")),
                                                {appVersion(), buildNumber()}));
    EXPECT_EQ(view->findChild<PlainLabel *>(QStringLiteral("generalName"))->text(), QStringLiteral("Kestrune"));

    // The description under them: its own key, secondary, centred, and
    // following the language.
    auto *description = view->findChild<LocalizedText *>(QStringLiteral("generalDescription"));
    ASSERT_NE(description, nullptr);
    EXPECT_EQ(description->key(), QStringLiteral("general_description"));
    EXPECT_EQ(description->text(), env.language.localizedString(QStringLiteral("general_description")));
    EXPECT_EQ(description->foreground(), ThemeColor::Secondary);
    EXPECT_TRUE(description->alignment() & Qt::AlignHCenter);
    env.language.setCurrentLanguage(AppLanguage::Dutch);
    // The new language reaches the labels through the clock, so the text is read only after it has
    // moved on.
    env.clock.advance(100ms);
    EXPECT_EQ(description->text(), env.language.localizedString(QStringLiteral("general_description")));
    // Guards the check above, which would also pass if both sides had stayed English: the shown
    // text has to differ from the one in the English table.
    EXPECT_NE(description->text(), tableText(QStringLiteral("en"), QStringLiteral("general_description")));
}

// From top to bottom: the header, the five features each beside its
// symbol, the preferences, the updates, the resets and the support, with a
// divider between each pair of neighbouring sections.
TEST_F(GeneralViewTest, SectionsAndRowsStandInTheirOrder)
{
    auto view = makeView();
    showWhole(*view);
    QWidget *content = view->findChild<QWidget *>(QStringLiteral("generalContent"));
    ASSERT_NE(content, nullptr);
    // Positions are mapped to the content widget, since the compared widgets sit in different
    // parents and their own y values could not be compared.
    const auto top = [content](const QWidget *w) { return w->mapTo(content, QPoint(0, 0)).y(); };
    // Finds a label by its translation key, so the test does not depend on the language. It gives
    // null when there is none, which the assertions in the loops below turn into a failure.
    const auto keyed = [content](const char *key) -> QWidget * {
        for (LocalizedText *l : content->findChildren<LocalizedText *>()) {
            if (l->key() == QLatin1String(key))
                return l;
        }
        return nullptr;
    };
    const auto symbol = [content](const char *name) -> QWidget * {
        for (SymbolView *s : content->findChildren<SymbolView *>()) {
            if (s->symbol() == QLatin1String(name))
                return s;
        }
        return nullptr;
    };

    // This list is the expected order from top to bottom. A row added to the tab goes in here at
    // its place, and the loop further down then checks it against both neighbours.
    QList<QWidget *> order = {symbol("shield.checkered"), view->findChild<QWidget *>(QStringLiteral("generalName")),
                              view->findChild<QWidget *>(QStringLiteral("generalVersion")),
                              view->findChild<QWidget *>(QStringLiteral("generalDescription")),
                              keyed("general_features_title")};
    const std::pair<const char *, const char *> features[] = {{"shield.fill", "general_feature_1"},
                                                              {"bell.fill", "general_feature_2"},
                                                              {"clock.fill", "general_feature_3"},
                                                              {"arrow.clockwise", "general_feature_4"},
                                                              {"chart.bar.fill", "general_feature_5"}};
    for (const auto &[icon, key] : features) {
        SCOPED_TRACE(key);
        QWidget *text = keyed(key);
        QWidget *mark = symbol(icon);
        ASSERT_NE(text, nullptr);
        ASSERT_NE(mark, nullptr);
        // The symbol on the text's line, before it.
        const QRect textBox(text->mapTo(content, QPoint(0, 0)), text->size());
        const QRect markBox(mark->mapTo(content, QPoint(0, 0)), mark->size());
        // QRect::right() is the last column inside the box: a symbol at x 0 with width 16 ends at
        // 15. The text may therefore start at 16 but not at 15.
        EXPECT_LT(markBox.right(), textBox.left());
        EXPECT_TRUE(textBox.top() <= markBox.center().y() && markBox.center().y() <= textBox.bottom());
        order.append(text);
    }
    order += {keyed("general_settings_title"),
              view->appearancePicker(),
              view->languagePicker(),
              view->coloredIconSwitch(),
              view->launchAtLoginSwitch(),
              keyed("general_updates_title"),
              view->checkNowRow(),
              view->intervalPicker(),
              view->startupCheckSwitch(),
              keyed("general_reset_title"),
              view->resetSettingsRow(),
              view->resetCountersRow(),
              view->resetReminderRow(),
              view->deleteLogsRow(),
              keyed("general_support_title"),
              view->findChild<QWidget *>(QStringLiteral("supportDescription")),
              view->donationButton()};
    // Null is ruled out before the widget is used, and a failed assertion ends the test. The
    // comparison is strict, so two entries with the same top count as out of order.
    for (qsizetype i = 0; i < order.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(order[i], nullptr);
        EXPECT_TRUE(order[i]->isVisibleTo(view.get()));
        if (i > 0) {
            EXPECT_LT(top(order[i - 1]), top(order[i]));
        }
    }

    // One divider between each pair of sections, across the whole width.
    const QList<QWidget *> sections = {
        view->findChild<QWidget *>(QStringLiteral("generalName"))->parentWidget(),
        keyed("general_features_title")->parentWidget(),
        view->findChild<QWidget *>(QStringLiteral("generalPreferences")),
        view->findChild<QWidget *>(QStringLiteral("generalUpdates")),
        view->findChild<QWidget *>(QStringLiteral("generalReset")),
        view->findChild<QWidget *>(QStringLiteral("generalSupport")),
    };
    // Only direct children count, so a divider inside a section is left out. They come in the
    // order of the child list, which has to match their order on the page: six sections need five
    // dividers, and divider i lies between sections i and i + 1.
    const QList<Divider *> dividers = content->findChildren<Divider *>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(dividers.size(), sections.size() - 1);
    for (qsizetype i = 0; i + 1 < sections.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(sections[i], nullptr);
        ASSERT_NE(sections[i + 1], nullptr);
        // Less-or-equal lets a section and its divider touch but not overlap.
        EXPECT_LE(top(sections[i]) + sections[i]->height(), top(dividers[i]));
        EXPECT_LE(top(dividers[i]) + dividers[i]->height(), top(sections[i + 1]));
        EXPECT_EQ(dividers[i]->width(), content->width());
    }
}

// --- updates ------------------------------------------------------------------

TEST_F(GeneralViewTest, TheUpdatePreferencesShowAndWriteTheStoredValues)
{
    env.settings.preset(settings::updateCheckInterval.key, QStringLiteral("fortnightly"));
    auto view = makeView();
    EXPECT_EQ(view->intervalPicker()->currentIndex(), -1) << "a stored text naming no interval shows no item";
    EXPECT_EQ(view->intervalPicker()->count(), 5);
    EXPECT_TRUE(view->startupCheckSwitch()->isChecked());

    // setCurrentIndex does not emit activated, which Qt keeps for a user's choice, so the signal
    // is sent by hand. Index 3 must be the weekly entry, as the stored text below shows.
    view->intervalPicker()->setCurrentIndex(3);
    Q_EMIT view->intervalPicker()->activated(3);
    QTest::mouseClick(view->startupCheckSwitch(), Qt::LeftButton);
    env.clock.advance(0ms);
    EXPECT_EQ(env.settings.value(settings::updateCheckInterval.key).toString(), QStringLiteral("weekly"));
    EXPECT_FALSE(env.settings.get(settings::checkForUpdatesAtStartup));
    EXPECT_EQ(env.settingsChanged(), (QStringList{QStringLiteral("update_check_interval=weekly"),
                                                  QStringLiteral("check_updates_at_startup=false")}));
    EXPECT_EQ(view->intervalPicker()->currentText(),
              env.language.localizedString(QStringLiteral("update_interval_weekly")));
}

// One answer of the update feed and what the user must see for it. A null titleKey means that the
// update sheet is expected; detail is then not looked at.
struct CheckAnswerCase
{
    const char *name;
    // Plays the feed's reply. The cases answer request 0, the only one the test lets through.
    std::function<void(FakeFeedTransport &)> answer;
    const char *titleKey; // of the message box; none: the update sheet
    QString detail;
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of the struct.
// Failure messages then show the case's name and not its raw bytes.
void PrintTo(const CheckAnswerCase &c, std::ostream *os)
{
    *os << c.name;
}

// The plain fixture already derives from testing::Test, so only the parameter interface is added.
// Deriving from TestWithParam would bring in a second Test base.
class CheckNowTest : public GeneralViewTest, public ::testing::WithParamInterface<CheckAnswerCase>
{};

TEST_P(CheckNowTest, TheHomebrewRoadShowsItsOwnAnswer)
{
    const CheckAnswerCase &c = GetParam();
    // The update route is chosen before makeView, because the view gets its services when it is
    // built.
    env.buildUpdates(true);
    auto view = makeView();
    showWhole(*view);
    EXPECT_FALSE(view->checkingIndicator()->isVisible());

    QTest::mouseClick(view->checkNowRow(), Qt::LeftButton);
    EXPECT_TRUE(view->checkingIndicator()->isVisible());
    EXPECT_TRUE(view->checkNowRow()->actionsBlocked());
    // The second click falls while the first check is still running and the row is blocked, so the
    // number of requests has to stay at one.
    QTest::mouseClick(view->checkNowRow(), Qt::LeftButton);
    EXPECT_EQ(env.transport.requests.size(), 1u);

    c.answer(env.transport);
    env.clock.advance(0ms);
    EXPECT_FALSE(view->checkingIndicator()->isVisible());
    EXPECT_FALSE(view->checkNowRow()->actionsBlocked());
    ASSERT_NE(view->openDialog(), nullptr);
    EXPECT_TRUE(view->openDialog()->isVisible());
    // The sheet has no message box to look into, so this case ends here. The other cases go on to
    // compare title and detail.
    if (!c.titleKey) {
        auto *sheet = qobject_cast<UpdateAvailableView *>(view->openDialog());
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(sheet->version(), QStringLiteral("2.0"));
        EXPECT_TRUE(sheet->isBrewInstall());
        return;
    }
    auto *box = qobject_cast<QMessageBox *>(view->openDialog());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), env.language.localizedString(QString::fromLatin1(c.titleKey)));
    EXPECT_EQ(box->informativeText(), c.detail);
    // The detail may come from outside, as in the Offline case, whose text holds bold tags. Qt's
    // default format guesses and could draw such text as markup, while plain text shows the tags
    // as they are.
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    box->buttons().first()->click();
    EXPECT_FALSE(box->isVisible());
}

// A feed with 2.0 counts as newer and one with 1.0 does not, so the tested version has to be at
// least 1.0 and below 2.0. Offline fails in the transport and Unreadable only when the body is
// read; both share a title and differ in their detail.
INSTANTIATE_TEST_SUITE_P(
    Answers, CheckNowTest,
    ::testing::Values(
        CheckAnswerCase{
            "Newer", [](FakeFeedTransport &t) { t.respondWithBody(0, appcastWithVersions({"2.0"})); }, nullptr, {}},
        CheckAnswerCase{"UpToDate", [](FakeFeedTransport &t) { t.respondWithBody(0, appcastWithVersions({"1.0"})); },
                        "update_no_updates_title", QStringLiteral("You are using the latest version of Kestrune.")},
        CheckAnswerCase{"Offline",
                        [](FakeFeedTransport &t) { t.respondWithError(0, QStringLiteral("<b>Host</b> not found")); },
                        "updater_check_failed", QStringLiteral("<b>Host</b> not found")},
        CheckAnswerCase{"Unreadable", [](FakeFeedTransport &t) { t.respondWithBody(0, "<html>"); },
                        "updater_check_failed", QStringLiteral("The update feed could not be read.")}));

TEST_F(GeneralViewTest, OtherInstallsShowOnlyTheBusyStateForTwoSeconds)
{
    auto view = makeView();
    showWhole(*view);
    QTest::keyClick(view->checkNowRow(), Qt::Key_Space);
    env.clock.advance(0ms);
    // Here the updater is started and told to check, and no answer comes back to the tab. The
    // clock alone ends the busy state, so it is still on at 0 ms and gone after 2 s, with no
    // dialog opened.
    EXPECT_EQ(env.updaterLog, (QStringList{QStringLiteral("start"), QStringLiteral("check")}));
    EXPECT_TRUE(view->checkingIndicator()->isVisible());
    env.clock.advance(2s);
    EXPECT_FALSE(view->checkingIndicator()->isVisible());
    EXPECT_EQ(view->openDialog(), nullptr);
}

TEST_F(GeneralViewTest, AnAnswerAfterTheTabWasReplacedShowsNothing)
{
    env.buildUpdates(true);
    auto view = makeView();
    QTest::mouseClick(view->checkNowRow(), Qt::LeftButton);
    // The view goes away while its request is still open. The answer that follows must neither
    // reach the destroyed view nor open a sheet without it.
    view.reset();
    env.transport.respondWithBody(0, appcastWithVersions({"2.0"}));
    env.clock.advance(1s);
    // Other top-level widgets may exist; only an update sheet among them fails the check.
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty() || [] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<UpdateAvailableView *>(w))
                return false;
        return true;
    }());
}

// --- reset and maintenance -------------------------------------------------------

struct ConfirmCase
{
    const char *name;
    // A pointer to the getter, not to a row, because the table is built before there is a view. It
    // is applied to the test's own view in askFor.
    ActionRowButton *(GeneralSettingsView::*row)() const;
    const char *titleKey;
    const char *messageKey;
    const char *buttonKey;
    // The entry expected among the changed settings, in the form name=value.
    QString report;
    // A console line that the confirmed action must write. It is looked for anywhere among the
    // lines.
    QString lastLine;
};

void PrintTo(const ConfirmCase &c, std::ostream *os)
{
    *os << c.name;
}

class ConfirmTest : public GeneralViewTest, public ::testing::WithParamInterface<ConfirmCase>
{
protected:
    // Relies on the dialog being opened without blocking, since mouseClick has to return before
    // the box can be fetched. The result is null when no dialog is open or it is not a message
    // box.
    QMessageBox *askFor(GeneralSettingsView &view)
    {
        QTest::mouseClick((view.*GetParam().row)(), Qt::LeftButton);
        return qobject_cast<QMessageBox *>(view.openDialog());
    }
    // Buttons are found by role, because their texts depend on the language and their order on the
    // platform. The caller must be ready for null.
    static QAbstractButton *buttonWithRole(QMessageBox &box, QMessageBox::ButtonRole role)
    {
        for (QAbstractButton *b : box.buttons())
            if (box.buttonRole(b) == role)
                return b;
        return nullptr;
    }
};

TEST_P(ConfirmTest, AsksFirstAndActsOnlyOnTheDestructiveButton)
{
    const ConfirmCase &c = GetParam();
    auto view = makeView();
    showWhole(*view);
    // The logs are emptied after the view is shown, so that what follows comes from the dialog
    // alone.
    env.console.clear();
    env.analytics.clear();

    QMessageBox *box = askFor(*view);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->text(), env.language.localizedString(QString::fromLatin1(c.titleKey)));
    EXPECT_EQ(box->informativeText(), env.language.localizedString(QString::fromLatin1(c.messageKey)));
    QAbstractButton *cancel = buttonWithRole(*box, QMessageBox::RejectRole);
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->text(), env.language.localizedString(QStringLiteral("general_cancel")));
    cancel->click();
    // A full second is given, so that an action wrongly started by cancel would have left a line
    // or an event before the checks.
    env.clock.advance(1s);
    EXPECT_TRUE(env.console.lines.isEmpty()) << "cancel does nothing";
    EXPECT_TRUE(env.analytics.events.isEmpty());

    // The row is clicked again for a second dialog. The first one was closed by cancel, and its
    // pointer is not used any further.
    box = askFor(*view);
    ASSERT_NE(box, nullptr);
    QAbstractButton *confirmButton = buttonWithRole(*box, QMessageBox::DestructiveRole);
    ASSERT_NE(confirmButton, nullptr);
    EXPECT_EQ(confirmButton->text(), env.language.localizedString(QString::fromLatin1(c.buttonKey)));
    confirmButton->click();
    env.clock.advance(0ms);
    ASSERT_FALSE(env.console.lines.isEmpty());
    EXPECT_TRUE(env.console.lines.contains(c.lastLine));
    EXPECT_TRUE(env.settingsChanged().contains(c.report));
}

// The row that resets the update reminder is not in this table, because it acts without asking and
// has no dialog to check.
INSTANTIATE_TEST_SUITE_P(
    Dialogs, ConfirmTest,
    ::testing::Values(
        ConfirmCase{"ResetSettings", &GeneralSettingsView::resetSettingsRow, "general_reset_settings_confirm_title",
                    "general_reset_settings_confirm_message", "general_reset_settings_confirm_button",
                    QStringLiteral("reset_all_settings=true"), QStringLiteral("✅ All settings reset to default")},
        ConfirmCase{"ResetCounters", &GeneralSettingsView::resetCountersRow, "general_reset_counters_confirm_title",
                    "general_reset_counters_confirm_message", "general_reset_counters_confirm_button",
                    QStringLiteral("reset_counters=true"), QStringLiteral("✅ All counters reset")},
        ConfirmCase{"DeleteLogs", &GeneralSettingsView::deleteLogsRow, "general_delete_logs_confirm_title",
                    "general_delete_logs_confirm_message", "general_delete_logs_confirm_button",
                    QStringLiteral("delete_logs=true"), QStringLiteral("✅ All logs deleted")}));

TEST_F(GeneralViewTest, TheReminderRowActsAtOnceAndTheDeleteRowIsDestructive)
{
    auto view = makeView();
    QTest::mouseClick(view->resetReminderRow(), Qt::LeftButton);
    EXPECT_EQ(view->openDialog(), nullptr);
    EXPECT_EQ(env.settingsChanged(), QStringList{QStringLiteral("reset_update_reminder_snooze=true")});
    EXPECT_EQ(view->deleteLogsRow()->variant(), ActionRowButton::Variant::Destructive);
    EXPECT_EQ(view->resetSettingsRow()->variant(), ActionRowButton::Variant::Standard);
}

// --- support ----------------------------------------------------------------------

TEST_F(GeneralViewTest, TheDonationButtonOpensThePageAndReportsEveryClick)
{
    auto view = makeView();
    showWhole(*view);
    DonationButton *button = view->donationButton();
    ASSERT_TRUE(button->isVisible());
    // The click is aimed at the middle of the face, because the widget is larger than the part
    // that reacts. The space key needs no position. Both must open the page, which gives two equal
    // entries.
    QTest::mouseClick(button, Qt::LeftButton, {}, button->faceRect().center().toPoint());
    QTest::keyClick(button, Qt::Key_Space);
    EXPECT_EQ(env.opened, (QList<QUrl>{*env.donationPage, *env.donationPage}));
    const auto clicks = env.analytics.named(QStringLiteral("support_link_clicked"));
    ASSERT_EQ(clicks.size(), 2);
    EXPECT_EQ(clicks.first().properties,
              (QVariantMap{{QStringLiteral("source"), QStringLiteral("buy_me_coffee_button")}}));
    QTest::mouseMove(button, button->faceRect().center().toPoint());
    EXPECT_EQ(button->cursor().shape(), Qt::PointingHandCursor);
}

// Hover, the hand cursor and the click all belong to the yellow face: the
// room kept around it (for the grown face and its shadow) does nothing.
TEST_F(GeneralViewTest, TheDonationButtonActsOnlyOnItsFace)
{
    auto view = makeView();
    showWhole(*view);
    DonationButton *button = view->donationButton();
    const QRectF face = button->faceRect();
    // The cases below use a point 4 to the left of the face, which must still lie in the widget.
    // With a left edge at 10 it is x 6; with 3 it would be -1, outside the button.
    ASSERT_GT(face.left(), 4) << "room around the face";
    const struct
    {
        const char *name;
        QPoint at;
        bool acts;
    } cases[] = {
        {"centre of the face", face.center().toPoint(), true},
        {"just inside its left edge", QPoint(int(face.left()) + 2, int(face.center().y())), true},
        {"left of the face", QPoint(int(face.left()) - 4, int(face.center().y())), false},
        {"below the face", QPoint(int(face.center().x()), int(face.bottom()) + 4), false},
        {"a corner of the widget", QPoint(1, 1), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied each round, so the size afterwards is the result of this one click: 1 on the
        // face and 0 beside it.
        env.opened.clear();
        // From elsewhere: a move to where the pointer already is sends nothing.
        QTest::mouseMove(button, QPoint(0, button->height() - 1));
        QTest::mouseMove(button, c.at);
        QApplication::processEvents();
        EXPECT_EQ(button->isHovered(), c.acts);
        EXPECT_EQ(button->cursor().shape() == Qt::PointingHandCursor, c.acts);
        QTest::mouseClick(button, Qt::LeftButton, {}, c.at);
        EXPECT_EQ(env.opened.size(), c.acts ? 1 : 0);
    }
}

TEST_F(GeneralViewTest, WithoutADonationPageThereIsNoButton)
{
    // The page is taken away before the view is built. The button object still exists, so it can
    // be asked whether it is visible.
    env.donationPage.reset();
    auto view = makeView();
    showWhole(*view);
    EXPECT_FALSE(view->donationButton()->isVisible());
}

TEST(DonationButtonTest, UnderThePointerItGrowsLightensAndCastsAStrongerShadow)
{
    GeneralTabEnv env;
    DonationButton button(env.language);
    EXPECT_DOUBLE_EQ(button.scale(), 1.0);
    // The tolerance of 0.005 is slightly more than one step of an 8-bit channel (1/255, about
    // 0.004), so rounding passes but the hover value of 0.9 does not.
    EXPECT_NEAR(button.fillColor().greenF(), 0.867, 0.005);
    EXPECT_DOUBLE_EQ(button.shadowOpacity(), 0.1);
    EXPECT_DOUBLE_EQ(button.shadowRadius(), 4.0);
    EXPECT_DOUBLE_EQ(button.shadowOffset(), 2.0);
    EXPECT_EQ(button.fillColor().redF(), 1.0);
    EXPECT_EQ(button.fillColor().blueF(), 0.0);
    const QSize before = button.sizeHint();

    const QPointF onFace = button.faceRect().center();
    // The button is not shown, so no real pointer reaches it and the event is made by hand. Its
    // three positions, local, in the window and on the screen, can be the same here.
    QEnterEvent enter(onFace, onFace, onFace);
    QApplication::sendEvent(&button, &enter);
    // Checked right after the event: the progress must not jump to its end but run there over
    // time.
    EXPECT_LT(button.hoverProgress(), 1.0);
    // The animation follows real time and not env.clock, so the test really waits, with 80 ms to
    // spare for a late last frame.
    QTest::qWait(DonationButton::kAnimationMs + 80);
    EXPECT_DOUBLE_EQ(button.scale(), 1.02);
    EXPECT_NEAR(button.fillColor().greenF(), 0.9, 0.005);
    EXPECT_DOUBLE_EQ(button.shadowOpacity(), 0.18);
    EXPECT_DOUBLE_EQ(button.shadowRadius(), 7.0);
    EXPECT_DOUBLE_EQ(button.shadowOffset(), 3.0);
    EXPECT_EQ(button.sizeHint(), before) << "hovering changes the drawing, not the layout";
    EXPECT_GE(button.sizeHint().height(), DonationButton::kFrameHeight);

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&button, &leave);
    QTest::qWait(DonationButton::kAnimationMs + 80);
    EXPECT_DOUBLE_EQ(button.scale(), 1.0);
}

TEST(GeneralViewRender, NoTextIsCutInAnyLanguageOrAtTheLargerFont)
{
    GeneralTabEnv env;
    // The longest note under the launch-at-login switch, shown the way a
    // refusal shows it.
    env.autostart.refusal =
        LaunchAtLoginFailure{LaunchAtLoginFailure::Cause::PathHasPercentSign, QStringLiteral("/opt/100%")};
    forEachLanguageAndFont(env.language, env.clock, [&](const RenderCase &c) {
        GeneralSettingsView view(env.dependencies());
        // The refused change is made before the view is measured, so the height found by showWhole
        // includes the note. The view is new for each case and would otherwise start without one.
        view.model().setLaunchAtLogin(true);
        // The width comes from the room the current language leaves for the tab, not from the
        // fixed default.
        showWhole(view, test::tabRoom(env.language).width());
        EXPECT_TRUE(view.launchAtLoginFailure()->isVisible());
        EXPECT_TRUE(showsAllTexts(&view));
        // The appearance picker keeps its width where its texts fit.
        if (c.language == AppLanguage::English) {
            EXPECT_EQ(view.appearancePicker()->width(), 200);
        }
    });
}

TEST(GeneralViewRender, EveryLaunchAtLoginNoteShowsWhole)
{
    using Cause = LaunchAtLoginFailure::Cause;
    GeneralTabEnv env;
    forEachLanguageAndFont(env.language, env.clock, [&](const RenderCase &) {
        // The cause left out here, the percent sign, is the one the test above already shows.
        for (const Cause cause : {Cause::Other, Cause::PathNotUtf8, Cause::PathHasControlCharacters}) {
            env.autostart.refusal = LaunchAtLoginFailure{cause, QString()};
            GeneralSettingsView view(env.dependencies());
            view.model().setLaunchAtLogin(true);
            showWhole(view, test::tabRoom(env.language).width());
            // Only the part around the note is checked, since the rest of the tab is covered by
            // the test above.
            EXPECT_TRUE(showsAllTexts(view.launchAtLoginFailure()->parentWidget()));
        }
    });
}

} // namespace
