/*
 * Drives the switch, group box, busy indicator, relative time label and tinted button as a user, a
 * screen reader and the screen would meet them. Most tests put the widget into a Host window, show
 * it, send keys or clicks, and then read back its state, its signals, its accessible interface or
 * grabbed pixels. Widgets are made with a bare new, because the window they join deletes them. The
 * time label runs on a FakeClock, so minutes pass without waiting; the busy indicator is watched
 * in real time.
 */
#include "RenderCheck.h"
#include "ui/kit/BusyIndicator.h"
#include "ui/kit/PlainLabel.h"
#include "ui/kit/RelativeTimeLabel.h"
#include "ui/kit/SwitchToggle.h"
#include "ui/kit/SymbolGroupBox.h"
#include "ui/kit/Theme.h"
#include "ui/kit/TintedButton.h"

#include "FakeClock.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using namespace kestrune;
using namespace std::chrono_literals;

namespace {

// A shown top-level window holding the widget, so that focus, key events and
// visibility behave as on screen.
struct Host
{
    QWidget window;
    // Must stay below the window: members are initialised in the order they are declared, and the
    // layout needs a constructed window as its parent.
    QVBoxLayout *layout = new QVBoxLayout(&window);

    // Adding to the layout makes the window the parent of the widget, so Host frees it. The
    // concrete type is returned so that a test can create, add and keep the widget in one
    // expression.
    template<typename W>
    W *add(W *w)
    {
        layout->addWidget(w);
        return w;
    }
    void show()
    {
        window.show();
        window.activateWindow();
        // ASSERT macros return from the function they stand in without a value, so show() has to
        // stay void.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
};

TEST(SwitchToggleTest, SpaceAndClickToggleOnceEach)
{
    Host host;
    auto *toggle = host.add(new SwitchToggle);
    host.show();
    toggle->setFocus(Qt::TabFocusReason);
    QSignalSpy toggled(toggle, &QAbstractButton::toggled);
    QSignalSpy clicked(toggle, &QAbstractButton::clicked);

    // A key click is a press and a release, and together they may count as one activation only.
    QTest::keyClick(toggle, Qt::Key_Space);
    EXPECT_TRUE(toggle->isChecked());
    QTest::mouseClick(toggle, Qt::LeftButton);
    EXPECT_FALSE(toggle->isChecked());
    // Off to on by the key, then back to off by the mouse: two changes and two clicks.
    EXPECT_EQ(toggled.count(), 2);
    EXPECT_EQ(clicked.count(), 2);

    // Filling it from a model is not a click.
    toggle->setChecked(true);
    // setChecked() moved the switch from off to on, so toggled fired again, but clicked stays at
    // 2. Code that listens to clicked therefore hears the user alone.
    EXPECT_EQ(clicked.count(), 2);
}

TEST(SwitchToggleTest, TabReachesItAndOnlyKeyboardFocusShowsTheRing)
{
    Host host;
    auto *before = host.add(new QLineEdit);
    auto *toggle = host.add(new SwitchToggle);
    host.show();
    before->setFocus(Qt::OtherFocusReason);
    // The key goes to the line edit, which has the focus. The switch was created next, so it
    // follows in the tab order.
    QTest::keyClick(before, Qt::Key_Tab);
    EXPECT_TRUE(toggle->hasFocus());
    EXPECT_TRUE(toggle->showsFocusRing());

    // The focus has to leave the switch first. Setting it on a widget that already has it does
    // nothing, so the new focus reason would not arrive.
    before->setFocus(Qt::OtherFocusReason);
    toggle->setFocus(Qt::ActiveWindowFocusReason);
    EXPECT_TRUE(toggle->hasFocus());
    EXPECT_FALSE(toggle->showsFocusRing());
}

TEST(SwitchToggleTest, ScreenReadersSeeANamedCheckBoxWithItsState)
{
    Host host;
    auto *toggle = host.add(new SwitchToggle);
    toggle->setAccessibleName(QStringLiteral("Enable monitoring"));
    host.show();

    // Qt owns and caches the interface, so the test must not delete it. The same pointer serves
    // for the whole test and has to report the state as it is at each call, as the second look at
    // checked shows.
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(toggle);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::CheckBox);
    EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("Enable monitoring"));
    EXPECT_TRUE(iface->state().checkable);
    EXPECT_FALSE(iface->state().checked);
    toggle->setChecked(true);
    EXPECT_TRUE(iface->state().checked);

    // Assistive technology can operate it too, as one click.
    QSignalSpy clicked(toggle, &QAbstractButton::clicked);
    QAccessibleActionInterface *actions = iface->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    // The switch was turned on above, so the toggle action turns it off, and it has to go through
    // a click so that listeners to clicked hear it.
    actions->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_FALSE(toggle->isChecked());
    EXPECT_EQ(clicked.count(), 1);
}

// Reads one pixel of the track, a quarter of the way along and halfway down, so an image of 80 by
// 40 is read at (20, 20). The point is taken from the size of the image, not of the widget, so it
// holds on scaled screens too. The switch has to be on, or the knob may lie there.
QColor trackColour(SwitchToggle &toggle)
{
    const QImage img = toggle.grab().toImage();
    // Near the leading end, where the knob of a switch that is on is not.
    return img.pixelColor(img.width() / 4, img.height() / 2);
}

TEST(SwitchToggleTest, DisabledItIgnoresInputLooksFadedAndSaysSo)
{
    Host host;
    auto *toggle = host.add(new SwitchToggle);
    toggle->setChecked(true);
    host.show();
    const QColor enabledOn = trackColour(*toggle);
    // rgb() leaves out the alpha value, so the colours alone are compared.
    EXPECT_EQ(enabledOn.rgb(), theme::color(ThemeColor::Accent, toggle->palette()).rgb());

    toggle->setEnabled(false);
    // The state was set before this spy exists, so a count of zero speaks for the key and the
    // mouse click alone.
    QSignalSpy clicked(toggle, &QAbstractButton::clicked);
    QTest::keyClick(toggle, Qt::Key_Space);
    QTest::mouseClick(toggle, Qt::LeftButton);
    EXPECT_TRUE(toggle->isChecked()); // keeps showing its value
    EXPECT_EQ(clicked.count(), 0);

    const QColor disabledOn = trackColour(*toggle);
    // Alpha times saturation lets a switch fade by turning transparent, grey or both. An enabled
    // track with alpha 255 and saturation 0.8 gives 204, so the disabled one has to stay below
    // 122.4; the same colour at alpha 128 gives about 102 and passes.
    EXPECT_LT(disabledOn.alpha() * disabledOn.saturationF(), enabledOn.alpha() * enabledOn.saturationF() * 0.6);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(toggle);
    EXPECT_TRUE(iface->state().disabled);
    EXPECT_TRUE(iface->state().checked);
    // The value stays readable for a screen reader, but the action that would change it is no
    // longer offered.
    EXPECT_FALSE(iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
}

TEST(SwitchToggleTest, GrowsWithTheFont)
{
    // Neither switch is shown: the size hint has to follow from the font alone.
    SwitchToggle small;
    SwitchToggle large;
    QFont f = small.font();
    f.setPointSizeF(8);
    small.setFont(f);
    // The small switch keeps its own copy of the font, so changing f here affects the large one
    // only.
    f.setPointSizeF(16);
    large.setFont(f);
    EXPECT_GT(large.sizeHint().height(), small.sizeHint().height());
    EXPECT_GT(large.sizeHint().width(), large.sizeHint().height());
}

TEST(SymbolGroupBoxTest, AGroupingNamedByItsPlainTitle)
{
    Host host;
    // The title holds a tag and an ampersand on purpose. Read as rich text or as a mnemonic, it
    // would lose characters on its way to the accessible name.
    auto *box = host.add(new SymbolGroupBox(QStringLiteral("globe"), QStringLiteral("<b>Target</b> & more")));
    box->contentLayout()->addWidget(new PlainLabel(QStringLiteral("child")));
    host.show();

    EXPECT_EQ(box->symbol(), QStringLiteral("globe"));
    EXPECT_EQ(box->titleLabel()->textFormat(), Qt::PlainText);
    EXPECT_TRUE(box->titleLabel()->wordWrap());
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(box);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::Grouping);
    EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("<b>Target</b> & more"));
    box->setTitle(QStringLiteral("Ziel"));
    EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("Ziel"));
}

TEST(SymbolGroupBoxTest, RoundedBoxInControlBackgroundWithSeparatorOutline)
{
    Host host;
    // A window background unlike the control background, so the fill shows.
    QPalette pal = host.window.palette();
    // Set on the window before the box is created, so that the box takes these colours over from
    // its parent.
    pal.setColor(QPalette::Window, QColor(200, 200, 200));
    pal.setColor(QPalette::Base, QColor(250, 250, 250));
    host.window.setPalette(pal);
    auto *box = host.add(new SymbolGroupBox(QStringLiteral("eye"), QStringLiteral("Monitoring")));
    auto *child = new QWidget;
    child->setFixedSize(120, 60);
    box->contentLayout()->addWidget(child);
    host.show();

    const QImage img = box->grab().toImage();
    // Close to the bottom edge, to read the fill of the box itself and not the child or the title.
    const int inside = img.height() - 4;
    EXPECT_EQ(img.pixelColor(img.width() / 2, inside).rgb(), QColor(250, 250, 250).rgb());
    // The corners are cut round: the window shows through.
    EXPECT_NE(img.pixelColor(0, 0).rgb(), QColor(250, 250, 250).rgb());
    // The outline is darker than the fill.
    EXPECT_LT(img.pixelColor(img.width() / 2, 0).lightness(), 250);

    // The content sits the content margin inside the frame.
    const QRect childInBox(child->mapTo(box, QPoint(0, 0)), child->size());
    // The child's corner was mapped into the coordinates of the box, so its left edge is the
    // margin itself. The bottom below is only a limit, as the box may be taller than its content
    // needs.
    EXPECT_EQ(childInBox.left(), SymbolGroupBox::kContentMargin);
    EXPECT_LE(childInBox.bottom(), box->height() - SymbolGroupBox::kContentMargin);
}

TEST(BusyIndicatorTest, TurnsOnlyWhileShown)
{
    Host host;
    auto *busy = host.add(new BusyIndicator);
    busy->setAccessibleName(QStringLiteral("Waiting"));
    EXPECT_FALSE(busy->isAnimating());
    host.show();
    EXPECT_TRUE(busy->isAnimating());
    const int first = busy->step();
    // Runs the event loop until the step differs, for two seconds at most. It asks for a different
    // step, not a higher one, so a count that starts over passes too.
    QTRY_VERIFY_WITH_TIMEOUT(busy->step() != first, 2000);

    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(busy);
    EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("Waiting"));
    EXPECT_TRUE(iface->state().busy);

    busy->hide();
    EXPECT_FALSE(busy->isAnimating());
    busy->show();
    EXPECT_TRUE(busy->isAnimating());
    // Here the indicator itself is not hidden, but its window is. It has to stop in that case as
    // well.
    host.window.hide();
    EXPECT_FALSE(busy->isAnimating());
}

TEST(RelativeTimeLabelTest, KeepsCurrentWhileShownAndSleepsWhileHidden)
{
    // Declared before the host, so that it is destroyed after the label that uses it.
    test::FakeClock clock;
    Host host;
    auto *label = host.add(new RelativeTimeLabel(nullptr, &clock));
    // The texts compared below are English, while the label starts out with the locale of the
    // system.
    label->setTextLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    // 200 seconds ago. The text changes at 240 seconds, so 40 are left: after 39 it must still say
    // 3 minutes, and one second later 4.
    label->setDateTime(clock.now().addSecs(-(3 * 60 + 20)));
    EXPECT_EQ(label->text().toStdString(), "3 minutes ago");
    EXPECT_FALSE(label->isTicking());
    EXPECT_EQ(label->textFormat(), Qt::PlainText);

    host.show();
    EXPECT_TRUE(label->isTicking());
    clock.advance(39s);
    EXPECT_EQ(label->text().toStdString(), "3 minutes ago");
    clock.advance(1s);
    EXPECT_EQ(label->text().toStdString(), "4 minutes ago");
    clock.advance(60s);
    EXPECT_EQ(label->text().toStdString(), "5 minutes ago");

    host.window.hide();
    EXPECT_FALSE(label->isTicking());
    // Hidden, the label must not leave a timer behind on the clock.
    EXPECT_EQ(clock.activeTimers(), 0);
    clock.advance(2h);
    EXPECT_EQ(label->text().toStdString(), "5 minutes ago");
    host.show();
    // The moment is now 300 + 7200 = 7500 seconds past, a little over two hours. Showing the label
    // has to refresh its text at once, without waiting for the next tick.
    EXPECT_EQ(label->text().toStdString(), "2 hours ago");
    EXPECT_TRUE(label->isTicking());

    label->setDateTime(std::nullopt);
    EXPECT_TRUE(label->text().isEmpty());
    // Still shown, but with no time set there is nothing to keep current.
    EXPECT_FALSE(label->isTicking());
}

TEST(RelativeTimeLabelTest, SpeaksTheSystemLocaleByDefault)
{
    test::FakeClock clock;
    RelativeTimeLabel label(nullptr, &clock);
    EXPECT_EQ(label.textLocale(), QLocale::system());
}

} // namespace

// The prominent fill reaches the screen in the asked colour (the style would
// lighten and shade it), with a label that reads on it.
TEST(TintedButtonTest, ProminentFillIsTheAskedColourWithReadableText)
{
    // An empty tint stands for the accent colour, which value_or() below supplies for the
    // comparison.
    for (const std::optional<ThemeColor> tint : {std::optional<ThemeColor>(), std::optional(ThemeColor::Orange)}) {
        SCOPED_TRACE(tint ? "orange" : "accent");
        test::forEachAppearance([&](bool) {
            QWidget window;
            // Created inside the callback, so each appearance gets a new button and nothing is
            // kept from the one before.
            auto *button = new TintedButton(TintedButton::Look::Prominent, &window);
            button->setTint(tint);
            button->setText(QStringLiteral("Set as Default Now"));
            button->adjustSize();
            window.resize(button->width() + 20, button->height() + 20);
            const QColor asked = theme::color(tint.value_or(ThemeColor::Accent));
            EXPECT_EQ(button->fillColor(), asked);
            const test::DrawnContrast drawn = test::drawnContrast(button);
            // fillColor() tells what the button means to paint; this compares what was really
            // drawn.
            EXPECT_EQ(drawn.background.rgb(), asked.rgb()) << drawn.background.name().toStdString();
            EXPECT_GE(drawn.ratio, theme::kTextContrast) << drawn.ink.name().toStdString();
        });
    }
}
