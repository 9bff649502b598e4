/*
 * Checks that a scroll page follows the keyboard focus. The fixture builds a page taller than its
 * window with one button beside it; the tests then move the focus in from outside, move it by
 * code, or take the focused control away, and look at which widget has the focus and whether it is
 * in view.
 */
#include "ui/kit/ScrollPage.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using namespace kestrune;

namespace {

// A window as the settings window is: a control outside the page (the
// sidebar) and a page of ten controls, three of which fit.
class ScrollPageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.resize(300, 200);
        auto *row = new QHBoxLayout(&window);
        outside = new QPushButton(QStringLiteral("outside"), &window);
        row->addWidget(outside);
        scroll = newScrollPage(&window);
        auto *page = new QWidget;
        auto *column = new QVBoxLayout(page);
        for (int i = 0; i < 10; ++i) {
            auto *control = new QPushButton(QStringLiteral("control %1").arg(i), page);
            // Ten controls of 50 pixels need at least 500, in a window 200 high, so the page has
            // to scroll.
            control->setFixedHeight(50);
            column->addWidget(control);
            controls.append(control);
        }
        // The page is handed over with its layout in place, as QScrollArea requires.
        scroll->setWidget(page);
        row->addWidget(scroll, 1);
        window.show();
        // Waits for an active window, not just a visible one: QApplication::focusWidget() answers
        // for the active window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // True only if the whole widget lies in the viewport. One scrolled off the top maps to a
    // negative y and fails, and so does one cut at the edge.
    bool inView(QWidget *w) const
    {
        const QRect shown(w->mapTo(scroll->viewport(), QPoint(0, 0)), w->size());
        return scroll->viewport()->rect().contains(shown);
    }

    QWidget window;
    QPushButton *outside = nullptr;
    QScrollArea *scroll = nullptr;
    QList<QPushButton *> controls;
};

TEST_F(ScrollPageTest, FocusComingInFromOutsideIsBroughtIntoView)
{
    QScrollBar *bar = scroll->verticalScrollBar();
    bar->setValue(bar->maximum());
    outside->setFocus(Qt::TabFocusReason);
    // Makes sure the first control is out of view beforehand; otherwise the check after Tab would
    // prove nothing.
    ASSERT_FALSE(inView(controls.first()));

    QTest::keyClick(outside, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), controls.first());
    EXPECT_TRUE(inView(controls.first()));

    // And focus the program moves.
    controls.at(7)->setFocus(Qt::OtherFocusReason);
    EXPECT_TRUE(inView(controls.at(7)));
}

struct GoneCase
{
    const char *name;
    int focused;
    // A plain function pointer, so the lambdas in the list below must not capture anything.
    void (*takeAway)(QWidget *);
    int expected;
};

void PrintTo(const GoneCase &c, std::ostream *os)
{
    *os << c.name;
}

// The base fixture takes no parameter, so the parameter interface is added here and the same
// window is used again.
class ScrollPageGoneTest : public ScrollPageTest, public ::testing::WithParamInterface<GoneCase>
{};

TEST_P(ScrollPageGoneTest, AFocusedControlThatGoesAwayHandsTheFocusToItsNeighbourOnThePage)
{
    const GoneCase &c = GetParam();
    controls.at(c.focused)->setFocus(Qt::TabFocusReason);
    c.takeAway(controls.at(c.focused));
    // The next control on the page takes over, 5 after 4. After 9 none follows, so it is 8, and
    // not the button outside the page.
    EXPECT_EQ(QApplication::focusWidget(), controls.at(c.expected));
    EXPECT_TRUE(inView(controls.at(c.expected)));
}

INSTANTIATE_TEST_SUITE_P(Cases, ScrollPageGoneTest,
                         ::testing::Values(GoneCase{"LastHidden", 9, [](QWidget *w) { w->hide(); }, 8},
                                           GoneCase{"LastDisabled", 9, [](QWidget *w) { w->setEnabled(false); }, 8},
                                           GoneCase{"MiddleHidden", 4, [](QWidget *w) { w->hide(); }, 5}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
