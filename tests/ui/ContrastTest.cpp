// Every text of every view reads against what it is drawn on, in the light
// and in the dark look: the panel in each of its row looks, the tray menu,
// each settings tab in its telling states, the About window and the alerts.

#include "FakeTrayHosts.h"
#include "GeneralTabTestSupport.h"
#include "HandlerTabTestSupport.h"
#include "RenderCheck.h"
#include "SettingsTabArea.h"
#include "ShellTestSupport.h"

#include "core/MakerLinks.h"
#include "core/feedback/FeedbackSender.h"
#include "ui/AboutWindow.h"
#include "ui/MessageBoxAlertPresenter.h"
#include "ui/kit/ActionRowButton.h"
#include "ui/kit/TintedButton.h"
#include "ui/settings/SettingsTabSwitcher.h"
#include "ui/settings/SettingsWindow.h"
#include "ui/settings/TabButton.h"
#include "ui/settings/feedback/FeedbackView.h"
#include "ui/settings/general/GeneralSettingsView.h"
#include "ui/settings/log/LogView.h"
#include "ui/tray/MenuBarPanel.h"
#include "ui/tray/TrayController.h"

#include <QDialog>
#include <QMenu>
#include <QMessageBox>
#include <QScrollArea>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace kestrune {
namespace {

using namespace std::chrono_literals;
using test::HandlerSide;

// Builds one side of a status row. The mismatch lies in the identifiers alone: without one, the
// target has the identifier current.desktop too, while the two display names differ in both cases.
HandlerSide side(bool isProtected, bool isMismatch)
{
    return {QStringLiteral("current.desktop"), QStringLiteral("Current App"),
            isMismatch ? QStringLiteral("target.desktop") : QStringLiteral("current.desktop"),
            QStringLiteral("Target App"), isProtected};
}

// The four looks of a status row, on both rows at once.
const std::pair<const char *, HandlerSide> kRowLooks[] = {
    {"mismatch, protected", side(true, true)},
    {"mismatch, not protected", side(false, true)},
    {"protected", side(true, false)},
    {"not protected", side(false, false)},
};

TEST(ContrastTest, PanelAndTrayMenuInEveryRowLook)
{
    for (const auto &[name, look] : kRowLooks) {
        SCOPED_TRACE(name);
        // A new environment for each look, since build() takes the sides of both rows and the
        // panel and tray then read the managers it made.
        test::ShellEnv env;
        env.build(look, look);
        // The views are built inside the callback, so each appearance gets freshly constructed
        // widgets and not ones left from the look before.
        test::forEachAppearance([&](bool) {
            MenuBarPanel panel(*env.browser, *env.email, env.language);
            panel.popup(QRect(100, 0, 22, 22));
            EXPECT_TRUE(test::textsReadable(&panel));
            // The panel is put away before the tray menu is checked, so only one of them is open
            // at a time.
            panel.hide();

            // Declared before the controller that refers to it, so it is destroyed after it.
            test::FakeTrayHosts hosts;
            TrayController tray(*env.browser, *env.email, env.language, env.settings, env.console, env.clock, hosts,
                                {});
            EXPECT_TRUE(test::textsReadable(&tray.menu()));
        });
    }
}

TEST(ContrastTest, SettingsSidebarWithItsChosenEntry)
{
    test::ShellEnv env;
    env.build({}, {});
    SettingsTabSwitcher switcher(env.clock);
    test::forEachAppearance([&](bool) {
        SettingsWindow window(env.language, switcher, env.clock);
        window.setSelectedTab(QStringLiteral("browser"));
        window.show();
        // The parent of a tab button is the sidebar, which limits the check to the list of tabs.
        // General serves only to find it; the chosen entry is Browser.
        EXPECT_TRUE(test::textsReadable(window.tabButton(SettingsTab::General)->parentWidget()));
    });
}

TEST(ContrastTest, AboutWindowWithEveryRow)
{
    test::ShellEnv env;
    env.build({}, {});
    test::forEachAppearance([&](bool) {
        // The site address alone is enough to get the website, contact and support rows. Both
        // callbacks can be empty because nothing is clicked here.
        AboutWindow window(
            env.language, env.clock, {}, [](const QUrl &) {},
            makerLinksFrom(QStringLiteral("https://kestrune.example"), QString(), QString()));
        EXPECT_TRUE(test::textsReadable(&window));
    });
}

TEST(ContrastTest, GeneralTabAndItsConfirmation)
{
    test::GeneralTabEnv env;
    test::forEachAppearance([&](bool) {
        GeneralSettingsView view(env.dependencies());
        // Much taller than a usual window, to give the rows room without scrolling.
        view.resize(test::kTabArea.width(), 1600);
        EXPECT_TRUE(test::textsReadable(&view));
        view.resetSettingsRow()->click();
        // The dialog is there as soon as click() returns. A failing ASSERT leaves only this
        // lambda, not the whole test.
        ASSERT_NE(view.openDialog(), nullptr);
        EXPECT_TRUE(test::textsReadable(view.openDialog()));
        // Closed before the view goes out of scope and the next look builds its own.
        view.openDialog()->close();
    });
}

TEST(ContrastTest, LogTabWithEntriesAndItsConfirmation)
{
    test::ShellEnv env;
    env.build({}, {});
    // One entry of each kind, written once before the looks are run. The 90 seconds between them
    // give the entries different times.
    env.log.logBrowserChange(QStringLiteral("Alpha Browser"), QStringLiteral("Beta Browser"));
    env.clock.advance(90s);
    env.log.logEmailChange(QStringLiteral("Alpha Mail"), QStringLiteral("Quill Mail"));
    test::forEachAppearance([&](bool) {
        QWidget window;
        window.setFixedSize(test::kTabArea);
        // The layout belongs to the window and hands it the view as a child, so both are deleted
        // with the window at the end of the pass.
        auto *column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        auto *view =
            new LogView(env.log, env.language, env.console, env.clock, [](QWidget *, const QString &, auto) {});
        column->addWidget(view);
        EXPECT_TRUE(test::textsReadable(&window));
        view->clearLogs();
        ASSERT_NE(view->openAlert(), nullptr);
        EXPECT_TRUE(test::textsReadable(view->openAlert()));
        // Closed, not confirmed: the next look needs the same entries to be in the log.
        view->openAlert()->close();
    });
}

TEST(ContrastTest, FeedbackTab)
{
    test::ShellEnv env;
    env.build({}, {});
    // The view needs a sender to be built, but the test never submits the form, so the address is
    // not used for a request.
    FeedbackSender sender(FeedbackSender::Settings{QUrl(QStringLiteral("https://kestrune.example/api/feedback")), {}});
    test::forEachAppearance([&](bool) {
        QWidget window;
        // The width is that of the tab in the current language; the height is generous so that the
        // form need not scroll.
        window.setFixedSize(test::tabRoom(env.language).width(), 1200);
        auto *column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(new FeedbackView(env.language, sender));
        EXPECT_TRUE(test::textsReadable(&window));
    });
}

TEST(ContrastTest, ChangeAlert)
{
    test::forEachAppearance([&](bool) {
        // The alert is left open on purpose and goes away with the presenter at the end of each
        // pass.
        MessageBoxAlertPresenter presenter;
        presenter.show(AlertContent{QStringLiteral("Browser changed"),
                                    QStringLiteral("Your default browser was changed to Beta. Change it back?"),
                                    QStringLiteral("Change back"), QStringLiteral("Keep")},
                       [](AlertChoice) {});
        ASSERT_EQ(presenter.openAlerts().size(), 1);
        EXPECT_TRUE(test::textsReadable(presenter.openAlerts().first()));
    });
}

// The handler tab with a target that is not the default (the prominent
// set-now button), snoozed (the orange reset button), and once with the
// target already the default (the green line).
class HandlerTabContrast : public ::testing::TestWithParam<test::Twin>
{};

TEST_P(HandlerTabContrast, EveryStateReads)
{
    for (const bool alreadyDefault : {false, true}) {
        SCOPED_TRACE(alreadyDefault ? "already the default" : "another default, snoozed");
        // Each state gets its own environment, because the target is stored before build() and the
        // snooze would otherwise carry over.
        test::TabEnv e(GetParam());
        e.install(QStringLiteral("alpha.desktop"), QStringLiteral("Alpha Kiwi"));
        e.install(QStringLiteral("beta.desktop"), QStringLiteral("Beta Kiwi"));
        // Beta is the default in both states; only the target changes. Target beta means already
        // the default, target alpha means a mismatch.
        e.makeDefault(QStringLiteral("beta.desktop"));
        const QString target = alreadyDefault ? QStringLiteral("beta.desktop") : QStringLiteral("alpha.desktop");
        // Stored before build(), so the manager created there starts with this target.
        e.settings.preset(e.cfg.keys.target.key, e.cfg.encodeRecord(e.entry(target, QStringLiteral("Kiwi"))));
        e.build();
        // Needs the manager that build() created. Only the mismatch state is snoozed, as that is
        // the one expected to show the reset button.
        if (!alreadyDefault)
            e.manager->snoozeMonitoring();
        test::forEachAppearance([&](bool) {
            HandlerTab &tab = e.show();
            // Sizes the window to the full content plus 40 pixels, so a content of 700 gives a
            // window of 740 and the lower parts are not scrolled out of view.
            e.window->resize(test::tabRoom(e.language).width(), tab.scrollArea()->widget()->sizeHint().height() + 40);
            // Proves that the state was reached before its colours are judged. A missing button or
            // line would otherwise pass unnoticed, since text that isn't there can't be hard to
            // read.
            if (alreadyDefault) {
                ASSERT_TRUE(tab.alreadyDefaultRow()->isVisibleTo(&tab));
            } else {
                ASSERT_TRUE(tab.setNowButton()->isVisibleTo(&tab));
                ASSERT_TRUE(tab.resetSnoozeButton()->isVisibleTo(&tab));
            }
            EXPECT_TRUE(test::textsReadable(e.window.get()));
            tab.refreshButton()->click();
            ASSERT_NE(tab.refreshAlert(), nullptr);
            EXPECT_TRUE(test::textsReadable(tab.refreshAlert()));
            tab.refreshAlert()->close();
            // Pairs with show() at the start of the pass, which brings the tab up again for the
            // next look.
            e.hide();
        });
    }
}

// Runs the whole test once for the browser tab and once for the email tab. The twin's name becomes
// part of the test name, so it has to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(BothTabs, HandlerTabContrast, ::testing::Values(test::browserTwin(), test::emailTwin()),
                         [](const auto &info) { return info.param.name; });

} // namespace
} // namespace kestrune
