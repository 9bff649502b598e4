#include "ui/tray/TrayController.h"

#include "ShellTestSupport.h"
#include "ui/WindowController.h"
#include "ui/settings/SettingsTabSwitcher.h"
#include "ui/settings/SettingsWindow.h"
#include "ui/tray/MenuBarPanel.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace kestrune {
namespace {

using namespace std::chrono_literals;
using test::HandlerSide;
using test::ShellEnv;

const HandlerSide kBrowserMismatch{QStringLiteral("beta.desktop"), QStringLiteral("Beta"),
                                   QStringLiteral("alpha.desktop"), QStringLiteral("Alpha"), true};
const HandlerSide kMailMatching{QStringLiteral("mail.desktop"), QStringLiteral("Mail"), QStringLiteral("mail.desktop"),
                                QStringLiteral("Mail"), true};

// What the items asked for, in order.
struct Recorder
{
    QStringList calls;
    TrayController::Actions actions()
    {
        TrayController::Actions a;
        a.openSettingsTab = [this](SettingsTab tab) { calls << QStringLiteral("tab:") + toRawValue(tab); };
        a.openAbout = [this] { calls << QStringLiteral("about"); };
        a.quit = [this] { calls << QStringLiteral("quit"); };
        return a;
    }
};

struct Fixture
{
    ShellEnv env;
    Recorder recorder;
    std::unique_ptr<TrayController> tray;
    bool trayAvailable = true;
    int trayLooks = 0;

    void build(const HandlerSide &browser, const HandlerSide &email)
    {
        env.build(browser, email);
        tray = std::make_unique<TrayController>(*env.browser, *env.email, env.language, env.settings, env.console,
                                                env.clock, recorder.actions());
        tray->setTrayAvailability([this] {
            ++trayLooks;
            return trayAvailable;
        });
    }
};

QList<QAction *> entries(QMenu &menu)
{
    QList<QAction *> out;
    for (QAction *a : menu.actions()) {
        if (!a->isSeparator() && a->isVisible())
            out.append(a);
    }
    return out;
}

TEST(TrayControllerTest, IconFollowsTheStatusAndTheColourChoiceAtOnce)
{
    Fixture f;
    f.build(kBrowserMismatch, kMailMatching);
    EXPECT_EQ(f.tray->iconSpec(), statusicon::specFor(ProtectionStatus::Mismatch, false));
    EXPECT_FALSE(f.tray->trayIcon().icon().isNull());

    f.env.settings.setBool(QStringLiteral("showColoredMenuBarIcon"), true);
    EXPECT_EQ(f.tray->iconSpec(), statusicon::specFor(ProtectionStatus::Mismatch, true));

    // Protection off anywhere outranks the mismatch.
    f.env.email->setMonitoringEnabled(false);
    EXPECT_EQ(f.tray->iconSpec(), statusicon::specFor(ProtectionStatus::NotProtected, true));

    f.env.email->setMonitoringEnabled(true);
    f.env.browser->setTargetDefaultBrowser(std::nullopt);
    EXPECT_EQ(f.tray->iconSpec(), statusicon::specFor(ProtectionStatus::Protected, true));

    f.env.settings.setBool(QStringLiteral("showColoredMenuBarIcon"), false);
    EXPECT_EQ(f.tray->iconSpec(), statusicon::specFor(ProtectionStatus::Protected, false));
}

TEST(TrayControllerTest, WithoutATrayItWaitsAndShowsTheIconWhenOneAppears)
{
    Fixture f;
    f.trayAvailable = false;
    f.build(kMailMatching, kMailMatching);
    f.tray->start();
    EXPECT_EQ(f.env.console.startingWith(QStringLiteral("⚠️ No system tray")).size(), 1);
    EXPECT_FALSE(f.tray->isIconShown());

    f.env.clock.advance(TrayController::kTrayPollInterval * 3);
    EXPECT_FALSE(f.tray->isIconShown());

    f.trayAvailable = true;
    f.env.clock.advance(TrayController::kTrayPollInterval);
    EXPECT_TRUE(f.tray->isIconShown());
    EXPECT_TRUE(f.tray->trayIcon().isVisible());
    EXPECT_EQ(f.env.console.lines.count(QStringLiteral("✅ Tray icon shown")), 1);
    // One line about the missing tray, however long it took.
    EXPECT_EQ(f.env.console.startingWith(QStringLiteral("⚠️ No system tray")).size(), 1);
}

TEST(TrayControllerTest, LookingForATrayStopsOnceTheIconIsShown)
{
    Fixture f;
    f.trayAvailable = false;
    f.build(kMailMatching, kMailMatching);
    const int timersBefore = f.env.clock.activeTimers();
    f.tray->start();
    f.env.clock.advance(TrayController::kTrayPollInterval * 3);
    EXPECT_EQ(f.trayLooks, 4);

    f.trayAvailable = true;
    f.env.clock.advance(TrayController::kTrayPollInterval);
    ASSERT_TRUE(f.tray->isIconShown());
    // From then on the tray is not asked again, however long the process runs.
    EXPECT_EQ(f.env.clock.activeTimers(), timersBefore);
    const int looks = f.trayLooks;
    f.env.clock.advance(std::chrono::hours(1));
    EXPECT_EQ(f.trayLooks, looks);
    EXPECT_EQ(f.env.console.lines.count(QStringLiteral("✅ Tray icon shown")), 1);
}

TEST(TrayControllerTest, WithATrayTheIconShowsAtStartAndNothingIsPolled)
{
    Fixture f;
    f.build(kMailMatching, kMailMatching);
    const int timersBefore = f.env.clock.activeTimers();
    f.tray->start();
    EXPECT_TRUE(f.tray->isIconShown());
    EXPECT_TRUE(f.env.console.startingWith(QStringLiteral("⚠️ No system tray")).isEmpty());
    EXPECT_EQ(f.env.clock.activeTimers(), timersBefore);
}

TEST(TrayControllerTest, ContextMenuHoldsThePanelsLinesAndItems)
{
    Fixture f;
    f.build(kBrowserMismatch, kMailMatching);
    QMenu &menu = f.tray->menu();
    Q_EMIT menu.aboutToShow();

    QStringList texts;
    for (QAction *a : entries(menu))
        texts << a->text();
    const QStringList expected = {
        QStringLiteral("Default Browser: Beta"),
        QStringLiteral("Mismatch \u30FB Protected"),
        QStringLiteral("Should be: Alpha"),
        QStringLiteral("Default Email Client: Mail"),
        QStringLiteral("Protected"),
        QStringLiteral("Settings…\tCtrl+,"),
        QStringLiteral("Feedback"),
        QStringLiteral("About Kestrune"),
        QStringLiteral("Quit Kestrune\tCtrl+Q"),
    };
    EXPECT_EQ(texts, expected);
    for (QAction *a : menu.actions())
        EXPECT_TRUE(a->shortcut().isEmpty()) << a->text().toStdString();

    // Each entry that does something, in menu order.
    for (QAction *a : entries(menu)) {
        if (a->isEnabled())
            a->trigger();
    }
    EXPECT_EQ(f.recorder.calls,
              (QStringList{QStringLiteral("tab:browser"), QStringLiteral("tab:email"), QStringLiteral("tab:general"),
                           QStringLiteral("tab:feedback"), QStringLiteral("about"), QStringLiteral("quit")}));
}

TEST(TrayControllerTest, ContextMenuFollowsChangesAndKeepsNamesLiteral)
{
    Fixture f;
    f.build(
        HandlerSide{QStringLiteral("odd.desktop"), QStringLiteral("Fish &Chips\tBrowser"), QString(), QString(), true},
        kMailMatching);
    QList<QAction *> shown = entries(f.tray->menu());
    // "&" stays a character rather than a mnemonic; the tab would open a shortcut column.
    EXPECT_EQ(shown.at(0)->text(), QStringLiteral("Default Browser: Fish &&ChipsBrowser"));
    EXPECT_EQ(shown.at(1)->text(), QStringLiteral("Protected"));

    QAction *first = shown.at(0);
    f.env.browser->setMonitoringEnabled(false);
    shown = entries(f.tray->menu());
    EXPECT_EQ(shown.at(0), first); // updated in place, never replaced
    EXPECT_EQ(shown.at(1)->text(), QStringLiteral("Not Protected"));
}

TEST(TrayControllerTest, LanguageRebuildRenewsPanelAndMenuTexts)
{
    Fixture f;
    f.build(kBrowserMismatch, kMailMatching);
    f.env.language.setCurrentLanguage(AppLanguage::French);
    f.env.clock.advance(100ms);
    f.tray->rebuild();
    QApplication::processEvents();
    const QList<QAction *> shown = entries(f.tray->menu());
    EXPECT_EQ(shown.at(0)->text(), QStringLiteral("Navigateur par défaut: Beta"));
    EXPECT_EQ(shown.last()->text(), QStringLiteral("Quitter Kestrune\tCtrl+Q"));
    QLabel *title = f.tray->panel()
                        .findChild<QWidget *>(QStringLiteral("browserRow"))
                        ->findChild<QLabel *>(QStringLiteral("title"));
    EXPECT_EQ(title->text(), QStringLiteral("Navigateur par défaut"));
}

TEST(TrayControllerTest, ClickOpensThePanelAndASecondClickClosesIt)
{
    Fixture f;
    f.build(kBrowserMismatch, kMailMatching);
    f.tray->start();

    f.tray->togglePanel();
    ASSERT_TRUE(f.tray->panel().isVisible());
    EXPECT_TRUE(f.tray->panel().windowFlags().testFlag(Qt::Popup));
    EXPECT_EQ(f.env.console.startingWith(QStringLiteral("🛡️ Panel opened: ")),
              QStringList{QStringLiteral("🛡️ Panel opened: browser: Beta [mismatch, protected, should be Alpha], "
                                         "email: Mail [protected]")});

    f.tray->togglePanel();
    EXPECT_FALSE(f.tray->panel().isVisible());

    // The press that closed the popup also reaches the icon: it must not reopen it.
    f.tray->togglePanel();
    EXPECT_FALSE(f.tray->panel().isVisible());

    f.env.clock.advance(TrayController::kReopenGuard);
    f.tray->togglePanel();
    EXPECT_TRUE(f.tray->panel().isVisible());
}

// The panel's rows and items reach the settings window through the window
// controller, whether the window is open or not.
struct WindowFixture : Fixture
{
    std::unique_ptr<SettingsTabSwitcher> switcher;
    std::unique_ptr<WindowController> windows;

    void buildWithWindows()
    {
        env.build(kBrowserMismatch, kMailMatching);
        switcher = std::make_unique<SettingsTabSwitcher>(env.clock);
        windows = std::make_unique<WindowController>(env.language, env.clock, *switcher);
        windows->registerWindow(WindowController::kSettingsIdentifier, [this]() -> QWidget * {
            return new SettingsWindow(env.language, *env.browser, *env.email, *switcher, env.clock);
        });
        TrayController::Actions actions;
        actions.openSettingsTab = [this](SettingsTab tab) { windows->openSettingsTab(tab); };
        tray = std::make_unique<TrayController>(*env.browser, *env.email, env.language, env.settings, env.console,
                                                env.clock, std::move(actions));
    }

    // Opens the panel and clicks one of its buttons. The test moves the
    // clock past the reopen guard between two clicks.
    void click(const char *object)
    {
        tray->togglePanel();
        ASSERT_TRUE(tray->panel().isVisible()) << object;
        QTest::qWait(0);
        auto *button = tray->panel().findChild<QAbstractButton *>(QString::fromLatin1(object));
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_FALSE(tray->panel().isVisible());
        QTest::qWait(0);
    }

    SettingsWindow *settingsWindow() const
    {
        return qobject_cast<SettingsWindow *>(windows->window(WindowController::kSettingsIdentifier));
    }
};

TEST(TrayControllerTest, PanelOpensTheSettingsWindowOnTheRowsTab)
{
    WindowFixture f;
    f.buildWithWindows();

    f.click("browserRowButton");
    ASSERT_NE(f.settingsWindow(), nullptr);
    EXPECT_TRUE(f.settingsWindow()->isVisible());
    EXPECT_EQ(f.settingsWindow()->selectedTab(), QStringLiteral("browser"));
    EXPECT_EQ(f.switcher->pendingTab(), QStringLiteral("browser"));
    f.env.clock.advance(SettingsTabSwitcher::kPendingLifetime);
    EXPECT_EQ(f.switcher->pendingTab(), std::nullopt);

    // Open already: the same window switches.
    SettingsWindow *window = f.settingsWindow();
    f.click("emailRowButton");
    EXPECT_EQ(f.settingsWindow(), window);
    EXPECT_EQ(window->selectedTab(), QStringLiteral("email"));
}

TEST(TrayControllerTest, TwoRequestsWithinHalfASecondShareTheFirstRemoval)
{
    WindowFixture f;
    f.buildWithWindows();

    f.click("settingsItem");
    EXPECT_EQ(f.settingsWindow()->selectedTab(), QStringLiteral("general"));
    f.env.clock.advance(300ms);
    f.click("feedbackItem");
    EXPECT_EQ(f.settingsWindow()->selectedTab(), QStringLiteral("feedback"));
    EXPECT_EQ(f.switcher->pendingTab(), QStringLiteral("feedback"));
    // 0.5 s after the first request the value goes, though the second set it.
    f.env.clock.advance(200ms);
    EXPECT_EQ(f.switcher->pendingTab(), std::nullopt);
}

} // namespace
} // namespace kestrune
