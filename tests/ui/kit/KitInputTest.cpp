/*
 * Checks what installKitInput() adds to Qt's own input handling: Return and Enter press the
 * focused button, and a combo box item picked through accessibility counts as the user's choice.
 * The parameterised fixture runs the same key sequence on three kinds of button, and two further
 * tests cover the combo box and an action row that can be blocked. Each test installs the handling
 * again, so a repeated call within one process must still give one click per press.
 */
#include "ui/kit/KitInput.h"

#include "ui/kit/ActionRowButton.h"
#include "ui/kit/TintedButton.h"

#include "core/i18n/LanguageManager.h"

#include "FakeClock.h"
#include "FakeConsole.h"
#include "FakeSettingsStore.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>
#include <memory>

using namespace kestrune;

namespace {

// One kind of button. The name also ends the test's name, so it may hold letters, digits and
// underscores only.
struct ButtonCase
{
    const char *name;
    // A factory, not a finished widget: the cases are listed when the tests are registered, while
    // each test needs a new button inside its own window.
    std::function<QAbstractButton *(QWidget *)> make;
};

// GoogleTest finds this by its name and the argument type, and prints the case with it instead of
// its raw bytes.
void PrintTo(const ButtonCase &c, std::ostream *os)
{
    *os << c.name;
}

class KitInputTest : public ::testing::TestWithParam<ButtonCase>
{
protected:
    void SetUp() override
    {
        installKitInput();
        window.resize(200, 100);
        auto *column = new QVBoxLayout(&window);
        button = GetParam().make(&window);
        column->addWidget(button);
        // Something else to take the focus.
        column->addWidget(new QPushButton(QStringLiteral("other"), &window));
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // Comes last, since the window has to be on screen before the button can really hold the
        // focus.
        button->setFocus(Qt::TabFocusReason);
    }

    // Parent of the button, and so its owner; the pointer below is only borrowed.
    QWidget window;
    QAbstractButton *button = nullptr;
};

TEST_P(KitInputTest, ReturnAndEnterPressTheFocusedButtonOnce)
{
    QSignalSpy clicked(button, &QAbstractButton::clicked);
    QTest::keyClick(button, Qt::Key_Return);
    EXPECT_EQ(clicked.count(), 1);
    // Enter on the number pad arrives with the keypad modifier. That one has to be let through,
    // unlike Control further down.
    QTest::keyClick(button, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(clicked.count(), 2);
    // A held key presses once.
    QTest::keyPress(button, Qt::Key_Return);
    // The last argument marks the event as an auto-repeat. It is sent between press and release,
    // as a held key would do, so the count goes from 2 to 3 and not to 4.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(button, &repeat);
    QTest::keyRelease(button, Qt::Key_Return);
    EXPECT_EQ(clicked.count(), 3) << "the press, not its repeat";
    // With a modifier it is another key.
    QTest::keyClick(button, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(clicked.count(), 3);
    // The refused key must not leave the button looking pressed either.
    EXPECT_FALSE(button->isDown());
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, KitInputTest,
    ::testing::Values(ButtonCase{"PushButton", [](QWidget *p) { return new QPushButton(QStringLiteral("Push"), p); }},
                      ButtonCase{"TintedButton",
                                 [](QWidget *p) {
                                     auto *b = new TintedButton(TintedButton::Look::Prominent, p);
                                     b->setText(QStringLiteral("Tinted"));
                                     return b;
                                 }},
                      ButtonCase{"ToolButton",
                                 [](QWidget *p) {
                                     auto *b = new QToolButton(p);
                                     b->setText(QStringLiteral("Tool"));
                                     return b;
                                 }}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(KitInput, AComboBoxItemChosenByAScreenReaderIsChosenAsByAClick)
{
    installKitInput();
    QComboBox picker;
    picker.addItems({QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three")});
    picker.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&picker));
    // Qt emits activated for a choice by the user, not for an index set by code, so it tells the
    // two apart.
    QSignalSpy activated(&picker, &QComboBox::activated);

    // The first child of a combo box's interface is its list, and child 2 of that list is "Three".
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(&picker)->child(0);
    ASSERT_NE(list, nullptr);
    QAccessibleInterface *item = list->child(2);
    ASSERT_NE(item, nullptr);
    ASSERT_NE(item->actionInterface(), nullptr);
    item->actionInterface()->doAction(item->actionInterface()->actionNames().first());
    EXPECT_EQ(picker.currentIndex(), 2);
    ASSERT_EQ(activated.count(), 1);
    EXPECT_EQ(activated.first().first().toInt(), 2);

    // The keyboard on the closed picker chooses once, as before.
    picker.setFocus();
    // One step up from index 2 gives 1, and one more signal makes two.
    QTest::keyClick(&picker, Qt::Key_Up);
    EXPECT_EQ(picker.currentIndex(), 1);
    EXPECT_EQ(activated.count(), 2);
    // Filling it is no choice.
    picker.setCurrentIndex(0);
    // The index went from 1 to 0 and yet the count stays at 2.
    EXPECT_EQ(activated.count(), 2);
}

TEST(KitInput, AnActionRowRefusesReturnWhileItsActionRuns)
{
    installKitInput();
    test::FakeSettingsStore settings;
    test::FakeConsole console;
    test::FakeClock clock;
    // Declared after the three fakes, so that it is destroyed before them.
    LanguageManager language(settings, console, clock, {QStringLiteral("en")});
    ActionRowButton row(QStringLiteral("trash"), QStringLiteral("tab_general"), ActionRowButton::Variant::Standard,
                        language);
    row.resize(300, 40);
    row.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&row));
    // Not a keyboard reason, so the last check can only come true through the key pressed on the
    // row.
    row.setFocus(Qt::OtherFocusReason);
    QSignalSpy clicked(&row, &QAbstractButton::clicked);

    row.setActionsBlocked(true);
    QTest::keyClick(&row, Qt::Key_Return);
    EXPECT_EQ(clicked.count(), 0);
    row.setActionsBlocked(false);
    QTest::keyClick(&row, Qt::Key_Return);
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_TRUE(row.hasKeyboardFocus()) << "a key pressed on the row shows where the keyboard is";
}

} // namespace
