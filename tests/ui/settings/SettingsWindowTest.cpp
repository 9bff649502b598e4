/*
 * Runs the settings and about windows as real widgets under a WindowController, with fakes for the
 * stores, the console, analytics and the clock. The fixture registers a builder for each window;
 * tests open windows through the controller, then click, type, change the language or leave a
 * pending tab in the switcher, and compare content and sidebar. Pending tabs expire and language
 * rebuilds happen as a test advances the fake clock. Replaced widgets are deleted only when the
 * deferred deletes are run, and tests of the focus first wait for the window to become active.
 */
#include "ui/settings/SettingsWindow.h"
#include "ui/AboutWindow.h"
#include "ui/WindowController.h"
#include "ui/kit/LocalizedText.h"
#include "ui/kit/SymbolView.h"
#include "ui/kit/Theme.h"
#include "ui/settings/SettingsTabSwitcher.h"
#include "ui/settings/TabButton.h"

#include "core/BundleVersion.h"
#include "core/i18n/LanguageManager.h"

#include "FakeAnalyticsClient.h"
#include "FakeClock.h"
#include "FakeConsole.h"
#include "FakeSettingsStore.h"
#include "RenderCheck.h"
#include "TableText.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using namespace kestrune;
using namespace std::chrono_literals;

namespace {

using test::tableText;

// Deletes what deleteLater has queued, for all objects. A test never returns to an outer event
// loop, and processEvents alone leaves such deletions pending, so QPointer checks need this call
// first.
void runDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Googletest constructs this anew for every test, so windows, language, clock and the build
// counter start fresh each time.
class SettingsWindowTest : public ::testing::Test
{
protected:
    SettingsWindowTest()
    {
        // The builder runs when a window is opened, not here, so the counter tells a newly built
        // window from one that was found open.
        controller.registerWindow(WindowController::kSettingsIdentifier, [this] {
            ++settingsWindowsBuilt;
            return new SettingsWindow(language, switcher, clock);
        });
        controller.registerWindow(WindowController::kAboutIdentifier,
                                  [this] { return new AboutWindow(language, clock); });
    }

    // Looks the window up without opening it; the result is null while none is open.
    SettingsWindow *settingsWindow() const
    {
        return qobject_cast<SettingsWindow *>(controller.window(WindowController::kSettingsIdentifier));
    }
    SettingsWindow *openSettings()
    {
        return qobject_cast<SettingsWindow *>(controller.openWindow(WindowController::kSettingsIdentifier));
    }

    // The raw values of the highlighted sidebar entries.
    static QStringList highlighted(const SettingsWindow &w)
    {
        // A list rather than one value, so that no lit entry, or two at once, shows up in a
        // comparison.
        QStringList out;
        for (SettingsTab tab : allSettingsTabs()) {
            if (w.tabButton(tab)->isSelected())
                out.append(toRawValue(tab));
        }
        return out;
    }

    // The title key the placeholder content shows.
    static QString contentKey(const SettingsWindow &w)
    {
        const auto labels = w.currentContent()->findChildren<LocalizedText *>();
        // Anything but exactly one localized text gives an empty key, which then fails the
        // comparison with a title key. This fits the placeholder pages, not content installed
        // through a factory.
        return labels.size() == 1 ? labels.first()->key() : QString();
    }

    // Content and lit entries are passed separately because they can differ: a selection that
    // names no tab shows General with nothing lit.
    static void expectShowing(const SettingsWindow &w, SettingsTab content, const QStringList &lit)
    {
        EXPECT_EQ(w.contentTab(), content);
        EXPECT_EQ(contentKey(w), SettingsWindow::titleKey(content));
        EXPECT_EQ(highlighted(w), lit);
    }

    // The order of these members matters. They are constructed from top to bottom, and the
    // language manager, switcher and controller are each given objects declared above them;
    // destruction runs the other way, so the controller goes before what it was given.
    test::FakeSettingsStore settings;
    test::FakeConsole console;
    test::FakeClock clock;
    test::FakeAnalyticsClient analytics;
    test::ScopedAnalyticsClient scopedAnalytics{analytics};
    LanguageManager language{settings, console, clock, {QStringLiteral("en")}};
    SettingsTabSwitcher switcher{clock};
    WindowController controller{language, clock, switcher};
    int settingsWindowsBuilt = 0;
};

TEST_F(SettingsWindowTest, OpensFixedSizeOnGeneralWithTheFiveEntriesInOrder)
{
    SettingsWindow *w = openSettings();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->size(), QSize(700, 550));
    EXPECT_EQ(w->minimumSize(), w->maximumSize()) << "not resizable";
    const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
    // The two pixels leave room for rounding, as the centre of an even size falls between pixels.
    // The frame counts too, not just the inner area.
    EXPECT_LE((w->frameGeometry().center() - centre).manhattanLength(), 2) << "placed at the centre of the screen";
    EXPECT_EQ(w->windowTitle(), tableText(QStringLiteral("en"), QStringLiteral("window_settings_title")));
    EXPECT_EQ(w->selectedTab(), QStringLiteral("general"));
    expectShowing(*w, SettingsTab::General, {QStringLiteral("general")});

    const QStringList keys{QStringLiteral("tab_general"), QStringLiteral("tab_browser"), QStringLiteral("tab_email"),
                           QStringLiteral("tab_log"), QStringLiteral("tab_feedback")};
    // Below any valid position, so a first entry at the very top of the window still passes the
    // comparison.
    int previousY = -1;
    for (int i = 0; i < allSettingsTabs().size(); ++i) {
        const SettingsTab tab = allSettingsTabs().at(i);
        TabButton *button = w->tabButton(tab);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->tag(), toRawValue(tab));
        EXPECT_EQ(button->titleKey(), keys.at(i));
        EXPECT_EQ(button->titleLabel()->text(), tableText(QStringLiteral("en"), keys.at(i)));
        EXPECT_GT(button->mapTo(w, QPoint(0, 0)).y(), previousY) << "entries stack top to bottom in order";
        previousY = button->mapTo(w, QPoint(0, 0)).y();
        EXPECT_EQ(button->width(), SettingsWindow::kSidebarWidth);
    }
}

// Tolerates smoothing and blending: each channel may be off by up to 39, and a difference of 40 in
// one of them is enough to fail.
bool near(const QColor &a, const QColor &b)
{
    return std::abs(a.red() - b.red()) < 40 && std::abs(a.green() - b.green()) < 40
           && std::abs(a.blue() - b.blue()) < 40;
}

TEST_F(SettingsWindowTest, TheSelectedEntrysTitleIsDrawnInTheAccentColour)
{
    SettingsWindow *w = openSettings();
    // Goes to another entry and back to the one selected at opening, so the accent has to leave an
    // entry as well as arrive.
    for (SettingsTab selected : {SettingsTab::Browser, SettingsTab::General}) {
        SCOPED_TRACE(toRawValue(selected).toStdString());
        QTest::mouseClick(w->tabButton(selected), Qt::LeftButton);
        for (SettingsTab tab : allSettingsTabs()) {
            SCOPED_TRACE(toRawValue(tab).toStdString());
            TabButton *button = w->tabButton(tab);
            // In the shade that reads as text.
            const QColor wanted =
                theme::textColor(tab == selected ? ThemeColor::Accent : ThemeColor::Primary, button->palette());
            EXPECT_EQ(button->foregroundColor(), wanted);
            // Compares the painted letters too, since a label could report the right colour and
            // still draw another.
            const QColor drawn = test::drawnInkColor(button->titleLabel());
            EXPECT_TRUE(near(drawn, wanted))
                << "drawn " << drawn.name().toStdString() << ", wanted " << wanted.name().toStdString();
        }
    }
}

TEST_F(SettingsWindowTest, AFocusFrameOnlyWhereTheKeyboardMovedTheFocus)
{
    SettingsWindow *w = openSettings();
    w->activateWindow();
    // Without an active window the application has no focus widget, and the checks below would
    // read null.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    const QColor accent = theme::color(ThemeColor::Accent, w->palette());
    // The frame's line, just inside the entry's edge.
    auto frameDrawn = [&](TabButton *button) {
        // Grabs the entry as part of the window, then looks at one pixel, the second from the left
        // at half height, where the left side of a frame would run.
        QImage image = w->grab(QRect(button->mapTo(w, QPoint(0, 0)), button->size())).toImage();
        return near(image.pixelColor(1, image.height() / 2), accent);
    };
    // Asks each entry both ways, by its own state and by its pixels, so that neither can hide an
    // error in the other.
    const auto noFrames = [&] {
        for (SettingsTab tab : allSettingsTabs()) {
            SCOPED_TRACE(toRawValue(tab).toStdString());
            EXPECT_FALSE(w->tabButton(tab)->showsFocusFrame());
            EXPECT_FALSE(frameDrawn(w->tabButton(tab)));
        }
    };

    // Opening gives the first entry the focus, but no frame.
    EXPECT_EQ(QApplication::focusWidget(), w->tabButton(SettingsTab::General));
    noFrames();
    // A click takes the focus along to its entry, still without a frame.
    QTest::mouseClick(w->tabButton(SettingsTab::Log), Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), w->tabButton(SettingsTab::Log));
    noFrames();

    // A key moves the focus on and the frame shows where it is.
    QWidget *before = QApplication::focusWidget();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    // The cast gives null if the key took the focus out of the sidebar, which ends the test at the
    // next line.
    auto *focused = qobject_cast<TabButton *>(QApplication::focusWidget());
    ASSERT_NE(focused, nullptr);
    EXPECT_NE(focused, before);
    EXPECT_TRUE(focused->showsFocusFrame());
    EXPECT_TRUE(frameDrawn(focused));
    for (SettingsTab tab : allSettingsTabs()) {
        if (w->tabButton(tab) != focused) {
            EXPECT_FALSE(w->tabButton(tab)->showsFocusFrame()) << toRawValue(tab).toStdString();
        }
    }
    // Space chooses the focused entry.
    QTest::keyClick(focused, Qt::Key_Space);
    EXPECT_EQ(w->selectedTab(), focused->tag());
}

TEST_F(SettingsWindowTest, ScreenReadersHearTheSidebarAsPageTabsWithTheSelectedOneSelected)
{
    SettingsWindow *w = openSettings();
    for (SettingsTab tab : allSettingsTabs()) {
        SCOPED_TRACE(toRawValue(tab).toStdString());
        // Goes through the accessibility layer, as a screen reader would, not through the button's
        // own methods.
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w->tabButton(tab));
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->role(), QAccessible::PageTab);
        EXPECT_EQ(a->text(QAccessible::Name), language.localizedString(SettingsWindow::titleKey(tab)));
        EXPECT_EQ(a->parent()->role(), QAccessible::PageTabList);
        // Its action is a click: the entry becomes the one selected.
        a->actionInterface()->doAction(a->actionInterface()->actionNames().first());
        EXPECT_EQ(w->selectedTab(), toRawValue(tab));
        for (SettingsTab other : allSettingsTabs()) {
            // All entries are asked again after each action, so an old entry that still reports
            // itself as selected is caught as well.
            const QAccessible::State state = QAccessible::queryAccessibleInterface(w->tabButton(other))->state();
            EXPECT_TRUE(state.selectable);
            EXPECT_TRUE(state.focusable) << "Up and Down reach it";
            EXPECT_EQ(bool(state.selected), other == tab) << toRawValue(other).toStdString();
        }
    }
}

TEST_F(SettingsWindowTest, UpAndDownGoThroughTheSidebarAndTabLeavesIt)
{
    SettingsWindow *w = openSettings();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    // The reason makes this count as focus that arrived by keyboard, without a key press that
    // would depend on the tab order.
    w->tabButton(SettingsTab::General)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), w->tabButton(SettingsTab::General)) << "the first entry is the top";
    // Feedback comes twice: the second Down is pressed on the last entry and must stay there
    // instead of wrapping round to the first.
    for (SettingsTab tab :
         {SettingsTab::Browser, SettingsTab::Email, SettingsTab::Log, SettingsTab::Feedback, SettingsTab::Feedback}) {
        // The key goes to whichever widget has the focus now, as that changes with each step.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        EXPECT_EQ(QApplication::focusWidget(), w->tabButton(tab));
        EXPECT_EQ(w->selectedTab(), toRawValue(tab)) << "the selection follows";
        EXPECT_TRUE(w->tabButton(tab)->showsFocusFrame());
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_EQ(w->selectedTab(), QStringLiteral("log"));
    // Selected from elsewhere (Ctrl+, or the panel), the keyboard follows.
    w->setSelectedTab(QStringLiteral("email"));
    EXPECT_EQ(QApplication::focusWidget(), w->tabButton(SettingsTab::Email));
    // Leaves Log selected, which the loop below expects to be the one entry in the tab order.
    w->setSelectedTab(QStringLiteral("log"));

    // The sidebar is one Tab stop, its selected entry: Tab goes on into
    // the content and comes back to that entry.
    for (SettingsTab tab : allSettingsTabs()) {
        // Only the selected entry carries the Tab bit in its focus policy; the others are reached
        // with the arrow keys.
        EXPECT_EQ(bool(w->tabButton(tab)->focusPolicy() & Qt::TabFocus), tab == SettingsTab::Log)
            << toRawValue(tab).toStdString();
    }
}

TEST_F(SettingsWindowTest, EveryWindowAnswersTheKeysOfTheActionsItIsGiven)
{
    QAction quit;
    quit.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    QSignalSpy triggered(&quit, &QAction::triggered);
    // Given before any window exists, so each window has to receive the actions when it is opened.
    controller.setWindowActions({&quit});
    for (const QString &id : {WindowController::kSettingsIdentifier, WindowController::kAboutIdentifier}) {
        SCOPED_TRACE(id.toStdString());
        QWidget *w = controller.openWindow(id);
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        // A window may have no focused widget; the key then goes to the window itself.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w, Qt::Key_Q, Qt::ControlModifier);
        EXPECT_EQ(triggered.count(), 1);
        // Starts the count again, so each window has to trigger the action exactly once by itself.
        triggered.clear();
        w->close();
        runDeferredDeletes();
    }
}

TEST_F(SettingsWindowTest, ClickingAnEntryShowsItsContentAndDiscardsTheOld)
{
    SettingsWindow *w = openSettings();
    // Begins with Browser because General is already shown, and ends with General so that it is
    // reached by a click too.
    for (SettingsTab tab :
         {SettingsTab::Browser, SettingsTab::Email, SettingsTab::Log, SettingsTab::Feedback, SettingsTab::General}) {
        SCOPED_TRACE(toRawValue(tab).toStdString());
        // A QPointer turns null when its widget is deleted, which a plain pointer could not show.
        QPointer<QWidget> before = w->currentContent();
        QTest::mouseClick(w->tabButton(tab), Qt::LeftButton);
        expectShowing(*w, tab, {toRawValue(tab)});
        EXPECT_NE(w->currentContent(), before.data());
        runDeferredDeletes();
        EXPECT_TRUE(before.isNull()) << "only the shown tab's content exists";
    }
}

TEST_F(SettingsWindowTest, APendingTabIsTakenAsItIsWhenTheWindowIsShown)
{
    struct Case
    {
        const char *pending;
        SettingsTab content;
        QStringList lit;
    };
    const Case cases[] = {
        {"log", SettingsTab::Log, {QStringLiteral("log")}},
        {"feedback", SettingsTab::Feedback, {QStringLiteral("feedback")}},
        {"LOG", SettingsTab::General, {}},
        {"settings", SettingsTab::General, {}},
        {"", SettingsTab::General, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.pending);
        // Passes the raw text, so values that match no tab can be tried as well.
        switcher.setPendingTab(QString::fromLatin1(c.pending));
        SettingsWindow *w = openSettings();
        // The selection keeps the text as given: "LOG" stays "LOG", though the content falls back
        // to General and no entry is lit.
        EXPECT_EQ(w->selectedTab(), QString::fromLatin1(c.pending));
        expectShowing(*w, c.content, c.lit);

        // A click still works from a selection that names no tab.
        QTest::mouseClick(w->tabButton(SettingsTab::Browser), Qt::LeftButton);
        expectShowing(*w, SettingsTab::Browser, {QStringLiteral("browser")});

        // The pending tab is read by a newly shown window, so the old one must be closed and
        // deleted before the next case.
        w->close();
        runDeferredDeletes();
        ASSERT_EQ(settingsWindow(), nullptr);
        // Lets this case's pending tab expire. Its removal would otherwise still be due and could
        // take away the value set by the next case.
        clock.advance(500ms);
    }
}

TEST_F(SettingsWindowTest, TheSwitchSignalChangesTheTabOfTheOpenWindow)
{
    SettingsWindow *w = openSettings();
    // Moves away from General first, so the switch is seen to work from a tab the user chose.
    QTest::mouseClick(w->tabButton(SettingsTab::Log), Qt::LeftButton);
    switcher.postSwitch(SettingsTab::Email);
    expectShowing(*w, SettingsTab::Email, {QStringLiteral("email")});
    // Nothing is stored, so a window opened later is not affected by this switch.
    EXPECT_FALSE(switcher.pendingTab().has_value()) << "a bare switch sets no pending tab";
}

TEST_F(SettingsWindowTest, ARequestWhileOpenSwitchesTheSameWindowAndThePendingTabExpires)
{
    SettingsWindow *w = openSettings();
    QTest::mouseClick(w->tabButton(SettingsTab::Log), Qt::LeftButton);
    // A minimized window shows whether the request also restores it and does not just change the
    // tab.
    w->showMinimized();

    controller.openSettingsTab(SettingsTab::Email);
    EXPECT_EQ(settingsWindow(), w);
    EXPECT_EQ(settingsWindowsBuilt, 1);
    EXPECT_FALSE(w->isMinimized()) << "brought to the front";
    expectShowing(*w, SettingsTab::Email, {QStringLiteral("email")});

    EXPECT_EQ(switcher.pendingTab(), QStringLiteral("email"));
    // Steps to either side of the limit: the value is still there after 499 ms and gone at 500 ms.
    clock.advance(499ms);
    EXPECT_EQ(switcher.pendingTab(), QStringLiteral("email"));
    clock.advance(1ms);
    EXPECT_FALSE(switcher.pendingTab().has_value());
}

TEST_F(SettingsWindowTest, ARequestWithoutAWindowOpensItOnTheRequestedTab)
{
    // Watches for the signal from before the request, so one sent while the window is being built
    // would be counted.
    QSignalSpy switches(&switcher, &SettingsTabSwitcher::switchSettingsTab);
    controller.openSettingsTab(SettingsTab::Feedback);
    SettingsWindow *w = settingsWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    expectShowing(*w, SettingsTab::Feedback, {QStringLiteral("feedback")});
    EXPECT_EQ(switches.count(), 0) << "a new window reads the pending tab instead";
}

TEST_F(SettingsWindowTest, AWindowShownAfterThePendingTabExpiredStartsOnGeneral)
{
    switcher.setPendingTab(SettingsTab::Log);
    // The time runs out before any window is open, so the request is dropped and not kept for the
    // next opening.
    clock.advance(500ms);
    expectShowing(*openSettings(), SettingsTab::General, {QStringLiteral("general")});
}

TEST_F(SettingsWindowTest, TheFirstOfTwoQuickRequestsRemovesTheSecondsValueToo)
{
    controller.openSettingsTab(SettingsTab::Browser);
    clock.advance(300ms);
    controller.openSettingsTab(SettingsTab::Email);
    EXPECT_EQ(switcher.pendingTab(), QStringLiteral("email"));
    expectShowing(*settingsWindow(), SettingsTab::Email, {QStringLiteral("email")});
    // Now 500 ms have passed since the first request but only 200 ms since the second. The first
    // one's removal clears whatever is stored, so the second value goes early; the window has
    // already switched and stays on Email.
    clock.advance(200ms);
    EXPECT_FALSE(switcher.pendingTab().has_value());
    EXPECT_EQ(settingsWindowsBuilt, 1);
}

TEST_F(SettingsWindowTest, EachWindowIsSingleAndStartsAfreshAfterClosing)
{
    SettingsWindow *w = openSettings();
    QTest::mouseClick(w->tabButton(SettingsTab::Log), Qt::LeftButton);
    EXPECT_EQ(openSettings(), w);
    EXPECT_EQ(settingsWindowsBuilt, 1);
    // Opening again keeps the open window as it is.
    expectShowing(*w, SettingsTab::Log, {QStringLiteral("log")});

    QPointer<QWidget> closed = w;
    w->close();
    runDeferredDeletes();
    EXPECT_TRUE(closed.isNull());
    // The selection lived in the deleted window: the new one opens on General, not on Log.
    SettingsWindow *again = openSettings();
    EXPECT_EQ(settingsWindowsBuilt, 2);
    expectShowing(*again, SettingsTab::General, {QStringLiteral("general")});

    QWidget *about = controller.openWindow(WindowController::kAboutIdentifier);
    EXPECT_EQ(controller.openWindow(WindowController::kAboutIdentifier), about);
    // An identifier that was never registered opens nothing and gives null.
    EXPECT_EQ(controller.openWindow(QStringLiteral("nothing")), nullptr);
}

TEST_F(SettingsWindowTest, ALanguageRebuildKeepsTheFocusOnTheEquivalentControl)
{
    SettingsWindow *w = openSettings();
    // A General tab of a picker between two buttons, as the real one has.
    w->setTabContentFactory(SettingsTab::General, [] {
        auto *page = new QWidget;
        auto *column = new QVBoxLayout(page);
        column->addWidget(new QPushButton(QStringLiteral("before"), page));
        auto *picker = new QComboBox(page);
        picker->addItems({QStringLiteral("English"), QStringLiteral("Deutsch")});
        column->addWidget(picker);
        column->addWidget(new QPushButton(QStringLiteral("after"), page));
        return page;
    });
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    // Searches again on each call, because a rebuild replaces the content and with it the picker.
    auto picker = [w] { return w->currentContent()->findChild<QComboBox *>(); };
    picker()->setFocus(Qt::TabFocusReason);

    QPointer<QComboBox> old = picker();
    // Only schedules the rebuild; it happens once the clock has moved on by the delay.
    language.setCurrentLanguage(AppLanguage::German);
    clock.advance(WindowController::kRebuildDelay);
    QApplication::processEvents();
    runDeferredDeletes();
    ASSERT_TRUE(old.isNull()) << "the window was built anew";
    EXPECT_EQ(QApplication::focusWidget(), picker());

    // On the sidebar, the same entry, reached with the keyboard.
    QTest::keyClick(picker(), Qt::Key_Backtab);
    // The first Backtab goes from the picker to the button before it, the second into the sidebar,
    // whose single Tab stop is the selected entry.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    ASSERT_EQ(QApplication::focusWidget(), w->tabButton(SettingsTab::General));
    // Going back to English is a change as well, so it brings a second rebuild, this time with the
    // focus on the sidebar.
    language.setCurrentLanguage(AppLanguage::English);
    clock.advance(WindowController::kRebuildDelay);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), w->tabButton(SettingsTab::General));
    EXPECT_TRUE(w->tabButton(SettingsTab::General)->showsFocusFrame()) << "the keyboard's focus shows as it did";
}

TEST_F(SettingsWindowTest, InstalledContentIsBuiltEachTimeItsTabIsShown)
{
    SettingsWindow *w = openSettings();
    int built = 0;
    w->setTabContentFactory(SettingsTab::Browser, [&] {
        ++built;
        auto *view = new QWidget;
        view->setObjectName(QStringLiteral("browserView"));
        return view;
    });
    // Installing a factory for a tab that is not shown calls nothing; the content is made when the
    // tab is shown.
    EXPECT_EQ(built, 0) << "the Browser tab is not shown";
    QTest::mouseClick(w->tabButton(SettingsTab::Browser), Qt::LeftButton);
    EXPECT_EQ(w->currentContent()->objectName(), QStringLiteral("browserView"));
    QTest::mouseClick(w->tabButton(SettingsTab::Browser), Qt::LeftButton);
    EXPECT_EQ(built, 1) << "clicking the shown tab keeps its content";
    QTest::mouseClick(w->tabButton(SettingsTab::General), Qt::LeftButton);
    QTest::mouseClick(w->tabButton(SettingsTab::Browser), Qt::LeftButton);
    // Leaving the tab discarded its content, so coming back calls the factory a second time.
    EXPECT_EQ(built, 2);

    // Replacing the factory of the shown tab takes effect at once.
    w->setTabContentFactory(SettingsTab::Browser, [] {
        auto *view = new QWidget;
        view->setObjectName(QStringLiteral("newBrowserView"));
        return view;
    });
    EXPECT_EQ(w->currentContent()->objectName(), QStringLiteral("newBrowserView"));
    // The factory returns a widget without a parent; the window has to take it into its own widget
    // tree.
    EXPECT_EQ(w->currentContent()->parentWidget()->window(), w);
}

TEST_F(SettingsWindowTest, ALanguageChangeRebuildsTheOpenWindowsATenthOfASecondLater)
{
    SettingsWindow *w = openSettings();
    auto *about = qobject_cast<AboutWindow *>(controller.openWindow(WindowController::kAboutIdentifier));
    ASSERT_NE(about, nullptr);
    QTest::mouseClick(w->tabButton(SettingsTab::Log), Qt::LeftButton);
    // These pointers show after the rebuild whether the old contents were really deleted and not
    // just hidden.
    QPointer<QWidget> oldContent = w->currentContent();
    QPointer<QWidget> oldAbout = about->content();
    QSignalSpy refreshes(&controller, &WindowController::languageRefresh);

    language.setCurrentLanguage(AppLanguage::German);
    // One millisecond short of the delay, so nothing may have changed yet.
    clock.advance(99ms);
    EXPECT_EQ(w->currentContent(), oldContent.data());
    EXPECT_EQ(refreshes.count(), 0);
    clock.advance(1ms);
    EXPECT_EQ(refreshes.count(), 1);
    // The rebuild leaves the old contents to a deferred delete, so they are gone only after this.
    runDeferredDeletes();
    EXPECT_TRUE(oldContent.isNull());
    EXPECT_TRUE(oldAbout.isNull());
    EXPECT_EQ(settingsWindow(), w) << "the window stays; its contents are new";
    // The rebuild starts the settings afresh: Log was shown before, General is shown now.
    expectShowing(*w, SettingsTab::General, {QStringLiteral("general")});
    EXPECT_EQ(w->tabButton(SettingsTab::Email)->titleLabel()->text(),
              tableText(QStringLiteral("de"), QStringLiteral("tab_email")));
    EXPECT_EQ(w->windowTitle(), tableText(QStringLiteral("de"), QStringLiteral("window_settings_title")));
    EXPECT_EQ(about->windowTitle(), tableText(QStringLiteral("de"), QStringLiteral("window_about_title")));

    // Two changes in quick succession: each brings its own rebuild.
    language.setCurrentLanguage(AppLanguage::French);
    clock.advance(50ms);
    language.setCurrentLanguage(AppLanguage::Italian);
    clock.advance(100ms);
    // One refresh from German and two from here. French was due at 100 ms and Italian, set at 50
    // ms, at 150 ms; the clock stands at 150, so both have run and the last language is the one
    // shown.
    EXPECT_EQ(refreshes.count(), 3);
    EXPECT_EQ(w->tabButton(SettingsTab::Email)->titleLabel()->text(),
              tableText(QStringLiteral("it"), QStringLiteral("tab_email")));
}

TEST_F(SettingsWindowTest, ChoosingTheLanguageInUseRebuildsNothing)
{
    SettingsWindow *w = openSettings();
    QTest::mouseClick(w->tabButton(SettingsTab::Log), Qt::LeftButton);
    QPointer<QWidget> content = w->currentContent();
    QSignalSpy refreshes(&controller, &WindowController::languageRefresh);

    language.setCurrentLanguage(language.currentLanguage());
    // Ten times the rebuild delay, so a rebuild that was wrongly scheduled would have run by now.
    clock.advance(1s);
    runDeferredDeletes();
    EXPECT_EQ(refreshes.count(), 0);
    EXPECT_EQ(w->currentContent(), content.data()) << "the shown tab keeps its state";
    expectShowing(*w, SettingsTab::Log, {QStringLiteral("log")});

    // There and back within the delay: both are changes.
    language.setCurrentLanguage(AppLanguage::German);
    language.setCurrentLanguage(AppLanguage::English);
    clock.advance(100ms);
    // Each change counts when it is made. That the language ends where it began does not cancel
    // either rebuild.
    EXPECT_EQ(refreshes.count(), 2);
    language.setCurrentLanguage(AppLanguage::English);
    clock.advance(100ms);
    // English was already in use this time, so the count stays where it was.
    EXPECT_EQ(refreshes.count(), 2);
}

TEST_F(SettingsWindowTest, TheSettingsWindowIsFoundByAnIdentifierThatContainsSettings)
{
    controller.registerWindow(QStringLiteral("advanced-settings-sheet"), [] { return new QWidget; });
    controller.openWindow(WindowController::kAboutIdentifier);
    // Only the about window is open, and its identifier does not match. A window that is
    // registered but not open is not found either.
    EXPECT_EQ(controller.findSettingsWindow(), nullptr);
    QWidget *other = controller.openWindow(QStringLiteral("advanced-settings-sheet"));
    EXPECT_EQ(controller.findSettingsWindow(), other);
    openSettings();
    // The order is that of opening, not of registration: the settings window was registered first,
    // in the fixture, but opened after the sheet.
    EXPECT_EQ(controller.findSettingsWindow(), other) << "the first in the list wins";
}

TEST_F(SettingsWindowTest, TheAboutWindowShowsTheNameAndVersion)
{
    QWidget *about = controller.openWindow(WindowController::kAboutIdentifier);
    ASSERT_NE(about, nullptr);
    const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
    EXPECT_LE((about->frameGeometry().center() - centre).manhattanLength(), 4);
    EXPECT_EQ(about->minimumSize(), about->maximumSize()) << "sized by its content";
    clock.advance(100ms);
    EXPECT_EQ(about->windowTitle(), tableText(QStringLiteral("en"), QStringLiteral("window_about_title")));
    QStringList texts;
    // Gathers the text of every label at any depth, so the check does not depend on the layout.
    for (const QLabel *label : about->findChildren<QLabel *>())
        texts.append(label->text());
    EXPECT_TRUE(texts.contains(QStringLiteral("Kestrune")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Version ") + fullVersion()));
}

} // namespace

namespace {

// The first and last rows of the image, within the columns of `area`, that
// hold ink: pixels far from the colour at the top-left corner.
std::pair<int, int> inkRows(const QImage &image, const QRect &area)
{
    // The top-left pixel stands for the background, so the picture must have no ink in that
    // corner.
    const QColor background = image.pixelColor(0, 0);
    // Stays at -1 for both rows if no ink is found, which callers have to check before using them.
    int top = -1;
    int bottom = -1;
    // Runs over the full height and not just the rows of the area, so ink above or below the
    // widget's own rectangle counts too.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = std::max(0, area.left()); x <= std::min(image.width() - 1, area.right()); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The channel that differs most decides, and only above 80, so faint smoothing at the
            // edges of letters is not taken for ink.
            if (std::max({std::abs(c.red() - background.red()), std::abs(c.green() - background.green()),
                          std::abs(c.blue() - background.blue())})
                > 80) {
                if (top < 0)
                    top = y;
                bottom = y;
                // One such pixel is enough for the row. The top is set once, while the bottom
                // moves on with each inked row and ends at the last.
                break;
            }
        }
    }
    return {top, bottom};
}

} // namespace

// Beside a title without descenders (Chinese and Japanese ones have none) the
// symbol's middle is the text's middle, within a pixel: at 11 pt it sat two
// pixels high beside the taller line of a CJK fallback font.
TEST_F(SettingsWindowTest, TheSidebarSymbolIsCentredOnACjkTitle)
{
    for (AppLanguage lang : {AppLanguage::Japanese, AppLanguage::Chinese}) {
        for (bool large : {false, true}) {
            // Holds the larger font for one round of the loop. It is declared before the window is
            // opened and lasts until after the window is closed.
            std::optional<test::ScopedDesktopFont> font;
            if (large)
                font.emplace(test::kLargeFontPoints);
            // Set before the window is opened, so its titles are built in this language from the
            // start.
            test::useLanguage(language, clock, lang);
            SettingsWindow *w = openSettings();
            ASSERT_NE(w, nullptr);
            QCoreApplication::processEvents();
            for (SettingsTab tab : allSettingsTabs()) {
                TabButton *button = w->tabButton(tab);
                SCOPED_TRACE(languageCode(lang).toStdString() + (large ? " at 11 pt, " : ", ")
                             + toRawValue(tab).toStdString());
                const QImage image = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
                auto *symbol = button->findChild<SymbolView *>();
                ASSERT_NE(symbol, nullptr);
                // Top and bottom are compared as sums. A symbol on rows 10 to 21 gives 31 and a
                // title on rows 9 to 20 gives 29: a difference of 2, which is one pixel between
                // the middles and just passes.
                const auto [symbolTop, symbolBottom] = inkRows(image, symbol->geometry());
                const auto [titleTop, titleBottom] = inkRows(image, button->titleLabel()->geometry());
                // Without ink the rows are -1, and two empty pictures would count as perfectly
                // aligned.
                ASSERT_GE(symbolTop, 0);
                ASSERT_GE(titleTop, 0);
                // Twice the middles, to stay in whole pixels.
                EXPECT_LE(std::abs((symbolTop + symbolBottom) - (titleTop + titleBottom)), 2);
            }
            w->close();
            // Deletes the window so that the next round builds a new one with its own font and
            // language.
            runDeferredDeletes();
        }
    }
    test::useLanguage(language, clock, AppLanguage::English);
}
