#include "ui/settings/general/GeneralSettingsView.h"

#include "core/BundleVersion.h"
#include "core/Settings.h"
#include "core/i18n/Localization.h"
#include "ui/kit/PlainLabel.h"
#include "ui/kit/SwitchToggle.h"

#include "GeneralTabTestSupport.h"
#include "RenderCheck.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace kestrune;
using namespace kestrune::test;
using namespace std::chrono_literals;

namespace {

// The width the settings window gives a tab: the window less its sidebar
// and the divider beside it.
constexpr int kTabWidth = 700 - 150 - 1;

// Shown at the tab's width, tall enough that nothing needs scrolling.
void showWhole(GeneralSettingsView &view)
{
    view.resize(kTabWidth, 400);
    view.show();
    QApplication::processEvents();
    QWidget *content = view.findChild<QWidget *>(QStringLiteral("generalContent"));
    ASSERT_NE(content, nullptr);
    // Room to spare goes to the stretch at the bottom.
    view.resize(kTabWidth, content->heightForWidth(kTabWidth) + 200);
    QApplication::processEvents();
}

class GeneralViewTest : public ::testing::Test
{
protected:
    std::unique_ptr<GeneralSettingsView> makeView()
    {
        if (!env.browser)
            env.build(HandlerSide{}, HandlerSide{});
        if (!env.updates)
            env.buildUpdates(false);
        if (!env.appearance)
            env.appearance = std::make_unique<AppearanceManager>(env.desktop, env.clock);
        return std::make_unique<GeneralSettingsView>(GeneralSettingsModel::Dependencies{
            env.settings, env.console, env.clock, env.language, *env.browser, *env.email, env.log, *env.updates,
            env.autostart, *env.appearance, env.preferredLanguages});
    }

    QAbstractButton *segment(GeneralSettingsView &view, AppearanceMode mode)
    {
        return view.appearanceButtons()->button(static_cast<int>(mode));
    }

    GeneralTabEnv env;
};

TEST_F(GeneralViewTest, ShowsTheStoredValuesWithoutCountingThemAsChanges)
{
    env.settings.preset(settings::showColoredMenuBarIcon.key, true);
    env.settings.preset(settings::appearanceMode.key, QStringLiteral("dark"));
    env.language.setCurrentLanguage(AppLanguage::German);
    env.clock.advance(50ms);
    env.autostart.enabled = true;
    env.analytics.clear();
    const int writes = env.settings.writeCount();

    auto view = makeView();
    view->show();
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
    EXPECT_EQ(env.settingsChanged(),
              (QStringList{QStringLiteral("appearance=light"), QStringLiteral("launch_at_login=true"),
                           QStringLiteral("colored_menu_bar_icon=true")}));

    // The language from the keyboard: focus the picker and step down.
    view->languagePicker()->setFocus();
    QTest::keyClick(view->languagePicker(), Qt::Key_Down);
    env.clock.advance(0ms);
    EXPECT_EQ(env.language.currentLanguage(), AppLanguage::German);
    EXPECT_EQ(env.settingsChanged().last(), QStringLiteral("language=de"));

    // Another writer's change shows at once.
    env.settings.set(settings::showColoredMenuBarIcon, false);
    EXPECT_FALSE(view->coloredIconSwitch()->isChecked());
}

TEST_F(GeneralViewTest, ARefusedLaunchAtLoginPutsTheSwitchBackAndSaysSo)
{
    env.autostart.refusal = QStringLiteral("read-only");
    auto view = makeView();
    view->show();
    EXPECT_FALSE(view->launchAtLoginFailure()->isVisibleTo(view.get()));
    QTest::mouseClick(view->launchAtLoginSwitch(), Qt::LeftButton);
    EXPECT_FALSE(view->launchAtLoginSwitch()->isChecked());
    EXPECT_TRUE(view->launchAtLoginFailure()->isVisible());
    EXPECT_EQ(view->launchAtLoginFailure()->text(),
              env.language.localizedString(QStringLiteral("general_launch_at_login_failed")));

    env.autostart.refusal.reset();
    QTest::mouseClick(view->launchAtLoginSwitch(), Qt::LeftButton);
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
    for (int i = 0; i < 100 && w && w != first; ++i, w = w->nextInFocusChain()) {
        if (!first)
            first = w;
        if (!view->isAncestorOf(w) || !w->isVisibleTo(view.get()) || !(w->focusPolicy() & Qt::TabFocus))
            continue;
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
        ASSERT_NE(a, nullptr);
        QString name = a->text(QAccessible::Name);
        // On Linux a combo box's name is its current item; its label is
        // the one that names it.
        if (qobject_cast<QComboBox *>(w)) {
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
    for (const QString &wanted : {text("general_appearance_system"), text("general_language"),
                                  text("general_colored_icon"), text("general_launch_at_login")})
        EXPECT_TRUE(names.contains(wanted)) << wanted.toStdString() << " in " << names.join(", ").toStdString();
    for (AppearanceMode mode : allAppearanceModes()) {
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(segment(*view, mode));
        EXPECT_FALSE(a->text(QAccessible::Name).isEmpty());
    }
}

TEST_F(GeneralViewTest, TheArrowKeysChooseTheAppearance)
{
    auto view = makeView();
    showWhole(*view);
    segment(*view, AppearanceMode::System)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    env.clock.advance(0ms);
    EXPECT_EQ(env.settings.get(settings::appearanceMode), AppearanceMode::Light);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    env.clock.advance(0ms);
    EXPECT_EQ(env.settings.get(settings::appearanceMode), AppearanceMode::Dark);
    EXPECT_TRUE(segment(*view, AppearanceMode::Dark)->isChecked());
    EXPECT_TRUE(env.appearance->isDark());
}

TEST_F(GeneralViewTest, TheHeaderShowsNameVersionAndDescription)
{
    auto view = makeView();
    auto *version = view->findChild<PlainLabel *>(QStringLiteral("generalVersion"));
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->text(), fillPlaceholders(env.language.localizedString(QStringLiteral("about_version")),
                                                {appVersion(), buildNumber()}));
    EXPECT_EQ(view->findChild<PlainLabel *>(QStringLiteral("generalName"))->text(), QStringLiteral("Kestrune"));
}

TEST(GeneralViewRender, NoTextIsCutInAnyLanguageOrAtTheLargerFont)
{
    GeneralTabEnv env;
    env.build(HandlerSide{}, HandlerSide{});
    env.buildUpdates(false);
    env.appearance = std::make_unique<AppearanceManager>(env.desktop, env.clock);
    forEachLanguageAndFont(env.language, env.clock, [&](const RenderCase &) {
        GeneralSettingsView view(GeneralSettingsModel::Dependencies{env.settings,
                                                                    env.console,
                                                                    env.clock,
                                                                    env.language,
                                                                    *env.browser,
                                                                    *env.email,
                                                                    env.log,
                                                                    *env.updates,
                                                                    env.autostart,
                                                                    *env.appearance,
                                                                    {}});
        // The failure note, too, shown the way a refusal shows it.
        view.launchAtLoginFailure()->parentWidget()->show();
        showWhole(view);
        EXPECT_TRUE(showsAllTexts(&view));
    });
}

} // namespace
