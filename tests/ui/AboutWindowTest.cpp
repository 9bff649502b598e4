/*
 * Opens the About window, mostly through a real WindowController, and reads back its texts, link
 * rows, focus and accessibility data. The fixture registers one factory each for the Settings and
 * About windows; opening by identifier runs the factory, and the About window's feedback callback
 * goes back into the same controller to reach the Settings window. Clicked links land in a list,
 * so nothing leaves the test process. The windows, the tab switcher and the controller share one
 * fake clock and one language manager, and tests step time by hand before checking timed state.
 * Expected texts are taken from the translation table, not written out here.
 */
#include "ui/AboutWindow.h"

#include "core/BundleVersion.h"
#include "core/i18n/LanguageManager.h"
#include "core/i18n/Localization.h"
#include "ui/WindowController.h"
#include "ui/kit/PlainLabel.h"
#include "ui/settings/SettingsTabSwitcher.h"
#include "ui/settings/SettingsWindow.h"

#include "FakeConsole.h"
#include "ShellTestSupport.h"
#include "TableText.h"

#include <QAccessible>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

using namespace kestrune;
using namespace std::chrono_literals;

namespace {

using test::tableText;

class AboutWindowTest : public ::testing::Test
{
protected:
    AboutWindowTest()
    {
        env.build({}, {});
        // The factories are only stored here and run when a window is opened. They capture this,
        // so they read the fixture's members at that later moment.
        controller.registerWindow(WindowController::kSettingsIdentifier,
                                  [this] { return new SettingsWindow(env.language, switcher, env.clock); });
        controller.registerWindow(WindowController::kAboutIdentifier, [this] {
            return new AboutWindow(
                env.language, env.clock, [this] { controller.openSettingsTab(SettingsTab::Feedback); },
                [this](const QUrl &url) { opened.append(url); },
                makerLinksFrom(QStringLiteral("https://kestrune.example"), QString(), QString()));
        });
    }

    AboutWindow *openAbout()
    {
        // The cast gives null both when the controller returns null and when the window is of
        // another type.
        return qobject_cast<AboutWindow *>(controller.openWindow(WindowController::kAboutIdentifier));
    }

    // Finds the label by object name below the window's content. A label that is not there yields
    // a marker text, so the comparison fails with a readable message instead of a crash.
    static QString labelText(const AboutWindow &w, const char *name)
    {
        auto *label = w.content()->findChild<PlainLabel *>(QLatin1String(name));
        return label ? label->text() : QStringLiteral("<missing>");
    }

    // Members are built in the order they are declared. The environment comes first because the
    // two references bind to parts of it and the switcher and controller take its clock; the
    // switcher must precede the controller, which is given a reference to it.
    test::ShellEnv env;
    LanguageManager &language = env.language;
    test::FakeClock &clock = env.clock;
    SettingsTabSwitcher switcher{env.clock};
    WindowController controller{env.language, env.clock, switcher};
    // Addresses passed to the window's URL callback, in click order. Tests clear it before a step
    // that counts from zero.
    QList<QUrl> opened;
};

TEST_F(AboutWindowTest, ShowsVersionDescriptionAndTheYearInTheInAppLanguage)
{
    // Nothing closes the window between the passes, so the German pass asks for an identifier that
    // was already opened and still expects every text in the new language.
    for (const char *code : {"en", "de"}) {
        SCOPED_TRACE(code);
        language.setCurrentLanguage(*appLanguageFromCode(QString::fromLatin1(code)));
        clock.advance(200ms);
        AboutWindow *w = openAbout();
        const QString lang = QString::fromLatin1(code);
        EXPECT_EQ(labelText(*w, "aboutVersion"),
                  fillPlaceholders(tableText(lang, QStringLiteral("about_version")), {appVersion(), buildNumber()}));
        EXPECT_EQ(labelText(*w, "aboutDescription"), tableText(lang, QStringLiteral("about_description")));
        // The year comes from the fake clock, so the expectation does not depend on the real date.
        EXPECT_EQ(labelText(*w, "aboutCopyright"),
                  fillPlaceholders(tableText(lang, QStringLiteral("about_copyright %lld")),
                                   {QString::number(clock.now().date().year())}));
        // Needed besides the comparison above: if a translation lost its placeholder, both sides
        // there could agree on a text without a year.
        EXPECT_TRUE(labelText(*w, "aboutCopyright").contains(QString::number(clock.now().date().year())));
        EXPECT_EQ(labelText(*w, "aboutRights"), tableText(lang, QStringLiteral("about_rights")));
        EXPECT_EQ(w->row(AboutWindow::Row::Feedback)->text(), tableText(lang, QStringLiteral("feedback_title")));
        // Lower bounds, not exact sizes, because longer texts may make the content grow.
        EXPECT_GE(w->content()->width(), AboutWindow::kWidth);
        EXPECT_GE(w->content()->height(), AboutWindow::kMinimumHeight);
    }
}

TEST_F(AboutWindowTest, TheLinkRowsOpenTheMakersAddresses)
{
    AboutWindow *w = openAbout();
    struct Case
    {
        AboutWindow::Row row;
        const char *key;
        const char *url;
    };
    const Case cases[] = {
        {AboutWindow::Row::Website, "about_website", "https://kestrune.example"},
        {AboutWindow::Row::Contact, "about_contact", "mailto:hello@kestrune.example"},
        {AboutWindow::Row::Support, "about_support", "https://kestrune.example/donate"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key);
        // Each row starts from an empty list, so the counts below belong to this row alone.
        opened.clear();
        AboutRow *row = w->row(c.row);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->text(), tableText(QStringLiteral("en"), QString::fromLatin1(c.key)));
        EXPECT_EQ(row->accessibleName(), row->text());
        // Only where the row draws: in the empty stretch between the title
        // and the arrow a click does nothing.
        PlainLabel *title = row->titleLabel();
        // Right end of the drawn text in row coordinates. With the title at x 40, a text 80 wide
        // and no inner margin this is 120; if the title's right edge is at 300, the click lands at
        // 210, midway through the empty part.
        const int textEnd =
            title->x() + title->fontMetrics().horizontalAdvance(title->text()) + title->contentsRect().left();
        const QPoint emptyStretch((textEnd + title->geometry().right()) / 2, row->height() / 2);
        // Guards the next check. If the title were only as wide as its text, the point would sit
        // at the text's edge and the click would prove nothing.
        ASSERT_GT(emptyStretch.x(), textEnd + 10) << "the row has an empty stretch";
        QTest::mouseClick(row, Qt::LeftButton, {}, emptyStretch);
        EXPECT_TRUE(opened.isEmpty()) << "a click beside the text";
        // Four pixels into the title is on the text itself, so this click has to open the address
        // exactly once.
        QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(title->x() + 4, row->height() / 2));
        EXPECT_EQ(opened, QList<QUrl>{QUrl(QString::fromLatin1(c.url))});
        EXPECT_TRUE(isOpenableUrl(opened.value(0)));
        // The arrow sits at the right edge. The list is not cleared after the click on the text,
        // hence a size of 2.
        QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(row->width() - 8, row->height() / 2));
        EXPECT_EQ(opened.size(), 2) << "on the arrow";
    }
    // The Feedback row takes clicks across its whole width.
    AboutRow *feedback = w->row(AboutWindow::Row::Feedback);
    // Counted through the clicked signal, because this row calls the controller and adds nothing
    // to the opened list.
    int feedbackClicks = 0;
    QObject::connect(feedback, &QAbstractButton::clicked, feedback, [&] { ++feedbackClicks; });
    QTest::mouseClick(feedback, Qt::LeftButton, {}, QPoint(feedback->width() * 3 / 4, feedback->height() / 2));
    EXPECT_EQ(feedbackClicks, 1);
    EXPECT_EQ(w->row(AboutWindow::Row::Website)->cursor().shape(), Qt::ArrowCursor) << "links leave the cursor";
    EXPECT_EQ(w->row(AboutWindow::Row::Feedback)->cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(AboutWindowTest, ALinkThisBuildDoesNotGiveHasNoRow)
{
    // Built directly rather than through the controller, so it can take other links. The support
    // address uses http instead of https and is expected to yield no row, while the Feedback row
    // exists even with an empty callback.
    AboutWindow w(
        language, clock, {}, [this](const QUrl &url) { opened.append(url); },
        makerLinksFrom(QStringLiteral("https://kestrune.example"), QString(), QStringLiteral("http://pay.example")));
    EXPECT_EQ(w.row(AboutWindow::Row::Support), nullptr);
    EXPECT_NE(w.row(AboutWindow::Row::Website), nullptr);
    EXPECT_NE(w.row(AboutWindow::Row::Feedback), nullptr);
}

TEST_F(AboutWindowTest, TheFeedbackRowSwitchesAnOpenSettingsWindowOrOpensOne)
{
    // No settings window yet: one opens on the Feedback tab.
    AboutWindow *about = openAbout();
    // The click runs the fixture's callback, which calls openSettingsTab on the controller, so the
    // Settings window can be looked up right after it.
    QTest::mouseClick(about->row(AboutWindow::Row::Feedback), Qt::LeftButton);
    auto *settings = qobject_cast<SettingsWindow *>(controller.window(WindowController::kSettingsIdentifier));
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->contentTab(), SettingsTab::Feedback);
    EXPECT_TRUE(about->isVisible()) << "the About window stays open";

    // An open settings window on General is switched, not replaced.
    settings->setSelectedTab(QStringLiteral("general"));
    // Lets the request left by the first click run out. Otherwise the pending tab checked after
    // the second click could still be the old one.
    clock.advance(1s);
    EXPECT_FALSE(switcher.pendingTab().has_value());
    // Becomes null if the window is destroyed, so a replaced window shows up as a mismatch and not
    // as a dangling pointer.
    QPointer<SettingsWindow> same = settings;
    QTest::mouseClick(about->row(AboutWindow::Row::Feedback), Qt::LeftButton);
    EXPECT_EQ(controller.window(WindowController::kSettingsIdentifier), same.data());
    EXPECT_EQ(same->contentTab(), SettingsTab::Feedback);
    // The request is still held straight after the click and has to be gone once the clock has
    // moved 500 ms.
    EXPECT_EQ(switcher.pendingTab(), QStringLiteral("feedback"));
    clock.advance(500ms);
    EXPECT_FALSE(switcher.pendingTab().has_value());
}

TEST_F(AboutWindowTest, EveryRowIsReachedWithTabAndPressedWithSpace)
{
    AboutWindow *w = openAbout();
    w->activateWindow();
    QApplication::setActiveWindow(w);
    const QList<AboutWindow::Row> order{AboutWindow::Row::Website, AboutWindow::Row::Contact, AboutWindow::Row::Support,
                                        AboutWindow::Row::Feedback};
    QList<AboutWindow::Row> reached;
    // Eight presses are two rounds of four rows. The limit ends the loop when a row can't be
    // reached by Tab.
    for (int i = 0; i < 8 && reached.size() < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w, Qt::Key_Tab);
        for (AboutWindow::Row r : order) {
            AboutRow *row = w->row(r);
            // Tab may come round to a row again; counting it twice would end the loop before all
            // the rows were seen.
            if (row->hasFocus() && !reached.contains(r)) {
                reached.append(r);
                EXPECT_TRUE(row->hasKeyboardFocus());
            }
        }
    }
    // Where the round starts depends on the first focus, for example Contact, Support, Feedback,
    // Website. Sorting removes that, and relies on the enum values rising in the order of the list
    // above.
    std::sort(reached.begin(), reached.end());
    EXPECT_EQ(reached, order) << "Tab goes round all four rows";
    opened.clear();
    QTest::keyClick(w->row(AboutWindow::Row::Contact), Qt::Key_Space);
    EXPECT_EQ(opened, QList<QUrl>{QUrl(QStringLiteral("mailto:hello@kestrune.example"))});
}

TEST_F(AboutWindowTest, EscapeClosesIt)
{
    // Escape may delete the window, so the pointer has to notice that; the check below accepts a
    // hidden window as well as a deleted one.
    QPointer<AboutWindow> w = openAbout();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    w->row(AboutWindow::Row::Feedback)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w->row(AboutWindow::Row::Feedback), Qt::Key_Escape);
    EXPECT_TRUE(!w || !w->isVisible());
    // Carries out a pending deleteLater now, before the controller is asked whether it has
    // forgotten the window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(controller.window(WindowController::kAboutIdentifier), nullptr) << "the next open starts afresh";
}

} // namespace

// A screen reader lists both windows as windows (not as "filler"), named by
// their titles.
TEST_F(AboutWindowTest, ScreenReadersSeeTheWindowsAsWindowsNamedByTheirTitles)
{
    for (const QString &identifier : {WindowController::kAboutIdentifier, WindowController::kSettingsIdentifier}) {
        SCOPED_TRACE(identifier.toStdString());
        QWidget *window = controller.openWindow(identifier);
        ASSERT_NE(window, nullptr);
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(window);
        ASSERT_NE(iface, nullptr);
        EXPECT_EQ(iface->role(), QAccessible::Window);
        EXPECT_EQ(iface->text(QAccessible::Name), window->windowTitle());
        // Without this, an empty title and an empty accessible name would pass as equal.
        EXPECT_FALSE(window->windowTitle().isEmpty());
    }
}
