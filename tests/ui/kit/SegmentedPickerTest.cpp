/*
 * Checks the segmented picker as a group of radio buttons: one choice at a time, moved by mouse,
 * arrow keys, assistive technology or code. The activated signal is the thread through the tests,
 * as it has to report a user's choice once and stay silent when code sets the index. Further tests
 * cover the tab order, the contrast of the drawn segments in each appearance, and how the width
 * asked for is shared among the texts.
 */
#include "ui/kit/SegmentedPicker.h"
#include "ui/kit/Theme.h"

#include "RenderCheck.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace kestrune;

namespace {

TEST(SegmentedPickerTest, OneChoiceReportedOnlyWhenTheUserMakesIt)
{
    SegmentedPicker picker;
    picker.addSegment(QStringLiteral("All"));
    // Set between the first segment and the rest, because segments added before and after it must
    // both carry the title as their description.
    picker.setTitle(QStringLiteral("Filter"));
    for (const char *text : {"Browser", "Email"})
        picker.addSegment(QString::fromLatin1(text));
    picker.show();
    QSignalSpy activated(&picker, &SegmentedPicker::activated);
    EXPECT_EQ(picker.currentIndex(), 0);

    picker.setCurrentIndex(2);
    EXPECT_EQ(picker.currentIndex(), 2);
    EXPECT_EQ(activated.count(), 0) << "set by code: nothing reported";
    EXPECT_FALSE(picker.segment(0)->isChecked());

    QTest::mouseClick(picker.segment(1), Qt::LeftButton);
    // The second click falls on the segment already chosen. It must neither clear the choice, as
    // it would on a plain checkable button, nor report it again.
    QTest::mouseClick(picker.segment(1), Qt::LeftButton);
    EXPECT_EQ(picker.currentIndex(), 1) << "a second click keeps the choice";
    ASSERT_EQ(activated.count(), 1) << "and changes nothing";
    EXPECT_EQ(activated.at(0).at(0).toInt(), 1);

    QTest::keyClick(picker.segment(1), Qt::Key_Left);
    EXPECT_EQ(picker.currentIndex(), 0);
    // The arrow stops at the first segment and does not wrap round to the last.
    QTest::keyClick(picker.segment(0), Qt::Key_Left);
    EXPECT_EQ(picker.currentIndex(), 0) << "nothing before the first";

    EXPECT_EQ(QAccessible::queryAccessibleInterface(&picker)->text(QAccessible::Name), QStringLiteral("Filter"));
    for (int i = 0; i < picker.count(); ++i) {
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(picker.segment(i));
        EXPECT_EQ(a->text(QAccessible::Name), picker.segment(i)->text());
        EXPECT_EQ(a->text(QAccessible::Description), QStringLiteral("Filter")) << "before and after the title";
        EXPECT_EQ(a->role(), QAccessible::RadioButton);
        EXPECT_TRUE(a->state().checkable);
        // The state is a one-bit field; bool() gives both sides the same type.
        EXPECT_EQ(bool(a->state().checked), i == picker.currentIndex());
        EXPECT_GE(picker.segment(i)->width(), picker.segment(i)->sizeHint().width()) << "never squeezed";
    }
}

// As in a group of radio buttons, Tab enters the picker at its choice, made
// by code or by the user, and the next Tab leaves it.
TEST(SegmentedPickerTest, TabEntersAtTheChosenSegmentAndLeavesWithTheNextTab)
{
    QWidget window;
    auto *row = new QHBoxLayout(&window);
    auto *before = new QPushButton(QStringLiteral("Before"), &window);
    auto *picker = new SegmentedPicker(&window);
    for (const char *text : {"System", "Light", "Dark"})
        picker->addSegment(QString::fromLatin1(text));
    // Tab order follows the order of creation, not the place in the row, so this button is made
    // after the segments.
    auto *after = new QPushButton(QStringLiteral("After"), &window);
    row->addWidget(before);
    row->addWidget(picker);
    row->addWidget(after);
    window.show();
    // QApplication::focusWidget() answers for the active window only.
    QApplication::setActiveWindow(&window);

    // The order matters: the first pass chooses segment 1 by code, and the second starts from
    // there and steps right to 2 as a user would.
    for (const int chosen : {1, 2}) {
        SCOPED_TRACE(chosen);
        if (chosen == 1)
            picker->setCurrentIndex(1);
        else
            QTest::keyClick(picker->segment(1), Qt::Key_Right);
        ASSERT_EQ(picker->currentIndex(), chosen);
        // Takes the focus out of the picker again, so that the next Tab really enters it from
        // outside.
        before->setFocus(Qt::TabFocusReason);
        QTest::keyClick(&window, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), picker->segment(chosen));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), after);
    }
}

// Assistive technology chooses a segment through its default action, which
// checks it without a click: the choice is reported all the same, once.
TEST(SegmentedPickerTest, TheDefaultActionOfASegmentChoosesIt)
{
    SegmentedPicker picker;
    for (const char *text : {"System", "Light", "Dark"})
        picker.addSegment(QString::fromLatin1(text));
    picker.show();
    QSignalSpy activated(&picker, &SegmentedPicker::activated);
    // A new picker stands at 0, so 2 comes first. That way both steps change the choice and both
    // have something to report.
    for (const int index : {2, 0}) {
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(picker.segment(index));
        ASSERT_NE(a->actionInterface(), nullptr);
        const QStringList actions = a->actionInterface()->actionNames();
        ASSERT_FALSE(actions.isEmpty());
        a->actionInterface()->doAction(actions.first());
        EXPECT_EQ(picker.currentIndex(), index);
        ASSERT_FALSE(activated.isEmpty());
        // takeLast() also removes the entry, so the next line sees any second report, and the next
        // pass starts with an empty spy.
        EXPECT_EQ(activated.takeLast().at(0).toInt(), index);
        EXPECT_TRUE(activated.isEmpty()) << "reported once";
        EXPECT_TRUE(a->state().checked);
    }
    // Qt's own toggle (what a toggle action of a plain button calls) counts
    // as a choice too.
    picker.segment(1)->toggle();
    // The loop left the spy empty and the choice at 0, so this one report belongs to toggle().
    ASSERT_EQ(activated.count(), 1);
    EXPECT_EQ(activated.at(0).at(0).toInt(), 1);
}

// The chosen segment stands apart from the others (3:1 between the fills),
// and every segment's text reads on its fill, in both looks.
TEST(SegmentedPickerTest, TheChosenSegmentIsPlainlyVisible)
{
    test::forEachAppearance([](bool) {
        QWidget window;
        auto *row = new QHBoxLayout(&window);
        auto *picker = new SegmentedPicker(&window);
        for (const char *text : {"All", "Browser", "Email"})
            picker->addSegment(QString::fromLatin1(text));
        picker->setWidth(250);
        row->addWidget(picker);
        // The middle one, so that there is a segment not chosen on either side of it.
        picker->setCurrentIndex(1);
        QList<test::DrawnContrast> drawn;
        for (int i = 0; i < picker->count(); ++i) {
            drawn.append(test::drawnContrast(picker->segment(i)));
            EXPECT_GE(drawn.last().ratio, theme::kTextContrast) << i;
        }
        EXPECT_GE(theme::contrastRatio(drawn[1].background, drawn[0].background), 3.0)
            << drawn[1].background.name().toStdString() << " beside " << drawn[0].background.name().toStdString();
        // With equal fills on both sides, the contrast measured against segment 0 holds for
        // segment 2 as well.
        EXPECT_EQ(drawn[0].background, drawn[2].background);
    });
}

// As wide as asked where the texts fit; wider only by what the texts need
// together.
TEST(SegmentedPickerTest, KeepsTheAskedWidthUnlessATextNeedsMore)
{
    const struct
    {
        const char *name;
        QStringList texts;
        // Whether the picker is expected to keep the 250 pixels asked for, or to grow beyond them.
        bool fitsAsked;
    } cases[] = {
        {"short texts", {QStringLiteral("All"), QStringLiteral("Browser"), QStringLiteral("Email")}, true},
        {"one long text among short ones",
         {QStringLiteral("Wszystkie"), QStringLiteral("Przeglądarka"), QStringLiteral("Poczta")},
         true},
        {"texts too long together",
         {QStringLiteral("Wszystkie zmiany"), QStringLiteral("Przeglądarka internetowa"),
          QStringLiteral("Poczta elektroniczna")},
         false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        auto *row = new QHBoxLayout(&window);
        auto *picker = new SegmentedPicker(&window);
        for (const QString &text : c.texts)
            picker->addSegment(text);
        picker->setWidth(250);
        row->addWidget(picker);
        // Takes up the spare room of the 700 pixel window. Without it the row could widen the
        // picker, and the width would say nothing about the texts.
        row->addStretch(1);
        window.resize(700, 60);
        window.show();
        // Lets the pending layout work finish before any width is read.
        QApplication::processEvents();
        int texts = 0;
        for (int i = 0; i < picker->count(); ++i) {
            QAbstractButton *s = picker->segment(i);
            texts += s->fontMetrics().horizontalAdvance(s->text());
            // Checked for each segment, not on average. Equal shares of 250 would be about 83
            // pixels, so a text that needs more has to get it from its neighbours while the total
            // stays the same.
            EXPECT_GE(s->width(), s->fontMetrics().horizontalAdvance(s->text()) + 8) << "the text has air";
        }
        if (c.fitsAsked) {
            EXPECT_EQ(picker->width(), 250);
        } else {
            EXPECT_GT(picker->width(), 250);
            // Three segments with two sides of 12 pixels each allow 72 pixels on top of the texts.
            // Texts of 300 pixels together may thus give a picker of 372 at most, which rules out
            // making every segment as wide as the longest.
            EXPECT_LE(picker->width(), texts + 3 * 2 * 12) << "no more than the texts need";
        }
    }
}

} // namespace
