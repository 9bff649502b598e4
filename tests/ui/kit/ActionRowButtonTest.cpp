/*
 * Drives a row button from outside with synthetic enter and leave events, clicks and keys, then
 * reads back its colours, hover progress, click counts, heights and accessible name. The base
 * fixture supplies a LanguageManager running on fakes and the helpers that start and end hovering.
 * A derived, parameterised fixture runs the look tests once per variant. Hover and focus change
 * the colours through a timed transition, so a test calls settle() before it compares final
 * values; a comparison made sooner would meet a colour in between.
 */
#include "ui/kit/ActionRowButton.h"
#include "ui/kit/Theme.h"

#include "core/i18n/LanguageManager.h"

#include "FakeClock.h"
#include "FakeConsole.h"
#include "FakeSettingsStore.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QEnterEvent>
#include <QImage>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

using namespace kestrune;
using namespace std::chrono_literals;

namespace {

const QString kKey = QStringLiteral("tab_general");

class ActionRowButtonTest : public ::testing::Test
{
protected:
    ActionRowButtonTest()
        : language(settings, console, clock, {QStringLiteral("en")})
    {
    }

    // Delivers the event straight to the widget, so hovering needs neither a shown window nor a
    // real pointer. The three points are the local, scene and global positions.
    static void enter(QWidget &w)
    {
        QEnterEvent event(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(&w, &event);
    }
    static void leave(QWidget &w)
    {
        QEvent event(QEvent::Leave);
        QApplication::sendEvent(&w, &event);
    }
    // Lets the 0.12 s transition run to its end.
    static void settle() { QTest::qWait(ActionRowButton::kAnimationMs + 80); }

    test::FakeSettingsStore settings;
    test::FakeConsole console;
    test::FakeClock clock;
    // Has to stay below the three fakes: members are initialised in declaration order and the
    // constructor passes the fakes in. Destruction runs in reverse, so the manager also goes
    // before them.
    LanguageManager language;
};

// What one variant should look like when hovered. hoverLabel sets the hue of the label and the
// colour of the outline, while the opacity applies to the outline alone.
struct LookCase
{
    const char *name;
    ActionRowButton::Variant variant;
    ThemeColor hoverLabel;
    qreal hoverOutlineOpacity;
};

// GoogleTest finds this by argument-dependent lookup and prints the name for a parameter; without
// it a failure would show the raw bytes of the struct.
void PrintTo(const LookCase &c, std::ostream *os)
{
    *os << c.name;
}

class ActionRowLookTest : public ActionRowButtonTest, public ::testing::WithParamInterface<LookCase>
{
protected:
    // The hovered label: a shade of its colour that reads on the hovered
    // fill (the blue tint over the window).
    static void expectHoverLabel(const ActionRowButton &row, ThemeColor asked, const QPalette &p)
    {
        const QColor window = p.color(QPalette::Window);
        const QColor blue = theme::color(ThemeColor::Blue, p);
        // Blends the 16 % blue fill over the window by hand, channel by channel, since contrast
        // needs an opaque colour. With a white window, a channel where the blue is 0 gives 1.0 *
        // 0.84 + 0 * 0.16 = 0.84.
        const QColor fill =
            QColor::fromRgbF(window.redF() * 0.84 + blue.redF() * 0.16, window.greenF() * 0.84 + blue.greenF() * 0.16,
                             window.blueF() * 0.84 + blue.blueF() * 0.16);
        EXPECT_GE(theme::contrastRatio(row.labelColor(), fill), theme::kTextContrast);
        // The label may be lighter or darker than the theme colour to reach the contrast, so its
        // hue is compared, within 3 degrees, and not the exact colour.
        EXPECT_NEAR(row.labelColor().hslHue(), theme::color(asked, p).hslHue(), 3);
    }
};

TEST_P(ActionRowLookTest, RestsAlikeAndTakesItsHoverColoursOverTheTransition)
{
    const LookCase &c = GetParam();
    ActionRowButton row(QStringLiteral("trash"), kKey, c.variant, language);
    const QPalette p = row.palette();

    // At rest both variants look the same.
    EXPECT_EQ(row.labelColor(), theme::color(ThemeColor::Primary, p));
    EXPECT_EQ(row.fillColor(), theme::withOpacity(theme::color(ThemeColor::Blue, p), 0.08));
    EXPECT_EQ(row.outlineColor(), theme::color(ThemeColor::Separator, p));
    EXPECT_DOUBLE_EQ(row.outlineWidth(), 0.5);

    enter(row);
    EXPECT_TRUE(row.isHovered());
    // Has to be read before settle(), which runs the event loop and lets the animation finish.
    EXPECT_LT(row.hoverProgress(), 1.0) << "the change is animated, not immediate";
    settle();
    EXPECT_DOUBLE_EQ(row.hoverProgress(), 1.0);
    expectHoverLabel(row, c.hoverLabel, p);
    EXPECT_EQ(row.fillColor(), theme::withOpacity(theme::color(ThemeColor::Blue, p), 0.16))
        << "the destructive variant keeps the blue fill";
    // The outline takes the theme colour itself with an opacity, not the adjusted shade that the
    // label uses.
    EXPECT_EQ(row.outlineColor(), theme::withOpacity(theme::color(c.hoverLabel, p), c.hoverOutlineOpacity));
    EXPECT_DOUBLE_EQ(row.outlineWidth(), 1.0);

    leave(row);
    settle();
    EXPECT_FALSE(row.isHovered());
    EXPECT_EQ(row.labelColor(), theme::color(ThemeColor::Primary, p));
    EXPECT_DOUBLE_EQ(row.outlineWidth(), 0.5);
}

TEST_P(ActionRowLookTest, KeyboardFocusTakesTheHoverLookAndAClickDoesNot)
{
    const LookCase &c = GetParam();
    QWidget window;
    auto *row = new ActionRowButton(QStringLiteral("trash"), kKey, c.variant, language, &window);
    row->resize(300, 40);
    window.show();
    // A widget gets real focus only in an active window, so the focus changes below would do
    // nothing without this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Wherever the pointer was when the window opened.
    leave(*row);
    ASSERT_FALSE(row->isHovered());
    const QPalette p = row->palette();

    row->setFocus(Qt::MouseFocusReason);
    settle();
    EXPECT_EQ(row->labelColor(), theme::color(ThemeColor::Primary, p)) << "focus from a click";

    // Focus has to be dropped first: setFocus() on a widget that already has it sends no new focus
    // event, and the Tab reason would never arrive.
    row->clearFocus();
    row->setFocus(Qt::TabFocusReason);
    settle();
    expectHoverLabel(*row, c.hoverLabel, p);
    EXPECT_EQ(row->outlineColor(), theme::withOpacity(theme::color(c.hoverLabel, p), c.hoverOutlineOpacity));

    row->clearFocus();
    settle();
    EXPECT_EQ(row->labelColor(), theme::color(ThemeColor::Primary, p));
}

// Two cases and two TEST_P bodies make four tests.
INSTANTIATE_TEST_SUITE_P(
    Variants, ActionRowLookTest,
    ::testing::Values(LookCase{"Standard", ActionRowButton::Variant::Standard, ThemeColor::Accent, 0.6},
                      LookCase{"Destructive", ActionRowButton::Variant::Destructive, ThemeColor::Red, 0.7}));

TEST_F(ActionRowButtonTest, TheLabelIsDrawnInTheRowsLabelColour)
{
    ActionRowButton row(QStringLiteral("trash"), kKey, ActionRowButton::Variant::Destructive, language);
    row.resize(300, row.heightForWidth(300));
    enter(row);
    settle();
    // The label's own pixels: the symbol beside it is drawn in the same
    // colour by itself.
    const QLabel *label = row.findChild<QLabel *>();
    ASSERT_NE(label, nullptr);
    const QImage image = row.grab(label->geometry()).toImage();
    const QColor wanted = row.labelColor();
    bool found = false;
    for (int y = 0; y < image.height() && !found; ++y) {
        for (int x = 0; x < image.width() && !found; ++x) {
            const QColor c = image.pixelColor(x, y);
            // Each channel may differ by at most 7, so a wanted value of 200 accepts 193 to 207.
            // One matching pixel is enough, because antialiased edges mix the label colour with
            // the fill.
            found = std::abs(c.red() - wanted.red()) < 8 && std::abs(c.green() - wanted.green()) < 8
                    && std::abs(c.blue() - wanted.blue()) < 8;
        }
    }
    EXPECT_TRUE(found) << "no pixel in the hover red";
}

TEST_F(ActionRowButtonTest, PointerShowsAHandOverTheRow)
{
    ActionRowButton row(QStringLiteral("trash"), kKey, ActionRowButton::Variant::Standard, language);
    EXPECT_EQ(row.cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(ActionRowButtonTest, KeyboardAndPointerPressIt)
{
    ActionRowButton row(QStringLiteral("trash"), kKey, ActionRowButton::Variant::Standard, language);
    row.resize(300, 40);
    row.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&row));
    EXPECT_EQ(row.focusPolicy(), Qt::StrongFocus);
    QSignalSpy clicked(&row, &QAbstractButton::clicked);

    QTest::mouseClick(&row, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);
    // keyClick() sends press and release, and Space clicks on the release, so the count can be
    // read at once. Return needs the wait below.
    QTest::keyClick(&row, Qt::Key_Space);
    EXPECT_EQ(clicked.count(), 2);
    QTest::keyClick(&row, Qt::Key_Return);
    QTest::qWait(200); // animateClick releases a moment later
    EXPECT_EQ(clicked.count(), 3);
}

TEST_F(ActionRowButtonTest, BlockedItIgnoresPressesButKeepsItsHoverLookAndFocus)
{
    ActionRowButton row(QStringLiteral("trash"), kKey, ActionRowButton::Variant::Standard, language);
    row.resize(300, 40);
    row.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&row));
    row.setFocus(Qt::TabFocusReason);
    // Blocking is a state apart from being disabled: a disabled widget would lose its focus, which
    // the checks below rule out.
    row.setActionsBlocked(true);
    QSignalSpy clicked(&row, &QAbstractButton::clicked);

    QTest::mouseClick(&row, Qt::LeftButton);
    QTest::keyClick(&row, Qt::Key_Space);
    QTest::keyClick(&row, Qt::Key_Return);
    // Gives a delayed click from Return time to arrive; a count read at once could be zero even if
    // the key had worked.
    QTest::qWait(200);
    EXPECT_EQ(clicked.count(), 0);
    EXPECT_TRUE(row.isEnabled());
    EXPECT_TRUE(row.hasFocus());

    enter(row);
    settle();
    EXPECT_DOUBLE_EQ(row.hoverProgress(), 1.0);
    EXPECT_EQ(row.cursor().shape(), Qt::PointingHandCursor);

    // The same click counts again once unblocked, which shows that the block stopped it and not a
    // wrong position or size.
    row.setActionsBlocked(false);
    QTest::mouseClick(&row, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);
}

TEST_F(ActionRowButtonTest, ItsAccessibleNameIsTheLabelInTheCurrentLanguage)
{
    ActionRowButton row(QStringLiteral("trash"), kKey, ActionRowButton::Variant::Standard, language);
    // The interface is fetched once and asked again after the language change, so its name has to
    // follow the language and not be fixed at creation.
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(&row);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::Button);
    EXPECT_EQ(a->text(QAccessible::Name), language.localizedString(kKey));

    language.setCurrentLanguage(AppLanguage::German);
    clock.advance(50ms);
    const QString german = language.localizedString(kKey);
    // Guards the next check: if the text were still the English one, the comparison would pass
    // without any change of language.
    ASSERT_NE(german, QStringLiteral("General"));
    EXPECT_EQ(a->text(QAccessible::Name), german);
}

TEST_F(ActionRowButtonTest, ALongLabelWrapsAndTheRowGrowsToHoldIt)
{
    ActionRowButton row(QStringLiteral("trash"), QStringLiteral("general_launch_at_login_failed"),
                        ActionRowButton::Variant::Standard, language);
    const int wide = row.heightForWidth(2000);
    const int narrow = row.heightForWidth(220);
    EXPECT_GT(narrow, wide);
    row.resize(220, narrow);
    row.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&row));
    const QLabel *label = row.findChild<QLabel *>();
    ASSERT_NE(label, nullptr);
    // Compares the height the layout gave the label with what its text needs at the width it
    // really got, which is less than the row's 220 pixels if there are margins or a symbol beside
    // it.
    EXPECT_GE(label->height(), label->heightForWidth(label->width())) << "the label is cut";
}

} // namespace
