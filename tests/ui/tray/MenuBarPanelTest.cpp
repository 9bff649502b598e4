/*
 * Builds tray panels over managers set up by ShellEnv and checks what their child widgets show,
 * which signals they send and where the popup is placed. Widgets are found by object name, so
 * those names are part of what the tests rely on. One table of row cases serves both the browser
 * and the email row: each test puts the case on one side of the environment, and expectRow
 * compares the row with it. Later tests cover the menu items, live updates, a language change, the
 * one-line summary and the placement arithmetic.
 */
#include "ui/tray/MenuBarPanel.h"

#include "ShellTestSupport.h"
#include "ui/kit/PlainLabel.h"
#include "ui/kit/SegmentedLabel.h"
#include "ui/kit/SymbolView.h"
#include "ui/kit/Theme.h"

#include <QApplication>
#include <QKeySequence>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace kestrune {
namespace {

using test::HandlerSide;
using test::ShellEnv;

// Searches all descendants of the row. Null comes back both for a null row and for a label that
// isn't there, and the tests use the second to prove that a row has no "shouldBe" or "shortcut"
// label.
QLabel *label(QWidget *row, const char *name)
{
    return row ? row->findChild<QLabel *>(QString::fromLatin1(name)) : nullptr;
}

// findChild also matches on the type, so a plain QLabel named "statusLine" would give null here.
SegmentedLabel *statusLine(QWidget *row)
{
    return row ? row->findChild<SegmentedLabel *>(QStringLiteral("statusLine")) : nullptr;
}

// Reads the keys from a property of the status line, which lets tests check the chosen statuses
// without depending on the language. A separator between two statuses has an empty key. A missing
// line or property gives an empty list.
QStringList segmentKeys(QWidget *row)
{
    return statusLine(row) ? statusLine(row)->property("segmentKeys").toStringList() : QStringList();
}

// The texts as the line holds them, separators included, in the same order as the keys.
QStringList segmentTexts(QWidget *row)
{
    QStringList texts;
    if (statusLine(row)) {
        for (const LabelSegment &segment : statusLine(row)->segments())
            texts.append(segment.text);
    }
    return texts;
}

// One side's state with everything its row must then show. An empty shouldBe means the label must
// not exist at all, not that it is blank.
struct RowCase
{
    const char *name;
    HandlerSide side;
    QString shownName;
    std::optional<QString> shouldBe;
    const char *symbol;
    ThemeColor color;
    QStringList segments;
};

// Status keys, not shown text; expectRow maps them to the English words.
const QString kMismatch = QStringLiteral("status_mismatch");
const QString kProtected = QStringLiteral("status_protected");
const QString kNotProtected = QStringLiteral("status_not_protected");

// The fields of each HandlerSide are current ID, current name, target ID, target name and whether
// protection is on. A mismatch needs both a current default and a target, with IDs that differ;
// names don't count, so "Alpha" against "Alpha (old name)" with one ID is fine. Missing protection
// outranks a mismatch: it makes the shield red and comes first in the segments, while a protected
// mismatch is orange and names the mismatch first. The last case carries markup and placeholders
// such as %1, which must come through untouched.
QList<RowCase> rowCases()
{
    return {
        {"same id, other name: no mismatch",
         {QStringLiteral("alpha.desktop"), QStringLiteral("Alpha"), QStringLiteral("alpha.desktop"),
          QStringLiteral("Alpha (old name)"), true},
         QStringLiteral("Alpha"),
         std::nullopt,
         "checkmark.shield.fill",
         ThemeColor::Green,
         {kProtected}},
        {"mismatch while protected",
         {QStringLiteral("beta.desktop"), QStringLiteral("Beta"), QStringLiteral("alpha.desktop"),
          QStringLiteral("Alpha"), true},
         QStringLiteral("Beta"),
         QStringLiteral("Should be: Alpha"),
         "exclamationmark.shield.fill",
         ThemeColor::Orange,
         {kMismatch, QString(), kProtected}},
        {"mismatch while not protected",
         {QStringLiteral("beta.desktop"), QStringLiteral("Beta"), QStringLiteral("alpha.desktop"),
          QStringLiteral("Alpha"), false},
         QStringLiteral("Beta"),
         QStringLiteral("Should be: Alpha"),
         "xmark.shield.fill",
         ThemeColor::Red,
         {kNotProtected, QString(), kMismatch}},
        {"no mismatch, not protected",
         {QStringLiteral("alpha.desktop"), QStringLiteral("Alpha"), QStringLiteral("alpha.desktop"),
          QStringLiteral("Alpha"), false},
         QStringLiteral("Alpha"),
         std::nullopt,
         "xmark.shield.fill",
         ThemeColor::Red,
         {kNotProtected}},
        {"no current default yet",
         {QString(), QString(), QStringLiteral("alpha.desktop"), QStringLiteral("Alpha"), true},
         QStringLiteral("None"),
         std::nullopt,
         "checkmark.shield.fill",
         ThemeColor::Green,
         {kProtected}},
        {"no target",
         {QStringLiteral("beta.desktop"), QStringLiteral("Beta"), QString(), QString(), true},
         QStringLiteral("Beta"),
         std::nullopt,
         "checkmark.shield.fill",
         ThemeColor::Green,
         {kProtected}},
        {"outside name shown as it is",
         {QStringLiteral("evil.desktop"), QStringLiteral("<b>Evil</b> & %@"), QStringLiteral("alpha.desktop"),
          QStringLiteral("<i>A</i> %1"), true},
         QStringLiteral("<b>Evil</b> & %@"),
         QStringLiteral("Should be: <i>A</i> %1"),
         "exclamationmark.shield.fill",
         ThemeColor::Orange,
         {kMismatch, QString(), kProtected}},
    };
}

// Compares one row with its case; the title is separate because the same cases serve both rows.
// The ASSERT macros need a void function and leave only this one, so the calling test goes on
// after a failure here.
void expectRow(QWidget *row, const RowCase &c, const QString &title)
{
    ASSERT_NE(row, nullptr);
    ASSERT_NE(label(row, "title"), nullptr);
    EXPECT_EQ(label(row, "title")->text(), title);
    EXPECT_EQ(label(row, "name")->text(), c.shownName);
    // The text check alone can't prove this: text() returns the raw string even when a QLabel
    // would render "<b>Evil</b>" as bold. Only the plain format guarantees that the tags are seen
    // as typed.
    EXPECT_EQ(label(row, "name")->textFormat(), Qt::PlainText);
    if (c.shouldBe) {
        ASSERT_NE(label(row, "shouldBe"), nullptr);
        EXPECT_EQ(label(row, "shouldBe")->text(), *c.shouldBe);
        EXPECT_EQ(label(row, "shouldBe")->textFormat(), Qt::PlainText);
    } else {
        EXPECT_EQ(label(row, "shouldBe"), nullptr);
    }
    auto *shield = row->findChild<SymbolView *>(QStringLiteral("shield"));
    ASSERT_NE(shield, nullptr);
    EXPECT_EQ(shield->symbol(), QString::fromLatin1(c.symbol));
    // The shield takes its colour from theme::color, whereas the texts below are checked against
    // theme::textColor.
    EXPECT_EQ(shield->currentColor(), theme::color(c.color, shield->palette()));
    EXPECT_EQ(segmentKeys(row), c.segments);
    // Builds the expected English texts from the keys. For example mismatch, empty, protected
    // becomes "Mismatch", the separator, "Protected". The separator starts with a no-break space
    // and ends with an ordinary one, so a line can wrap after the dot but not before it.
    QStringList texts;
    for (const QString &k : c.segments) {
        if (k == kMismatch)
            texts << QStringLiteral("Mismatch");
        else if (k == kProtected)
            texts << QStringLiteral("Protected");
        else if (k == kNotProtected)
            texts << QStringLiteral("Not Protected");
        else
            texts << QStringLiteral("\u00A0\u30FB "); // glued to the word before it
    }
    EXPECT_EQ(segmentTexts(row), texts);

    // The colour each text is really drawn in.
    auto drawnIn = [](QLabel *l) { return l->palette().color(l->foregroundRole()); };
    // Resolved through the label's own palette and foreground role, so a colour set on the wrong
    // role would show up here.
    EXPECT_EQ(drawnIn(label(row, "title")), theme::textColor(ThemeColor::Secondary, row->palette()));
    EXPECT_EQ(drawnIn(label(row, "name")), theme::textColor(ThemeColor::Primary, row->palette()));
    const QStringList keys = segmentKeys(row);
    // Keys and segments run in parallel: key i describes segment i. Separators have an empty key
    // and fall through to the secondary colour.
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const QString &key = keys[i];
        const ThemeColor expected = key == kMismatch       ? ThemeColor::Orange
                                    : key == kProtected    ? ThemeColor::Green
                                    : key == kNotProtected ? ThemeColor::Red
                                                           : ThemeColor::Secondary;
        EXPECT_EQ(statusLine(row)->segments().at(i).color, expected) << key.toStdString();
        // The line above checks the colour role stored in the segment; this one checks the actual
        // colour it resolves to under the row's palette.
        EXPECT_EQ(statusLine(row)->colorOf(i), theme::textColor(expected, row->palette())) << key.toStdString();
    }
}

TEST(MenuBarPanelTest, BrowserRowShowsEachStatusCase)
{
    for (const RowCase &c : rowCases()) {
        SCOPED_TRACE(c.name);
        // A new environment for each case, so no state carries over. The panel is declared after
        // it and is therefore destroyed first, while the managers and language it was given still
        // exist.
        ShellEnv env;
        env.build(c.side, HandlerSide{QStringLiteral("mail.desktop"), QStringLiteral("Mail"),
                                      QStringLiteral("mail.desktop"), QStringLiteral("Mail"), true});
        MenuBarPanel panel(*env.browser, *env.email, env.language);
        expectRow(panel.findChild<QWidget *>(QStringLiteral("browserRow")), c, QStringLiteral("Default Browser"));
        // The other row is worked out on its own.
        QWidget *emailRow = panel.findChild<QWidget *>(QStringLiteral("emailRow"));
        // This side has matching IDs and protection on, so it must read just "Protected" whatever
        // the case did to the browser side.
        EXPECT_EQ(label(emailRow, "name")->text(), QStringLiteral("Mail"));
        EXPECT_EQ(segmentKeys(emailRow), QStringList{kProtected});
    }
}

TEST(MenuBarPanelTest, EmailRowShowsEachStatusCase)
{
    for (const RowCase &c : rowCases()) {
        SCOPED_TRACE(c.name);
        ShellEnv env;
        // The mirror of the browser test: build takes the browser side first, so the case now goes
        // second.
        env.build(HandlerSide{QStringLiteral("web.desktop"), QStringLiteral("Web"), QStringLiteral("web.desktop"),
                              QStringLiteral("Web"), true},
                  c.side);
        MenuBarPanel panel(*env.browser, *env.email, env.language);
        expectRow(panel.findChild<QWidget *>(QStringLiteral("emailRow")), c, QStringLiteral("Default Email Client"));
        QWidget *browserRow = panel.findChild<QWidget *>(QStringLiteral("browserRow"));
        EXPECT_EQ(label(browserRow, "name")->text(), QStringLiteral("Web"));
        EXPECT_EQ(segmentKeys(browserRow), QStringList{kProtected});
    }
}

// A row shows a mismatch exactly when the manager's rule finds the target
// away from the default, another ID of its program being the same one.
TEST(MenuBarPanelTest, EachRowAsksTheManagerWhetherTheTargetHoldsTheDefault)
{
    for (const test::Twin *twin : {&test::browserTwin(), &test::emailTwin()}) {
        for (const test::twoids::Case &c : test::twoids::cases()) {
            SCOPED_TRACE(twin->name + ": " + c.name);
            ShellEnv env;
            test::twoids::install(env.registry, *twin);
            // The handlers have to be installed in the registry before one of them is made the
            // default.
            makeDefaultForTwin(env.registry, *twin, c.current);
            // The current ID and name are left empty because the default for this side was already
            // put in the registry above. Protection is on, so the expected keys vary only with the
            // mismatch.
            const HandlerSide tested{QString(), QString(), c.target, test::twoids::kKiwiName, true};
            const HandlerSide other{QStringLiteral("x.desktop"), QStringLiteral("X Mail"), QStringLiteral("x.desktop"),
                                    QStringLiteral("X Mail"), true};
            // Puts the tested side in the browser or the email position, depending on the twin.
            env.build(twin->browser ? tested : other, twin->browser ? other : tested);
            MenuBarPanel panel(*env.browser, *env.email, env.language);
            QWidget *row =
                panel.findChild<QWidget *>(twin->browser ? QStringLiteral("browserRow") : QStringLiteral("emailRow"));
            ASSERT_NE(row, nullptr);
            // The parentheses around the longer list are needed: the preprocessor would otherwise
            // split the macro's arguments at the commas inside the braces.
            EXPECT_EQ(segmentKeys(row),
                      c.targetCurrent ? QStringList{kProtected} : (QStringList{kMismatch, QString(), kProtected}));
            EXPECT_EQ(label(row, "shouldBe") != nullptr, !c.targetCurrent);
        }
    }
}

TEST(MenuBarPanelTest, ItemsShowTheirLabelsAndThisDesktopsShortcutsAsTextOnly)
{
    ShellEnv env;
    env.build({}, {});
    MenuBarPanel panel(*env.browser, *env.email, env.language);

    struct Item
    {
        const char *object;
        QString label;
        QString shortcut;
    };
    const QString settingsKeys = QKeySequence(Qt::CTRL | Qt::Key_Comma).toString(QKeySequence::NativeText);
    const QString quitKeys = QKeySequence(Qt::CTRL | Qt::Key_Q).toString(QKeySequence::NativeText);
    // Pins the native form to a literal, since the items below are compared with strings made by
    // the same QKeySequence call and would agree in any format.
    EXPECT_EQ(settingsKeys, QStringLiteral("Ctrl+,"));
    const Item items[] = {
        {"settingsItem", QStringLiteral("Settings…"), settingsKeys},
        {"feedbackItem", QStringLiteral("Feedback"), QString()},
        {"aboutItem", QStringLiteral("About Kestrune"), QString()},
        {"quitItem", QStringLiteral("Quit Kestrune"), quitKeys},
    };
    for (const Item &item : items) {
        SCOPED_TRACE(item.object);
        QWidget *w = panel.findChild<QWidget *>(QString::fromLatin1(item.object));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(label(w, "label")->text(), item.label);
        QLabel *shortcut = label(w, "shortcut");
        // An item without a shortcut must have no shortcut label at all, not an empty one.
        if (item.shortcut.isEmpty()) {
            EXPECT_EQ(shortcut, nullptr);
        } else {
            ASSERT_NE(shortcut, nullptr);
            EXPECT_EQ(shortcut->text(), item.shortcut);
        }
    }
    // Text only: the open panel binds no keys; the tray's menu does.
    QSignalSpy tabs(&panel, &MenuBarPanel::settingsTabRequested);
    QSignalSpy quit(&panel, &MenuBarPanel::quitRequested);
    panel.popup(QRect(100, 0, 22, 22));
    ASSERT_TRUE(panel.isVisible());
    // Keys go to the widget that has the focus, as real typing would; if nothing has it, the panel
    // itself receives them.
    QWidget *focused = QApplication::focusWidget() ? QApplication::focusWidget() : &panel;
    QTest::keyClick(focused, Qt::Key_Comma, Qt::ControlModifier);
    QTest::keyClick(focused, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(tabs.count(), 0);
    EXPECT_EQ(quit.count(), 0);
    EXPECT_TRUE(panel.isVisible());
}

TEST(MenuBarPanelTest, EachButtonAsksForItsTargetAndClosesThePanel)
{
    ShellEnv env;
    env.build({}, {});
    MenuBarPanel panel(*env.browser, *env.email, env.language);

    // What one click must cause. An empty tab means that no settings request may be sent.
    struct Click
    {
        const char *object;
        std::optional<SettingsTab> tab;
        bool about;
        bool quit;
    };
    const Click clicks[] = {
        {"browserRowButton", SettingsTab::Browser, false, false},
        {"emailRowButton", SettingsTab::Email, false, false},
        {"settingsItem", SettingsTab::General, false, false},
        {"feedbackItem", SettingsTab::Feedback, false, false},
        {"aboutItem", std::nullopt, true, false},
        {"quitItem", std::nullopt, false, true},
    };
    for (const Click &click : clicks) {
        SCOPED_TRACE(click.object);
        // New spies in each round start at zero, so the counts below belong to this click alone.
        QSignalSpy tabs(&panel, &MenuBarPanel::settingsTabRequested);
        QSignalSpy about(&panel, &MenuBarPanel::aboutRequested);
        QSignalSpy quit(&panel, &MenuBarPanel::quitRequested);
        // Every click closes the panel, so it has to be opened again for the next one.
        panel.popup(QRect(100, 0, 22, 22));
        ASSERT_TRUE(panel.isVisible());
        auto *button = panel.findChild<QAbstractButton *>(QString::fromLatin1(click.object));
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
        // An ASSERT, because reading the first recorded signal below is only valid if there is
        // one.
        ASSERT_EQ(tabs.count(), click.tab ? 1 : 0);
        if (click.tab) {
            EXPECT_EQ(tabs.at(0).at(0).value<SettingsTab>(), *click.tab);
        }
        EXPECT_EQ(about.count(), click.about ? 1 : 0);
        EXPECT_EQ(quit.count(), click.quit ? 1 : 0);
        EXPECT_FALSE(panel.isVisible());
    }
}

TEST(MenuBarPanelTest, FollowsManagerChangesWhileOpenAndWhenReopened)
{
    ShellEnv env;
    // No target yet, so the row starts without a mismatch although a current default is set.
    env.build(HandlerSide{QStringLiteral("beta.desktop"), QStringLiteral("Beta"), QString(), QString(), true}, {});
    MenuBarPanel panel(*env.browser, *env.email, env.language);
    panel.popup(QRect(100, 0, 22, 22));

    // Choosing a target elsewhere (the Browser tab) turns the open row orange.
    env.browser->setTarget(ShellEnv::entry(QStringLiteral("alpha.desktop"), QStringLiteral("Alpha")));
    // Lets pending events run before the row is looked up, so an update posted to the event loop
    // has been carried out.
    QApplication::processEvents();
    QWidget *row = panel.findChild<QWidget *>(QStringLiteral("browserRow"));
    ASSERT_NE(label(row, "shouldBe"), nullptr);
    EXPECT_EQ(label(row, "shouldBe")->text(), QStringLiteral("Should be: Alpha"));
    EXPECT_EQ(segmentKeys(row), (QStringList{kMismatch, QString(), kProtected}));

    // Closed, it is brought up to date when it opens again.
    panel.hide();
    // Changed while hidden and with no event processing before the next popup, so opening the
    // panel must itself bring the row up to date. With protection off, "Not Protected" moves ahead
    // of the mismatch.
    env.browser->setMonitoringEnabled(false);
    panel.popup(QRect(100, 0, 22, 22));
    // Looked up again rather than reusing the earlier pointer, which may belong to a row that has
    // been replaced.
    row = panel.findChild<QWidget *>(QStringLiteral("browserRow"));
    EXPECT_EQ(segmentKeys(row), (QStringList{kNotProtected, QString(), kMismatch}));
    // Exactly one row may remain: a leftover from an earlier build would still be found by name
    // and could be returned in place of the current one.
    EXPECT_EQ(panel.findChildren<QWidget *>(QStringLiteral("browserRow")).size(), 1);
}

TEST(MenuBarPanelTest, RebuildTakesTheNewLanguage)
{
    ShellEnv env;
    env.build(HandlerSide{QStringLiteral("beta.desktop"), QStringLiteral("Beta"), QStringLiteral("alpha.desktop"),
                          QStringLiteral("Alpha"), true},
              {});
    MenuBarPanel panel(*env.browser, *env.email, env.language);
    env.language.setCurrentLanguage(AppLanguage::German);
    // Time is moved by hand on the environment's clock, and this has to come before the rebuild,
    // or the panel would be built from the old table.
    env.clock.advance(std::chrono::milliseconds(100)); // the table loads a moment after the choice
    panel.rebuildNow();
    QWidget *row = panel.findChild<QWidget *>(QStringLiteral("browserRow"));
    EXPECT_EQ(label(row, "title")->text(), env.language.localizedString(QStringLiteral("status_default_browser")));
    // The check above would also pass if the lookup and the panel shared a wrong text, such as an
    // untranslated key; the literal rules that out. Below, only the words around the name "Alpha"
    // change with the language.
    EXPECT_EQ(label(row, "title")->text(), QStringLiteral("Standardbrowser"));
    EXPECT_EQ(label(row, "shouldBe")->text(), QStringLiteral("Sollte sein: Alpha"));
    QWidget *quit = panel.findChild<QWidget *>(QStringLiteral("quitItem"));
    EXPECT_EQ(label(quit, "label")->text(), QStringLiteral("Kestrune beenden"));
}

TEST(MenuBarPanelTest, SummaryNamesBothDefaultsSafelyForTheConsole)
{
    ShellEnv env;
    // The line break inside the name must be gone from the summary, giving "Beta", so that the
    // output stays on one line. The email side has no target and so reports neither a mismatch nor
    // a "should be" part.
    env.build(HandlerSide{QStringLiteral("beta.desktop"), QStringLiteral("Be\nta"), QStringLiteral("alpha.desktop"),
                          QStringLiteral("Alpha"), true},
              HandlerSide{QStringLiteral("mail.desktop"), QStringLiteral("Mail"), QString(), QString(), false});
    MenuBarPanel panel(*env.browser, *env.email, env.language);
    EXPECT_EQ(panel.summary(),
              QStringLiteral("browser: Beta [mismatch, protected, should be Alpha], email: Mail [not protected]"));
}

TEST(MenuBarPanelTest, PlacementBesideTheAnchorAndOnScreen)
{
    const QRect screen(0, 0, 1920, 1080);
    const QSize popup(280, 300);
    struct Case
    {
        const char *name;
        QRect anchor;
        QPoint expected;
    };
    // The popup is centred on the anchor, 4 pixels below it or, where there is no room, 4 above,
    // then kept on screen. The bottom icon spans 900 to 923, whose whole-number centre is 911, so
    // x is 911 - 140 = 771. At 1800 centring would give 1671, which is cut to 1920 - 280 = 1640. A
    // pointer is an empty rectangle: at (500, 1000) x is 500 - 140 = 360, and y is 1000 - 4 - 300
    // = 696.
    const Case cases[] = {
        {"icon in a top panel, right side", QRect(1800, 0, 24, 24), QPoint(1640, 28)},
        {"icon in a bottom panel", QRect(900, 1056, 24, 24), QPoint(771, 1056 - 4 - 300)},
        {"icon in the far corner is kept on screen", QRect(1900, 1060, 20, 20), QPoint(1640, 756)},
        {"pointer at the top left", QRect(QPoint(3, 2), QSize(0, 0)), QPoint(0, 6)},
        {"pointer low on the screen", QRect(QPoint(500, 1000), QSize(0, 0)), QPoint(360, 696)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QPoint at = panel::placement(c.anchor, popup, screen);
        EXPECT_EQ(at, c.expected);
        // Holds for the whole popup, not just its corner: at x = 1640 its last column is 1919, the
        // last one on the screen.
        EXPECT_TRUE(screen.contains(QRect(at, popup)));
    }
}

} // namespace
} // namespace kestrune
