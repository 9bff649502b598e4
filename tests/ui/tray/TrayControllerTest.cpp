/*
 * Drives a TrayController with fake tray hosts, a fake clock and recorded callbacks, then reads
 * back its icon, context menu, panel and console lines. Fixture gathers these parts; a test sets
 * the hosts, calls build(), then start() if it needs a real tray icon. Time moves only when a test
 * advances the clock, so the grace, polling and reopen delays are checked to the millisecond.
 * WindowFixture replaces the recorder with a real WindowController and SettingsWindow, so a click
 * in the panel can be followed to the selected tab.
 */
#include "ui/tray/TrayController.h"

#include "FakeTrayHosts.h"
#include "RenderCheck.h"
#include "ShellTestSupport.h"
#include "TableText.h"
#include "ui/WindowController.h"
#include "ui/settings/SettingsTabSwitcher.h"
#include "ui/settings/SettingsWindow.h"
#include "ui/tray/MenuBarPanel.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

namespace kestrune {
namespace {

using namespace std::chrono_literals;
using test::FakeTrayHosts;
using test::HandlerSide;
using test::ShellEnv;
using Presence = TrayHosts::Presence;

// The first pair is the handler in force and the second the wanted one. Since beta.desktop differs
// from alpha.desktop, the menu shows "Default Browser: Beta" with a mismatch and "Should be:
// Alpha".
const HandlerSide kBrowserMismatch{QStringLiteral("beta.desktop"), QStringLiteral("Beta"),
                                   QStringLiteral("alpha.desktop"), QStringLiteral("Alpha"), true};
// Both pairs are equal, so this side reads as protected and adds no "Should be" line. Tests that
// don't care about the handlers use it for both sides.
const HandlerSide kMailMatching{QStringLiteral("mail.desktop"), QStringLiteral("Mail"), QStringLiteral("mail.desktop"),
                                QStringLiteral("Mail"), true};

// What the items asked for, in order.
struct Recorder
{
    // One entry per callback, a tab request as "tab:" plus the tab's raw value, for example
    // "tab:email". Comparing the whole list checks the order and catches a callback that fires
    // twice.
    QStringList calls;
    // The callbacks capture this, so the recorder must outlive the controller that receives them
    // and must not be moved.
    TrayController::Actions actions()
    {
        TrayController::Actions a;
        a.openSettingsTab = [this](SettingsTab tab) { calls << QStringLiteral("tab:") + toRawValue(tab); };
        a.openAbout = [this] { calls << QStringLiteral("about"); };
        a.quit = [this] { calls << QStringLiteral("quit"); };
        return a;
    }
};

// The order of the members matters: tray comes last and is therefore destroyed first, while the
// environment, recorder and hosts it works with still exist.
struct Fixture
{
    ShellEnv env;
    Recorder recorder;
    FakeTrayHosts hosts;
    std::unique_ptr<TrayController> tray;

    // With a StatusNotifier host present, start() shows the icon at once. Tests about a missing or
    // late tray override this before they call start().
    Fixture() { hosts.statusNotifier = Presence::Present; }

    void build(const HandlerSide &browser, const HandlerSide &email)
    {
        // This must come first, because the next statement dereferences env.browser and env.email.
        env.build(browser, email);
        tray = std::make_unique<TrayController>(*env.browser, *env.email, env.language, env.settings, env.console,
                                                env.clock, hosts, recorder.actions());
    }

    QStringList missingTrayLines() const { return env.console.startingWith(QStringLiteral("⚠️ No system tray")); }
};

// Leaves out separators and hidden actions, so an index here is the position of a line the user
// can see. Tests that count or index entries depend on that.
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
    // start() has not been called: the icon's spec and image are already kept up to date before
    // any tray icon exists.
    EXPECT_EQ(f.tray->iconSpec(), statusicon::specFor(ProtectionStatus::Mismatch, false));
    EXPECT_FALSE(f.tray->iconImage().isNull());

    f.env.settings.setBool(QStringLiteral("showColoredMenuBarIcon"), true);
    EXPECT_EQ(f.tray->iconSpec(), statusicon::specFor(ProtectionStatus::Mismatch, true));

    // Protection off anywhere outranks the mismatch.
    f.env.email->setMonitoringEnabled(false);
    EXPECT_EQ(f.tray->iconSpec(), statusicon::specFor(ProtectionStatus::NotProtected, true));

    // Removing the browser's target leaves nothing to mismatch with. With email monitored again
    // both sides count as protected, although Beta is still the browser in force.
    f.env.email->setMonitoringEnabled(true);
    f.env.browser->setTarget(std::nullopt);
    EXPECT_EQ(f.tray->iconSpec(), statusicon::specFor(ProtectionStatus::Protected, true));

    // Here the status stays the same and only the colour flag flips, so the setting alone must be
    // enough to renew the icon.
    f.env.settings.setBool(QStringLiteral("showColoredMenuBarIcon"), false);
    EXPECT_EQ(f.tray->iconSpec(), statusicon::specFor(ProtectionStatus::Protected, false));
}

TEST(TrayControllerTest, AnIconMadeLateShowsTheStatusOfThatMomentAndFollowsIt)
{
    Fixture f;
    f.hosts.statusNotifier = Presence::Absent;
    f.build(kBrowserMismatch, kMailMatching);
    f.tray->start();
    ASSERT_EQ(f.tray->trayIcon(), nullptr);

    // Changes while there is no icon yet.
    f.env.settings.setBool(QStringLiteral("showColoredMenuBarIcon"), true);
    // Email off and browser mismatched: the icon made below must show NotProtected, not the
    // mismatch that held when start() ran.
    f.env.email->setMonitoringEnabled(false);
    f.hosts.set(Presence::Present, false);
    ASSERT_NE(f.tray->trayIcon(), nullptr);
    // Qt gives separately built icons different cache keys. Equal keys mean the tray icon holds
    // the controller's current image, not a stale one or a lookalike.
    EXPECT_EQ(f.tray->trayIcon()->icon().cacheKey(), f.tray->iconImage().cacheKey());
    EXPECT_EQ(f.tray->iconSpec(), statusicon::specFor(ProtectionStatus::NotProtected, true));
    EXPECT_EQ(f.tray->trayIcon()->toolTip(), QStringLiteral("Kestrune"));
    EXPECT_EQ(f.tray->trayIcon()->contextMenu(), &f.tray->menu());

    // With email back on, the browser's mismatch is the worst status left. The icon already in the
    // tray has to follow, not just the stored spec.
    f.env.email->setMonitoringEnabled(true);
    EXPECT_EQ(f.tray->iconSpec(), statusicon::specFor(ProtectionStatus::Mismatch, true));
    EXPECT_EQ(f.tray->trayIcon()->icon().cacheKey(), f.tray->iconImage().cacheKey());
}

// How the desktop's hosts change after start: at `changeAt` (ms, or -1 for
// never) they become `sni`/`x11`, announced or silently.
struct HostCase
{
    const char *name;
    Presence sniAtStart;
    bool x11AtStart;
    // The test loop compares this with its clock for equality, so a value must be a multiple of
    // 100 up to 10000. The change must also fall before the icon is shown, since the loop ends
    // there.
    int changeAt;
    Presence sni;
    bool x11;
    // When false, the fake's fields change without a signal, and only the controller's own polling
    // can discover the new host.
    bool announced;
    // When the icon appears (ms after start), or -1: not within ten seconds.
    int shownAt;
    // True where the first definite answer is that there is no tray of either kind, even if one
    // turns up later. A pending answer alone reports nothing: the case with a host at 500 ms stays
    // silent.
    bool reportsMissingTray;
};

// clang-format off
const HostCase kHostCases[] = {
    {"StatusNotifier host at start",             Presence::Present, false, -1,   Presence::Present, false, true,  0,    false},
    {"both kinds at start: no grace",            Presence::Present, true,  -1,   Presence::Present, true,  true,  0,    false},
    {"X11 tray only: after the grace",           Presence::Absent,  true,  -1,   Presence::Absent,  true,  true,  3000, false},
    {"StatusNotifier host within the grace",     Presence::Absent,  true,  1000, Presence::Present, true,  true,  1000, false},
    {"StatusNotifier host starts later",         Presence::Absent,  false, 5000, Presence::Present, false, true,  5000, true},
    {"a host that announces nothing: next look", Presence::Absent,  false, 5000, Presence::Present, false, false, 6000, true},
    {"X11 tray starts later: grace from then",   Presence::Absent,  false, 1000, Presence::Absent,  true,  true,  4000, true},
    {"first answer pending, then a host",        Presence::Unknown, false, 500,  Presence::Present, false, true,  500,  false},
    {"first answer pending, then none",          Presence::Unknown, false, 500,  Presence::Absent,  false, true,  -1,   true},
    {"X11 tray, answer pending past the grace",  Presence::Unknown, true,  -1,   Presence::Unknown, true,  true,  3000, false},
    {"no tray at all",                           Presence::Absent,  false, -1,   Presence::Absent,  false, true,  -1,   true},
};
// clang-format on

TEST(TrayControllerTest, TheIconIsMadeOnceATrayIsThereStatusNotifierFirst)
{
    for (const HostCase &c : kHostCases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        // Set before start(), since the controller's first look at the hosts must already see the
        // state of this case.
        f.hosts.statusNotifier = c.sniAtStart;
        f.hosts.xembed = c.x11AtStart;
        f.build(kMailMatching, kMailMatching);
        f.tray->start();

        // An icon made inside start() counts as 0 ms and skips the loop. The other cases begin at
        // -1, which also remains the result if ten seconds pass without an icon.
        int shownAt = f.tray->isIconShown() ? 0 : -1;
        constexpr int step = 100;
        for (int now = step; now <= 10000 && shownAt < 0; now += step) {
            // The clock moves before the hosts change, so a timer due on the same tick still sees
            // the old state. For the X11 tray that appears at 1000, the 3000 ms grace starts then
            // and the icon is expected at 4000.
            f.env.clock.advance(std::chrono::milliseconds(step));
            if (now == c.changeAt) {
                // set() lets the controller react within this very tick, so an announced
                // StatusNotifier host at 5000 gives 5000. The silent one is written straight into
                // the fields and is found at 6000, by the next look.
                if (c.announced) {
                    f.hosts.set(c.sni, c.x11);
                } else {
                    f.hosts.statusNotifier = c.sni;
                    f.hosts.xembed = c.x11;
                }
            }
            if (f.tray->isIconShown())
                shownAt = now;
        }
        EXPECT_EQ(shownAt, c.shownAt);
        // Without a tray no icon object may exist at all, not even a hidden one.
        EXPECT_EQ(f.tray->trayIcon() != nullptr, c.shownAt >= 0);
        if (f.tray->trayIcon()) {
            EXPECT_TRUE(f.tray->trayIcon()->isVisible());
        }
        // Exactly one line per icon shown, and none in the cases that never get one.
        EXPECT_EQ(f.env.console.lines.count(QStringLiteral("✅ Tray icon shown")), c.shownAt >= 0 ? 1 : 0);
        // One line about the missing tray, however long it took.
        EXPECT_EQ(f.missingTrayLines().size(), c.reportsMissingTray ? 1 : 0)
            << f.env.console.lines.join('\n').toStdString();
    }
}

TEST(TrayControllerTest, LookingForATrayStopsOnceTheIconIsShown)
{
    Fixture f;
    f.hosts.statusNotifier = Presence::Absent;
    f.build(kMailMatching, kMailMatching);
    // Taken after build() and before start(), so timers owned by other parts are in the baseline.
    // Equality later on proves that those added by start() are gone.
    const int timersBefore = f.env.clock.activeTimers();
    f.tray->start();
    EXPECT_TRUE(f.hosts.started);

    // While there is none, it keeps looking.
    f.env.clock.advance(TrayController::kTrayPollInterval * 3);
    // One recheck per interval; the first look made by start() is not counted among them.
    EXPECT_EQ(f.hosts.rechecks, 3);
    EXPECT_FALSE(f.tray->isIconShown());

    // Only an X11 tray appears, so the icon has to wait out the full grace. Advancing by exactly
    // that time must be enough.
    f.hosts.set(Presence::Absent, true);
    f.env.clock.advance(TrayController::kStatusNotifierGrace);
    ASSERT_TRUE(f.tray->isIconShown());

    // From then on the tray is not asked again: no timer, no watching.
    EXPECT_FALSE(f.hosts.started);
    EXPECT_EQ(f.env.clock.activeTimers(), timersBefore);
    // The counters are frozen here. An hour of clock time and two further host changes must leave
    // both of them as they are.
    const int looks = f.hosts.looks;
    const int rechecks = f.hosts.rechecks;
    f.env.clock.advance(std::chrono::hours(1));
    f.hosts.set(Presence::Present, false);
    // Raises the signal once more by hand, so a connection left over from the search would show up
    // as another look.
    f.hosts.changed();
    EXPECT_EQ(f.hosts.looks, looks);
    EXPECT_EQ(f.hosts.rechecks, rechecks);
    EXPECT_EQ(f.env.console.lines.count(QStringLiteral("✅ Tray icon shown")), 1);
}

TEST(TrayControllerTest, ContextMenuHoldsThePanelsLinesAndItems)
{
    Fixture f;
    f.build(kBrowserMismatch, kMailMatching);
    QMenu &menu = f.tray->menu();
    // Emitted by hand, so whatever the menu prepares just before it opens happens without a popup
    // on the screen.
    Q_EMIT menu.aboutToShow();

    // The keys go beside the labels, never into them.
    QStringList texts;
    for (QAction *a : entries(menu)) {
        EXPECT_FALSE(a->text().contains(QLatin1Char('\t'))) << a->text().toStdString();
        // Appends the key in brackets, for example "Settings… [Ctrl+,]", which lets one list check
        // the label and its shortcut together.
        texts << a->text()
                     + (a->shortcut().isEmpty() ? QString() : QStringLiteral(" [") + a->shortcut().toString() + "]");
    }
    // The mismatched browser takes three lines and the matching email client two, followed by four
    // items. Separators do not appear, as entries() drops them.
    const QStringList expected = {
        QStringLiteral("Default Browser: Beta"),
        QStringLiteral("Mismatch \u30FB Protected"),
        QStringLiteral("Should be: Alpha"),
        QStringLiteral("Default Email Client: Mail"),
        QStringLiteral("Protected"),
        QStringLiteral("Settings… [Ctrl+,]"),
        QStringLiteral("Feedback"),
        QStringLiteral("About Kestrune"),
        QStringLiteral("Quit Kestrune [Ctrl+Q]"),
    };
    EXPECT_EQ(texts, expected);
    // Qt can hide shortcuts in context menus depending on platform and style, so each action with
    // a key must ask for it to be visible.
    for (QAction *a : menu.actions()) {
        if (!a->shortcut().isEmpty()) {
            EXPECT_TRUE(a->isShortcutVisibleInContextMenu()) << a->text().toStdString();
        }
    }

    // Every entry does something, in menu order: a row's status lines open
    // its tab like its heading (none is a faint disabled line).
    for (QAction *a : entries(menu)) {
        EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
        a->trigger();
    }
    // Nine entries give nine calls: the browser's three lines open its tab, the email client's two
    // open theirs, and the four items follow.
    EXPECT_EQ(f.recorder.calls,
              (QStringList{QStringLiteral("tab:browser"), QStringLiteral("tab:browser"), QStringLiteral("tab:browser"),
                           QStringLiteral("tab:email"), QStringLiteral("tab:email"), QStringLiteral("tab:general"),
                           QStringLiteral("tab:feedback"), QStringLiteral("about"), QStringLiteral("quit")}));
}

// Heading and name are joined as each language writes it.
TEST(TrayControllerTest, TheRowHeadingFollowsTheLanguagesColon)
{
    Fixture f;
    f.build(kBrowserMismatch, kMailMatching);
    // The heading words come from the translation table and only the joint is spelled out: ": " in
    // English, " : " in French and the full-width "：" without spaces in Japanese.
    const struct
    {
        AppLanguage language;
        QString heading;
    } cases[] = {
        {AppLanguage::English, QStringLiteral("Default Browser: Beta")},
        {AppLanguage::French,
         test::tableText(QStringLiteral("fr"), QStringLiteral("status_default_browser")) + QStringLiteral(" : Beta")},
        {AppLanguage::Japanese,
         test::tableText(QStringLiteral("ja"), QStringLiteral("status_default_browser")) + QStringLiteral("：Beta")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(languageCode(c.language).toStdString());
        test::useLanguage(f.env.language, f.env.clock, c.language);
        // The test calls no rebuild() itself, so the heading must be in the new language by the
        // time the menu is about to open.
        Q_EMIT f.tray->menu().aboutToShow();
        EXPECT_EQ(entries(f.tray->menu()).first()->text(), c.heading);
    }
}

TEST(TrayControllerTest, TheKeysBesideTheMenuEntriesAreLabelsOnly)
{
    Fixture f;
    f.build(kBrowserMismatch, kMailMatching);
    f.tray->start();

    // A window of ours with an action on the same key: were the menu's key
    // live, the two would be ambiguous and neither would fire.
    QWidget window;
    // The action sits on the stack with the window as its parent. Being declared after the window
    // it is destroyed first and leaves the parent's child list, so the window does not try to
    // delete it.
    QAction control(QStringLiteral("control"), &window);
    control.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma));
    window.addAction(&control);
    int controlFired = 0;
    QObject::connect(&control, &QAction::triggered, &window, [&] { ++controlFired; });
    window.show();
    window.activateWindow();
    // A shortcut with Qt's default context fires only in the active window. Without this wait the
    // key presses could do nothing and the count below would mean little.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_Comma, Qt::ControlModifier);
    QTest::keyClick(&window, Qt::Key_Q, Qt::ControlModifier);
    // Ctrl+, reaches the window's own action exactly once. Ctrl+Q has no owner here, so a live
    // menu key would appear as "quit" in the recorder.
    EXPECT_EQ(controlFired, 1);

    // With the menu open as well.
    QMenu &menu = f.tray->menu();
    // popup() returns at once, whereas exec() would block in its own event loop and the test could
    // not send keys.
    menu.popup(QPoint(10, 10));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    QTest::keyClick(&menu, Qt::Key_Comma, Qt::ControlModifier);
    QTest::keyClick(&menu, Qt::Key_Q, Qt::ControlModifier);
    menu.hide();
    // Checked once for both rounds, with the menu closed and with it open.
    EXPECT_TRUE(f.recorder.calls.isEmpty()) << f.recorder.calls.join(QLatin1Char(' ')).toStdString();
}

TEST(TrayControllerTest, TheKeysThePanelShowsWorkWhileItIsOpen)
{
    // Each key gets a fresh fixture, because the item it triggers also closes the panel.
    for (auto [key, call] :
         {std::pair{Qt::Key_Comma, QStringLiteral("tab:general")}, std::pair{Qt::Key_Q, QStringLiteral("quit")}}) {
        Fixture f;
        f.build(kBrowserMismatch, kMailMatching);
        f.tray->togglePanel();
        MenuBarPanel &panel = f.tray->panel();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
        // keyClick delivers to the widget it is given, so the key goes where real typing would: to
        // the widget with the focus, or to the panel if there is none.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &panel, key, Qt::ControlModifier);
        EXPECT_EQ(f.recorder.calls, QStringList{call});
        EXPECT_FALSE(panel.isVisible()) << "the panel goes as its item makes it go";
    }
}

TEST(TrayControllerTest, ContextMenuFollowsChangesAndKeepsNamesLiteral)
{
    Fixture f;
    // The empty target leaves nothing to compare with, so the second line reads "Protected"
    // although the handler has an unusual name.
    f.build(
        HandlerSide{QStringLiteral("odd.desktop"), QStringLiteral("Fish &Chips\tBrowser"), QString(), QString(), true},
        kMailMatching);
    // Read without aboutToShow: the texts must be right from the build on. "Fish &Chips\tBrowser"
    // has its "&" doubled and its tab dropped, which gives "Fish &&ChipsBrowser".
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
    // The language change needs this time on the fake clock to take effect; a rebuild before it
    // could still use the old texts.
    f.env.clock.advance(100ms);
    f.tray->rebuild();
    QApplication::processEvents();
    const QList<QAction *> shown = entries(f.tray->menu());
    EXPECT_EQ(shown.at(0)->text(), QStringLiteral("Navigateur par défaut : Beta"));
    EXPECT_EQ(shown.last()->text(), QStringLiteral("Quitter Kestrune"));
    // Nobody has opened the panel yet, so panel() itself has to build it. The title is looked up
    // inside "browserRow" so that a label of the same name elsewhere in the panel cannot be
    // picked.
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
    // The line gives both rows as the panel shows them, with status and wanted handler in
    // brackets, so a log tells what the user saw.
    EXPECT_EQ(f.env.console.startingWith(QStringLiteral("🛡️ Panel opened: ")),
              QStringList{QStringLiteral("🛡️ Panel opened: browser: Beta [mismatch, protected, should be Alpha], "
                                         "email: Mail [protected]")});

    f.tray->togglePanel();
    EXPECT_FALSE(f.tray->panel().isVisible());

    // The press that closed the popup also reaches the icon: it must not reopen it.
    f.tray->togglePanel();
    EXPECT_FALSE(f.tray->panel().isVisible());

    // The guard ends at exactly its length: a click at that moment opens the panel again.
    f.env.clock.advance(TrayController::kReopenGuard);
    f.tray->togglePanel();
    EXPECT_TRUE(f.tray->panel().isVisible());
}

QList<MenuBarPanel *> builtPanels()
{
    // Searches the application's widgets because asking the controller through panel() would build
    // the very object whose absence is being checked.
    QList<MenuBarPanel *> out;
    for (QWidget *w : QApplication::allWidgets()) {
        if (auto *panel = qobject_cast<MenuBarPanel *>(w))
            out.append(panel);
    }
    return out;
}

// Building the panel is most of the start-up's work, and most sessions never
// open it: it is built when first opened, and then opens as one built at the
// start would, with the texts of that moment and the focus on its first row.
TEST(TrayControllerTest, ThePanelIsBuiltWhenFirstOpenedAndOpensAsAlways)
{
    Fixture f;
    f.build(kBrowserMismatch, kMailMatching);
    f.tray->start();
    ASSERT_NE(f.tray->trayIcon(), nullptr);
    EXPECT_TRUE(builtPanels().isEmpty());

    // Changes before the first open: a language and a status.
    f.env.language.setCurrentLanguage(AppLanguage::French);
    f.env.clock.advance(100ms);
    f.tray->rebuild();
    f.env.email->setMonitoringEnabled(false);
    QApplication::processEvents();
    EXPECT_TRUE(builtPanels().isEmpty()) << "a rebuild or a change built the panel";

    f.tray->togglePanel();
    const QList<MenuBarPanel *> panels = builtPanels();
    ASSERT_EQ(panels.size(), 1);
    MenuBarPanel *panel = panels.first();
    EXPECT_TRUE(panel->isVisible());
    // Asserted because the next line dereferences it.
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("browserRowButton"));
    QLabel *title =
        panel->findChild<QWidget *>(QStringLiteral("browserRow"))->findChild<QLabel *>(QStringLiteral("title"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), QStringLiteral("Navigateur par défaut"));
    // Email was switched off before the panel existed. "not protected" shows that it reads the
    // present state when built and does not depend on having seen the change.
    EXPECT_EQ(panel->summary(), QStringLiteral("browser: Beta [mismatch, protected, should be Alpha], "
                                               "email: Mail [not protected]"));

    // Closed and opened again, it is the same panel.
    f.tray->togglePanel();
    // Without this the next toggle would be ignored as the click that had just closed the panel.
    f.env.clock.advance(TrayController::kReopenGuard);
    f.tray->togglePanel();
    // The same pointer and still only one: closing hides the panel and does not destroy it.
    EXPECT_EQ(builtPanels(), panels);
    f.env.language.setCurrentLanguage(AppLanguage::English);
}

// The panel's rows and items reach the settings window through the window
// controller, whether the window is open or not.
struct WindowFixture : Fixture
{
    // Declared before windows, which receives a reference to it, so it is destroyed after windows.
    std::unique_ptr<SettingsTabSwitcher> switcher;
    std::unique_ptr<WindowController> windows;

    void buildWithWindows()
    {
        // Sets up the environment directly and not through build(), which would make a tray wired
        // to the recorder.
        env.build(kBrowserMismatch, kMailMatching);
        switcher = std::make_unique<SettingsTabSwitcher>(env.clock);
        windows = std::make_unique<WindowController>(env.language, env.clock, *switcher);
        // The window is made by this factory on the controller's demand, and the fixture keeps no
        // pointer to it. settingsWindow() asks the controller each time.
        windows->registerWindow(WindowController::kSettingsIdentifier, [this]() -> QWidget * {
            return new SettingsWindow(env.language, *switcher, env.clock);
        });
        TrayController::Actions actions;
        // openAbout and quit stay unset, so tests on this fixture should click only what opens a
        // tab.
        actions.openSettingsTab = [this](SettingsTab tab) { windows->openSettingsTab(tab); };
        tray = std::make_unique<TrayController>(*env.browser, *env.email, env.language, env.settings, env.console,
                                                env.clock, hosts, std::move(actions));
    }

    // Opens the panel and clicks one of its buttons. The test moves the
    // clock past the reopen guard between two clicks.
    void click(const char *object)
    {
        tray->togglePanel();
        // A fatal assertion in a helper leaves the helper only; the calling test goes on after it.
        ASSERT_TRUE(tray->panel().isVisible()) << object;
        // Runs the events already queued, so the panel has settled before a button is looked up
        // and clicked.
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
    // Selecting the tab does not use up the request. It stays pending until its lifetime runs out,
    // so a window still being made can read it.
    EXPECT_EQ(f.switcher->pendingTab(), QStringLiteral("browser"));
    // This also takes the clock past the reopen guard, which the second click below needs.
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
    // Long enough for the panel to open again, yet within the half second of the first request.
    f.env.clock.advance(300ms);
    f.click("feedbackItem");
    EXPECT_EQ(f.settingsWindow()->selectedTab(), QStringLiteral("feedback"));
    EXPECT_EQ(f.switcher->pendingTab(), QStringLiteral("feedback"));
    // 0.5 s after the first request the value goes, though the second set it.
    f.env.clock.advance(200ms);
    // The clock stands at 300 + 200 = 500 ms after the first request. Had the second one restarted
    // the lifetime, the value would last until 800 ms.
    EXPECT_EQ(f.switcher->pendingTab(), std::nullopt);
}

} // namespace
} // namespace kestrune
