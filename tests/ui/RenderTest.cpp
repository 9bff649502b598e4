// Every view of the shell shows its texts whole in all ten tables, at the
// default font and at an 11 pt one.
#include "RenderCheck.h"
#include "ShellTestSupport.h"

#include "core/MakerLinks.h"
#include "core/handlers/ChangeLog.h"
#include "ui/AboutWindow.h"
#include "ui/WindowController.h"
#include "ui/settings/SettingsTabSwitcher.h"
#include "ui/settings/SettingsWindow.h"
#include "ui/settings/TabButton.h"
#include "ui/tray/MenuBarPanel.h"
#include "ui/updates/UpdateAvailableView.h"

#include <gtest/gtest.h>

namespace kestrune {
namespace {

using test::HandlerSide;
using test::ShellEnv;

// The four looks of a status row, each with a should-be line where it has one.
HandlerSide side(bool isProtected, bool isMismatch, const QString &current, const QString &target)
{
    // A mismatch is made by the two desktop file names being different, not by the display names.
    // For a matching row the caller passes the same display name twice.
    return {QStringLiteral("current.desktop"), current,
            isMismatch ? QStringLiteral("target.desktop") : QStringLiteral("current.desktop"), target, isProtected};
}

TEST(RenderTest, MenuBarPanelInEveryRowCase)
{
    struct Case
    {
        const char *name;
        HandlerSide browser;
        HandlerSide email;
    };
    const QString web = QStringLiteral("Firefox ESR");
    const QString mail = QStringLiteral("Thunderbird Mail");
    // At 46 characters far longer than the other names. It is the target in both mismatch cases
    // and the browser's own name in the protected one.
    const QString longName = QStringLiteral("Chromium Web Browser (Developer Channel Build)");
    const Case cases[] = {
        {"mismatch, protected", side(true, true, web, longName), side(true, true, mail, longName)},
        {"mismatch, not protected", side(false, true, web, longName), side(false, true, mail, longName)},
        {"protected", side(true, false, longName, longName), side(true, false, mail, mail)},
        {"not protected", side(false, false, web, web), side(false, false, mail, mail)},
        {"none yet", HandlerSide{QString(), QString(), QString(), QString(), false}, HandlerSide{}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh environment, and the call below goes through ten tables at two
        // fonts, so five cases make 100 panels.
        ShellEnv env;
        env.build(c.browser, c.email);
        test::forEachLanguageAndFont(env.language, env.clock, [&](const test::RenderCase &) {
            // Made inside the callback because a widget has to be created under the case's font
            // and language to be measured with them.
            MenuBarPanel panel(*env.browser, *env.email, env.language);
            panel.popup(QRect(100, 0, 22, 22));
            EXPECT_TRUE(test::showsAllTexts(&panel));
            // The width must not follow the texts: a long name has to find its room within the
            // fixed width.
            EXPECT_EQ(panel.width(), MenuBarPanel::kWidth);
        });
    }
}

// The windows rendered here are given no browser or mail handler, so default handler sides will
// do. GoogleTest makes a new fixture, and with it a new environment, for each test.
class WindowRender : public ::testing::Test
{
protected:
    ShellEnv env;
    WindowRender() { env.build({}, {}); }
};

TEST_F(WindowRender, SettingsSidebar)
{
    SettingsTabSwitcher switcher(env.clock);
    test::forEachLanguageAndFont(env.language, env.clock, [&](const test::RenderCase &c) {
        SettingsWindow window(env.language, switcher, env.clock);
        window.show();
        // The sidebar is reached as the parent of a tab button, so this relies on the buttons
        // being its direct children. Only the sidebar's texts are checked, not those of the tab
        // beside it.
        QWidget *sidebar = window.tabButton(SettingsTab::General)->parentWidget();
        EXPECT_TRUE(test::showsAllTexts(sidebar));
        // Wider only as far as the titles need, and never past its limit
        // in any of our tables: the tab keeps most of the window.
        EXPECT_GE(sidebar->width(), SettingsWindow::kSidebarWidth);
        EXPECT_LE(sidebar->width(), SettingsWindow::kSidebarMaxWidth);
        // English at the default font is the base case: its titles must fit the standard width, so
        // any growth here is an error, while other cases may widen up to the limit.
        if (c.language == AppLanguage::English && !c.largeFont) {
            EXPECT_EQ(sidebar->width(), SettingsWindow::kSidebarWidth);
        }
    });
}

TEST_F(WindowRender, AboutWindow)
{
    test::forEachLanguageAndFont(env.language, env.clock, [&](const test::RenderCase &) {
        // The short form of the constructor gives no callbacks and no links, so both the shortest
        // and the fullest window are measured.
        AboutWindow window(env.language, env.clock);
        EXPECT_TRUE(test::showsAllTexts(&window));
        // With every maker link, so every row is there.
        AboutWindow withLinks(
            env.language, env.clock, {}, [](const QUrl &) {},
            makerLinksFrom(QStringLiteral("https://kestrune.example"), QString(), QString()));
        EXPECT_TRUE(test::showsAllTexts(&withLinks));
    });
}

TEST_F(WindowRender, UpdateSheetWithAndWithoutHomebrew)
{
    // The flag is passed to the sheet's constructor, so both forms are checked in the 20
    // combinations of table and font, 40 sheets in total.
    for (bool brew : {false, true}) {
        SCOPED_TRACE(brew ? "Homebrew" : "no Homebrew");
        test::forEachLanguageAndFont(env.language, env.clock, [&](const test::RenderCase &) {
            UpdateAvailableView sheet(env.language, env.clock, QStringLiteral("2.10.3"), brew);
            EXPECT_TRUE(test::showsAllTexts(&sheet));
        });
    }
}

} // namespace
} // namespace kestrune
