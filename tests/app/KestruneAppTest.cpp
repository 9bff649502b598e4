/*
 * Runs the whole application object inside the test process, on fake settings, console, clock and
 * analytics, and checks that its parts are wired together. Each test takes the shared environment
 * from env(), starts a KestruneApp of its own and reaches the tray, the windows and the managers
 * through it. Delayed work is driven by advancing the fake clock, and deletion of closed windows
 * by sending the deferred-delete events by hand. Settings, clock, console and the language manager
 * outlive a single test, so what one test changes there is met by the next one in the same
 * process.
 */
#include "app/KestruneApp.h"

#include "BuildConfig.h"
#include "FakeAnalyticsClient.h"
#include "FakeClock.h"
#include "FakeConsole.h"
#include "FakeSettingsStore.h"
#include "FixtureHome.h"
#include "LogCapture.h"
#include "core/MakerLinks.h"
#include "core/handlers/BrowserManager.h"
#include "core/handlers/EmailClientManager.h"
#include "core/i18n/LanguageManager.h"
#include "platform/Services.h"
#include "ui/AboutWindow.h"
#include "ui/WindowController.h"
#include "ui/kit/AppearanceManager.h"
#include "ui/kit/CacheRelease.h"
#include "ui/settings/SettingsWindow.h"
#include "ui/settings/feedback/FeedbackView.h"
#include "ui/settings/general/DonationButton.h"
#include "ui/settings/general/GeneralSettingsView.h"
#include "ui/settings/handler/HandlerTab.h"
#include "ui/settings/log/LogView.h"
#include "ui/tray/MenuBarPanel.h"
#include "ui/tray/TrayController.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace kestrune {
namespace {

using namespace std::chrono_literals;

// The process-wide services the singletons take. Never released, as in the
// program: the singletons keep them for the life of the process.
struct AppEnv
{
    test::FixtureHome desktop;
    test::FakeSettingsStore settings;
    test::FakeConsole console;
    test::FakeClock clock;
    test::FakeAnalyticsClient analytics;
    // Holds a reference to the fake above it, so it must be declared after it: members are built
    // in this order.
    test::ScopedAnalyticsClient scopedAnalytics{analytics};

    // The body runs once the members exist, so the installed pointers refer to finished objects.
    // They stay valid because env() does not delete its instance.
    AppEnv() { installServices(Services{&settings, &console, &clock}); }
};

AppEnv &env()
{
    static AppEnv *instance = new AppEnv;
    return *instance;
}

// Gives the position of the first match, or -1 when no line matches. Callers that compare
// positions must rule out -1 for the first of them.
int indexOf(const QStringList &lines, const std::function<bool(const QString &)> &match)
{
    for (int i = 0; i < lines.size(); ++i) {
        if (match(lines.at(i)))
            return i;
    }
    return -1;
}

// Skips separators and returns the first real entry, which the tests read as the default browser
// line. A menu without such an entry gives an empty string.
QString firstMenuText(TrayController &tray)
{
    for (QAction *a : tray.menu().actions()) {
        if (!a->isSeparator())
            return a->text();
    }
    return {};
}

// The font files this process has mapped (FreeType maps those it draws
// with, for as long as a font engine of Qt uses them).
QSet<QString> mappedFontFiles()
{
    QSet<QString> files;
    // Linux lists the mappings of the process here. If it can't be opened the set is empty, which
    // the font test reports as a failure of its precondition and not as a pass.
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return files;
    // Takes the path at the end of a mapping line, so a line ending in "/usr/share/fonts/A.ttf"
    // gives that path, and ".TTF" counts as well. Lines for libraries or anonymous memory don't
    // match.
    static const QRegularExpression font(QStringLiteral("(/\\S+\\.(ttf|ttc|otf|pfb))\\s*$"),
                                         QRegularExpression::CaseInsensitiveOption);
    // Read in one go, since files under /proc report a size of 0 and a loop on atEnd() would stop
    // at once. One font can fill several lines; the set keeps it once.
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const QRegularExpressionMatch m = font.match(QString::fromUtf8(line));
        if (m.hasMatch())
            files.insert(m.captured(1));
    }
    return files;
}

TEST(KestruneAppTest, StartsInOrderAndASecondInstanceStopsBeforeAnyManager)
{
    AppEnv &e = env();
    ASSERT_TRUE(e.desktop.ok()) << e.desktop.error().toStdString();

    // Has to live to the end of the test: the second instance is refused because this one is
    // running.
    KestruneApp first(LaunchOptions{});
    ASSERT_TRUE(first.start());
    // A copy, so the positions below don't depend on what is printed later.
    const QStringList lines = e.console.lines;
    const int analytics = indexOf(lines, [](const QString &l) { return l.contains(QLatin1String("FakeAnalytics")); });
    const int language = indexOf(lines, [](const QString &l) { return l.startsWith(QStringLiteral("🌍 Language")); });
    const int browser = indexOf(lines, [](const QString &l) { return l.startsWith(QStringLiteral("📊 Total: ")); });
    const int email = indexOf(lines, [](const QString &l) { return l.startsWith(QStringLiteral("📧 Email: Total: ")); });
    const int delegate =
        indexOf(lines, [](const QString &l) { return l.startsWith(QStringLiteral("🚀 App launched")); });
    EXPECT_EQ(e.analytics.startCount, 1);
    // This check carries the chain below. With analytics at 0 or later, each following position
    // must be larger, so a missing line, which gives -1, fails its comparison too.
    EXPECT_GE(analytics, 0) << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_LT(analytics, language);
    EXPECT_LT(language, browser);
    EXPECT_LT(browser, email);
    EXPECT_LT(email, delegate);
    // The tray is not waited for here: offscreen has none.
    EXPECT_EQ(e.console.startingWith(QStringLiteral("⚠️ No system tray")).size(), 1);

    // Leaves the console empty, so the exact comparison below sees the second instance's output
    // and nothing from the first.
    e.console.clear();
    {
        // The inner scope destroys the second instance before the checks, so they also cover what
        // its destructor does to the first.
        KestruneApp second(LaunchOptions{});
        EXPECT_FALSE(second.start());
    }
    EXPECT_EQ(e.console.lines, QStringList{QStringLiteral("⚠️ Another instance is already running. Exiting...")});
    // Still 1 from the first start: the refused instance stopped before it reached analytics.
    EXPECT_EQ(e.analytics.startCount, 1);
    // The first one is untouched.
    EXPECT_EQ(firstMenuText(first.trayController()), QStringLiteral("Default Browser: None"));
}

TEST(KestruneAppTest, LanguageChangeRenewsPanelMenuAndWindowsATenthOfASecondLater)
{
    AppEnv &e = env();
    ASSERT_TRUE(e.desktop.ok()) << e.desktop.error().toStdString();
    KestruneApp app(LaunchOptions{});
    ASSERT_TRUE(app.start());
    // Opened before the language changes, so the title check below concerns a window that is
    // renewed while open.
    QWidget *settings = app.windowController().openWindow(WindowController::kSettingsIdentifier);
    ASSERT_NE(settings, nullptr);
    TrayController &tray = app.trayController();
    ASSERT_EQ(firstMenuText(tray), QStringLiteral("Default Browser: None"));

    LanguageManager::shared().setCurrentLanguage(AppLanguage::German);
    // 60 ms are short of the tenth of a second, so the old text must still stand; the 40 ms
    // further down complete the 100.
    e.clock.advance(60ms);
    QApplication::processEvents();
    EXPECT_EQ(firstMenuText(tray), QStringLiteral("Default Browser: None"));

    e.clock.advance(40ms);
    QApplication::processEvents();
    EXPECT_EQ(firstMenuText(tray), QStringLiteral("Standardbrowser: Keiner"));
    QLabel *title =
        tray.panel().findChild<QWidget *>(QStringLiteral("browserRow"))->findChild<QLabel *>(QStringLiteral("title"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), QStringLiteral("Standardbrowser"));
    // Qt's own words follow: the keys the panel shows are German ones.
    auto *keys =
        tray.panel().findChild<QWidget *>(QStringLiteral("quitItem"))->findChild<QLabel *>(QStringLiteral("shortcut"));
    ASSERT_NE(keys, nullptr);
    EXPECT_EQ(keys->text(), QStringLiteral("Strg+Q"));
    EXPECT_EQ(settings->windowTitle(),
              LanguageManager::shared().localizedString(QStringLiteral("window_settings_title")));

    // The language manager is shared by the process, so English is put back for later tests. The
    // clock then moves the full 100 ms, letting the renewal come due while this app still exists.
    LanguageManager::shared().setCurrentLanguage(AppLanguage::English);
    e.clock.advance(100ms);
}

TEST(KestruneAppTest, TheStoredAppearanceHoldsFromTheStart)
{
    AppEnv &e = env();
    ASSERT_TRUE(e.desktop.ok()) << e.desktop.error().toStdString();
    // Must be stored before the app is built and started, as the test is about the value found at
    // start-up.
    e.settings.preset(QStringLiteral("appearanceMode"), QStringLiteral("dark"));
    KestruneApp app(LaunchOptions{});
    ASSERT_TRUE(app.start());
    // Moves no time on: the dark palette has to hold without any delay passing.
    e.clock.advance(0ms);
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), AppearanceManager::darkPalette().color(QPalette::Window))
        << "dark before the settings window was ever opened";
}

TEST(KestruneAppTest, TheGeneralTabIsShownAlsoForATabValueThatNamesNone)
{
    AppEnv &e = env();
    ASSERT_TRUE(e.desktop.ok()) << e.desktop.error().toStdString();
    KestruneApp app(LaunchOptions{});
    ASSERT_TRUE(app.start());
    auto *settings =
        qobject_cast<SettingsWindow *>(app.windowController().openWindow(WindowController::kSettingsIdentifier));
    ASSERT_NE(settings, nullptr);
    EXPECT_NE(qobject_cast<GeneralSettingsView *>(settings->currentContent()), nullptr);
    // Leaves the General tab first. Without this step the last check would also pass if an unknown
    // value were simply ignored.
    settings->setSelectedTab(QStringLiteral("log"));
    EXPECT_EQ(qobject_cast<GeneralSettingsView *>(settings->currentContent()), nullptr);
    settings->setSelectedTab(QStringLiteral("no-such-tab"));
    EXPECT_NE(qobject_cast<GeneralSettingsView *>(settings->currentContent()), nullptr);
}

// The build's donation page reaches the General tab as it reaches the About
// window: without it the tab's support section had no button at all.
TEST(KestruneAppTest, TheGeneralTabOffersTheBuildsDonationPage)
{
    AppEnv &e = env();
    ASSERT_TRUE(e.desktop.ok()) << e.desktop.error().toStdString();
    // A precondition of the build, checked first so that a missing page is not mistaken for a
    // wiring error.
    ASSERT_TRUE(makerLinks().donation.has_value()) << "this build gives no donation page";
    KestruneApp app(LaunchOptions{});
    ASSERT_TRUE(app.start());
    auto *settings =
        qobject_cast<SettingsWindow *>(app.windowController().openWindow(WindowController::kSettingsIdentifier));
    ASSERT_NE(settings, nullptr);
    auto *general = qobject_cast<GeneralSettingsView *>(settings->currentContent());
    ASSERT_NE(general, nullptr);
    ASSERT_NE(general->donationButton(), nullptr);
    // isVisibleTo() asks whether the button would show if the window did, so a hidden section
    // between the two is noticed even when the window itself is not on screen.
    EXPECT_TRUE(general->donationButton()->isVisibleTo(settings));
}

TEST(KestruneAppTest, TheLogTabAndTheAboutWindowsFeedbackRowAreWired)
{
    AppEnv &e = env();
    ASSERT_TRUE(e.desktop.ok()) << e.desktop.error().toStdString();
    KestruneApp app(LaunchOptions{});
    ASSERT_TRUE(app.start());
    WindowController &windows = app.windowController();
    windows.openSettingsTab(SettingsTab::Log);
    // window() looks up the window that openSettingsTab() made, where openWindow() would ask for
    // one to be opened.
    auto *settings = qobject_cast<SettingsWindow *>(windows.window(WindowController::kSettingsIdentifier));
    ASSERT_NE(settings, nullptr);
    EXPECT_NE(qobject_cast<LogView *>(settings->currentContent()), nullptr);
    // The keys the panel and the tray menu show work in the windows.
    for (QAction *keyed : app.trayController().shortcutActions())
        EXPECT_TRUE(settings->actions().contains(keyed)) << keyed->shortcut().toString().toStdString();

    auto *about = qobject_cast<AboutWindow *>(windows.openWindow(WindowController::kAboutIdentifier));
    ASSERT_NE(about, nullptr);
    about->row(AboutWindow::Row::Feedback)->click();
    // The same pointer means the row switched the tab of the open settings window and did not make
    // a second one.
    EXPECT_EQ(windows.window(WindowController::kSettingsIdentifier), settings);
    EXPECT_EQ(settings->contentTab(), SettingsTab::Feedback);
    // The clock is shared between tests; delayed work due within a second runs here, while the app
    // still exists.
    e.clock.advance(1s);
}

TEST(KestruneAppTest, EverySettingsWindowShowsTheTwoHandlerTabsOnTheApplicationsManagers)
{
    AppEnv &e = env();
    ASSERT_TRUE(e.desktop.ok()) << e.desktop.error().toStdString();
    KestruneApp app(LaunchOptions{});
    ASSERT_TRUE(app.start());
    // A second window after the first was closed (closed windows are deleted).
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        auto *settings =
            qobject_cast<SettingsWindow *>(app.windowController().openWindow(WindowController::kSettingsIdentifier));
        ASSERT_NE(settings, nullptr);
        // Pairs each tab with the manager it must work on and the prefix of its text keys, so
        // swapped managers and swapped texts are both caught.
        const std::vector<std::tuple<SettingsTab, HandlerManager *, QString>> tabs = {
            {SettingsTab::Browser, &app.browserManager(), QStringLiteral("browser_")},
            {SettingsTab::Email, &app.emailClientManager(), QStringLiteral("email_")},
        };
        for (const auto &[tab, manager, prefix] : tabs) {
            settings->setSelectedTab(toRawValue(tab));
            auto *content = qobject_cast<HandlerTab *>(settings->currentContent());
            ASSERT_NE(content, nullptr);
            // Compares addresses: a tab with a manager of its own would look right but miss
            // changes made through the application's.
            EXPECT_EQ(&content->manager(), manager);
            EXPECT_TRUE(content->config().key(HandlerTabText::StatusTitle).startsWith(prefix));
        }
        settings->close();
        // Deferred deletions are sent explicitly because no event loop runs here to carry them
        // out. Without this the closed window would still exist when the next round opens one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST(KestruneAppTest, TheFeedbackTabIsTheFormOnTheBuildsSender)
{
    AppEnv &e = env();
    ASSERT_TRUE(e.desktop.ok()) << e.desktop.error().toStdString();
    KestruneApp app(LaunchOptions{});
    ASSERT_TRUE(app.start());
    auto *settings =
        qobject_cast<SettingsWindow *>(app.windowController().openWindow(WindowController::kSettingsIdentifier));
    ASSERT_NE(settings, nullptr);
    settings->setSelectedTab(QStringLiteral("feedback"));
    auto *view = qobject_cast<FeedbackView *>(settings->currentContent());
    ASSERT_NE(view, nullptr);
    // Decided at compile time by the build. The test stops before the click, having already
    // checked that the tab shows the form.
    if (!QStringLiteral(KESTRUNE_FEEDBACK_KEY).isEmpty())
        GTEST_SKIP() << "this build has a feedback key: sending would reach the real service";

    // Without a key the send ends at once, naming the build setting.
    test::LogCapture log("Feedback");
    // No events are processed between the click and the checks, so the refusal has to happen
    // within the click itself.
    view->sendButton()->click();
    EXPECT_EQ(log.texts(),
              QStringList{QStringLiteral("Feedback send aborted: missing KESTRUNE_FEEDBACK_KEY build setting")});
    // The click has returned with the alert still there, so the alert must not block its caller;
    // the test closes it below.
    ASSERT_NE(view->alert(), nullptr);
    EXPECT_FALSE(view->isSending());
    view->alert()->close();
}

} // namespace
} // namespace kestrune

namespace kestrune {
namespace {

// A closed window is deleted, and so is what it left in Qt's caches: the
// fonts only it drew with (the language picker's own scripts, say) are no
// longer held, which on a desktop is megabytes for the rest of the session,
// also after a second opening.
TEST(KestruneAppTest, AClosedWindowLeavesNoFontOnlyItUsed)
{
    AppEnv &e = env();
    ASSERT_TRUE(e.desktop.ok()) << e.desktop.error().toStdString();
    KestruneApp app(LaunchOptions{});
    ASSERT_TRUE(app.start());
    // From what the panel holds alone, whatever earlier tests left.
    releaseUnusedCaches();
    // Grabbing renders the panel and so loads the fonts it needs. They belong to the baseline and
    // are not charged to a window later.
    app.trayController().panel().grab();
    const QSet<QString> before = mappedFontFiles();

    // Settings comes twice: the third round needs fonts beyond the baseline again and must give
    // them up again.
    for (const QString &identifier : {WindowController::kSettingsIdentifier, WindowController::kAboutIdentifier,
                                      WindowController::kSettingsIdentifier}) {
        SCOPED_TRACE(identifier.toStdString());
        QWidget *window = app.windowController().openWindow(identifier);
        ASSERT_NE(window, nullptr);
        window->grab();
        // With A mapped before and A and B after drawing, the window's own set is B.
        const QSet<QString> itsOwn = mappedFontFiles() - before;
        // An empty set would make the final check pass without testing anything. The About window
        // is exempt, as it may draw with the panel's fonts alone.
        if (identifier == WindowController::kSettingsIdentifier) {
            ASSERT_FALSE(itsOwn.isEmpty()) << "the settings window drew with no font of its own";
        }
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // One turn of the event loop, for work that the deletion has queued, before the mappings
        // are read again.
        QTest::qWait(0);
        EXPECT_EQ(app.windowController().window(identifier), nullptr);
        // Only fonts the window added count. If B is still mapped it ends up here and fails the
        // test; A may stay, since the panel uses it.
        const QSet<QString> kept = mappedFontFiles() & itsOwn;
        EXPECT_TRUE(kept.isEmpty()) << "still mapped: "
                                    << QStringList(kept.begin(), kept.end()).join(u' ').toStdString();
        // What stays open draws as before.
        EXPECT_FALSE(app.trayController().panel().grab().isNull());
    }
}

} // namespace
} // namespace kestrune
