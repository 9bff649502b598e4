// The panel without a mouse: keys and what assistive technology reads.
#include "ui/tray/MenuBarPanel.h"

#include "ShellTestSupport.h"
#include "ui/kit/PopupAccessibility.h"

#include <QAccessible>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace kestrune {
namespace {

using test::HandlerSide;
using test::ShellEnv;

// Object names in the order the focus must travel, top to bottom. Other tests lean on these
// positions: four Downs reach aboutItem, and buttons[4] is taken as the same item, so a new or
// moved button means changing those numbers too.
const QStringList kOrder{QStringLiteral("browserRowButton"), QStringLiteral("emailRowButton"),
                         QStringLiteral("settingsItem"),     QStringLiteral("feedbackItem"),
                         QStringLiteral("aboutItem"),        QStringLiteral("quitItem")};

// An empty name stands for no focus, so a lost focus shows up as a failed comparison instead of a
// null dereference.
QString focusedName()
{
    QWidget *w = QApplication::focusWidget();
    return w ? w->objectName() : QString();
}

// Keys go where the application sends them: to the widget with focus.
void press(Qt::Key key)
{
    // A fatal assertion returns only from this helper, not from the test that called it, and needs
    // a void function. Without a focused widget the test records the failure and carries on with
    // its next line.
    QWidget *target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    QTest::keyClick(target, key);
}

// GoogleTest makes a new fixture for each test, so no test sees the focus or settings another one
// left.
class MenuBarPanelKeyboard : public ::testing::Test
{
protected:
    MenuBarPanelKeyboard()
    {
        // The sides differ on purpose: the browser's current and target ids disagree while it is
        // protected, and the email ids agree without protection. That gives the accessible names
        // two different status texts to show, and "Beta & Co" brings an ampersand that must come
        // through unchanged.
        env.build(HandlerSide{QStringLiteral("beta.desktop"), QStringLiteral("Beta & Co"),
                              QStringLiteral("alpha.desktop"), QStringLiteral("Alpha"), true},
                  HandlerSide{QStringLiteral("mail.desktop"), QStringLiteral("Mail"), QStringLiteral("mail.desktop"),
                              QStringLiteral("Mail"), false});
        // Built after env.build, because the panel is given the managers env holds.
        panel = std::make_unique<MenuBarPanel>(*env.browser, *env.email, env.language);
    }
    void open() { panel->popup(QRect(100, 0, 22, 22)); }
    PanelButton *button(const QString &name) const { return panel->findChild<PanelButton *>(name); }

    // Declared before panel, since members are destroyed in reverse order: the panel goes first,
    // while the managers it was built on still exist.
    ShellEnv env;
    std::unique_ptr<MenuBarPanel> panel;
};

TEST_F(MenuBarPanelKeyboard, OpensOnTheFirstRowAndTheArrowsGoRound)
{
    open();
    QStringList order;
    for (PanelButton *b : panel->focusOrder())
        order.append(b->objectName());
    EXPECT_EQ(order, kOrder);

    EXPECT_EQ(focusedName(), kOrder.first());
    EXPECT_FALSE(button(kOrder.first())->isHighlighted()) << "no highlight until a key moves it";

    // Six presses of Down: i = 1 to 5 expects kOrder[i], and i = 6 gives 6 % 6 = 0, which proves
    // the step from the last button back to the first.
    for (int i = 1; i <= kOrder.size(); ++i) {
        press(Qt::Key_Down);
        const QString expected = kOrder.at(i % kOrder.size());
        EXPECT_EQ(focusedName(), expected);
        EXPECT_TRUE(button(expected)->isHighlighted()) << expected.toStdString();
        // The other five are checked after each step, so a highlight left behind on the previous
        // button is caught.
        for (const QString &other : kOrder) {
            if (other != expected) {
                EXPECT_FALSE(button(other)->isHighlighted()) << other.toStdString();
            }
        }
    }
    // The loop ended on index 0, so the first Up has to wrap to index 5 and the second moves on to
    // index 4.
    press(Qt::Key_Up);
    EXPECT_EQ(focusedName(), kOrder.last());
    press(Qt::Key_Up);
    EXPECT_EQ(focusedName(), kOrder.at(kOrder.size() - 2));
}

TEST_F(MenuBarPanelKeyboard, ReturnEnterAndSpacePressTheFocusedButtonEscapeCloses)
{
    struct Case
    {
        int downs;
        Qt::Key key;
        const char *signal;
    };
    // downs counts from the first row, so 4 lands on aboutItem and 5 on quitItem. This holds only
    // because each opening puts the focus back on the first row, whatever the case before pressed.
    const Case cases[] = {
        {0, Qt::Key_Return, "browser tab"},
        {1, Qt::Key_Enter, "email tab"},
        {4, Qt::Key_Space, "about"},
        {5, Qt::Key_Return, "quit"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.signal);
        // The spies are made anew for each case, so their counts start at zero although the panel
        // is shared.
        QSignalSpy tabs(panel.get(), &MenuBarPanel::settingsTabRequested);
        QSignalSpy about(panel.get(), &MenuBarPanel::aboutRequested);
        QSignalSpy quit(panel.get(), &MenuBarPanel::quitRequested);
        open();
        for (int i = 0; i < c.downs; ++i)
            press(Qt::Key_Down);
        press(c.key);
        QTest::qWait(150); // Return and Enter show the press for a moment
        const QString what = QString::fromLatin1(c.signal);
        if (what == QStringLiteral("browser tab") || what == QStringLiteral("email tab")) {
            // Fatal, because the next check reads the first recorded signal and there must be one.
            ASSERT_EQ(tabs.count(), 1);
            EXPECT_EQ(tabs.at(0).at(0).value<SettingsTab>(),
                      what == QStringLiteral("browser tab") ? SettingsTab::Browser : SettingsTab::Email);
        }
        EXPECT_EQ(about.count(), what == QStringLiteral("about") ? 1 : 0);
        EXPECT_EQ(quit.count(), what == QStringLiteral("quit") ? 1 : 0);
        EXPECT_FALSE(panel->isVisible());
    }

    // Created after the loop, so the closings caused by the cases above are not counted and
    // exactly one is left to expect.
    QSignalSpy closed(panel.get(), &MenuBarPanel::closed);
    open();
    press(Qt::Key_Down);
    press(Qt::Key_Escape);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(closed.count(), 1);
}

TEST_F(MenuBarPanelKeyboard, AFocusedRowKeepsTheFocusWhenTheRowsAreRebuilt)
{
    open();
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    ASSERT_EQ(focusedName(), QStringLiteral("settingsItem"));
    env.browser->setMonitoringEnabled(false); // the rows are built anew on a later turn
    // Runs the pending rebuild. Without it the checks below would look at the old rows and prove
    // nothing.
    QApplication::processEvents();
    // Compared by object name, and the button is looked up again below, so the check does not
    // depend on a widget pointer from before the rebuild.
    EXPECT_EQ(focusedName(), QStringLiteral("settingsItem"));
    EXPECT_TRUE(button(QStringLiteral("settingsItem"))->isHighlighted());
}

// Every button, found the way assistive technology finds it.
QList<QAccessibleInterface *> accessibleButtons(QAccessibleInterface *root)
{
    // Walks the tree depth first and adds a button before searching its own children, so the
    // result follows the order of the accessible children. The tests compare that order with the
    // visible one.
    QList<QAccessibleInterface *> found;
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface *child = root->child(i);
        if (!child)
            continue;
        if (child->role() == QAccessible::Button)
            found.append(child);
        found += accessibleButtons(child);
    }
    return found;
}

TEST_F(MenuBarPanelKeyboard, AssistiveTechnologyReadsEveryButtonAndCanPressIt)
{
    open();
    QAccessibleInterface *root = QAccessible::queryAccessibleInterface(panel.get());
    ASSERT_NE(root, nullptr);
    const QList<QAccessibleInterface *> buttons = accessibleButtons(root);
    QStringList names;
    for (QAccessibleInterface *b : buttons)
        names.append(b->text(QAccessible::Name));
    // Outside names as they are ("&" is no mnemonic), the status in words.
    EXPECT_EQ(names, (QStringList{
                         QStringLiteral("Default Browser: Beta & Co, Mismatch, Protected, Should be: Alpha"),
                         QStringLiteral("Default Email Client: Mail, Not Protected"),
                         QStringLiteral("Settings…"),
                         QStringLiteral("Feedback"),
                         QStringLiteral("About Kestrune"),
                         QStringLiteral("Quit Kestrune"),
                     }));
    // Fatal, as the code below reads buttons[4] and compares positions that assume one entry per
    // name in kOrder.
    ASSERT_EQ(buttons.size(), kOrder.size());

    // Focus as it moves with the keys.
    auto focusedIndex = [&] {
        // Stays at -1 when no button reports the focus. The state is asked for again on every
        // call, so the list gathered once can follow the keys.
        int at = -1;
        for (int i = 0; i < buttons.size(); ++i) {
            if (buttons[i]->state().focused)
                at = at < 0 ? i : -2; // only one may be focused
        }
        return at;
    };
    for (const QAccessibleInterface *b : buttons)
        EXPECT_TRUE(b->state().focusable);
    EXPECT_EQ(focusedIndex(), 0);
    press(Qt::Key_Down);
    EXPECT_EQ(focusedIndex(), 1);
    press(Qt::Key_Up);
    press(Qt::Key_Up);
    // Down went to 1, the first Up back to 0, and the second Up wraps to the last of the six.
    EXPECT_EQ(focusedIndex(), 5);

    // The press action does what a click does.
    QSignalSpy about(panel.get(), &MenuBarPanel::aboutRequested);
    // Index 4 is the About button in the list of names above.
    QAccessibleActionInterface *action = buttons[4]->actionInterface();
    ASSERT_NE(action, nullptr);
    EXPECT_TRUE(action->actionNames().contains(QAccessibleActionInterface::pressAction()));
    action->doAction(QAccessibleActionInterface::pressAction());
    QTest::qWait(150); // pressed for a moment, as a click looks
    EXPECT_EQ(about.count(), 1);
    EXPECT_FALSE(panel->isVisible());

    // The window itself has a name.
    EXPECT_EQ(root->text(QAccessible::Name), QStringLiteral("Kestrune"));
}

TEST_F(MenuBarPanelKeyboard, TheOpenPanelIsListedAmongTheApplicationsWindows)
{
    // The application's object as the program makes it (before the
    // QApplication; here the test binary's first one is replaced).
    installApplicationAccessibility();
    // Qt keeps one accessible object per QObject. The one already made for qApp has to be dropped,
    // or the query below would return it and the newly installed one would never be tried.
    if (QAccessibleInterface *old = QAccessible::queryAccessibleInterface(qApp))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
    QAccessibleInterface *app = QAccessible::queryAccessibleInterface(qApp);
    ASSERT_NE(app, nullptr);
    QAccessibleInterface *panelInterface = QAccessible::queryAccessibleInterface(panel.get());

    // Looks both ways: the panel must turn up among the children, and asking for its index must
    // give the same position.
    auto listed = [&] {
        for (int i = 0; i < app->childCount(); ++i) {
            if (app->child(i) && app->child(i)->object() == panel.get())
                return app->indexOfChild(panelInterface) == i;
        }
        return false;
    };
    EXPECT_FALSE(listed()) << "closed, it is no window of the application";
    open();
    EXPECT_TRUE(listed());
    EXPECT_EQ(panelInterface->parent()->object(), qApp);
    // Another popup (a menu) stays out, as Qt keeps it.
    QWidget otherPopup(nullptr, Qt::Popup);
    // Shown while the panel is still open, so the list must tell two popup windows apart and keep
    // just the panel.
    otherPopup.show();
    for (int i = 0; i < app->childCount(); ++i)
        EXPECT_NE(app->child(i)->object(), &otherPopup);
    otherPopup.hide();
    panel->hide();
    EXPECT_FALSE(listed());
}

} // namespace
} // namespace kestrune
