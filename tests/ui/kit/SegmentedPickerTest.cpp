/*
 * Drives a three-segment picker by code, mouse and arrow keys and then reads it as a screen reader
 * would. The current index moves in all three cases, but setting it by code sends no activated
 * signal.
 */
#include "ui/kit/SegmentedPicker.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace kestrune;

namespace {

TEST(SegmentedPickerTest, OneChoiceReportedOnlyWhenTheUserMakesIt)
{
    SegmentedPicker picker;
    picker.addSegment(QStringLiteral("All"));
    picker.setTitle(QStringLiteral("Filter"));
    for (const char *text : {"Browser", "Email"})
        picker.addSegment(QString::fromLatin1(text));
    picker.show();
    QSignalSpy activated(&picker, &SegmentedPicker::activated);
    // The first segment added is chosen without any call to setCurrentIndex().
    EXPECT_EQ(picker.currentIndex(), 0);

    picker.setCurrentIndex(2);
    EXPECT_EQ(picker.currentIndex(), 2);
    EXPECT_EQ(activated.count(), 0) << "set by code: nothing reported";
    EXPECT_FALSE(picker.segment(0)->isChecked());

    QTest::mouseClick(picker.segment(1), Qt::LeftButton);
    QTest::mouseClick(picker.segment(1), Qt::LeftButton);
    EXPECT_EQ(picker.currentIndex(), 1) << "a second click keeps the choice";
    // The click that changed nothing is reported as well: two clicks, two signals, each carrying
    // the index of the segment.
    ASSERT_EQ(activated.count(), 2);
    EXPECT_EQ(activated.at(0).at(0).toInt(), 1);

    QTest::keyClick(picker.segment(1), Qt::Key_Left);
    EXPECT_EQ(picker.currentIndex(), 0);
    // The keys do not wrap round: Left on segment 0 stays there and does not jump to segment 2.
    QTest::keyClick(picker.segment(0), Qt::Key_Left);
    EXPECT_EQ(picker.currentIndex(), 0) << "nothing before the first";

    EXPECT_EQ(QAccessible::queryAccessibleInterface(&picker)->text(QAccessible::Name), QStringLiteral("Filter"));
    for (int i = 0; i < picker.count(); ++i) {
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(picker.segment(i));
        EXPECT_EQ(a->text(QAccessible::Name), picker.segment(i)->text());
        EXPECT_EQ(a->text(QAccessible::Description), QStringLiteral("Filter")) << "before and after the title";
        EXPECT_TRUE(a->state().checkable);
        // The state flags are bit-fields, so the cast makes a bool to compare. Exactly one
        // segment, the current one, may be checked.
        EXPECT_EQ(bool(a->state().checked), i == picker.currentIndex());
        EXPECT_GE(picker.segment(i)->width(), picker.segment(i)->sizeHint().width()) << "never squeezed";
    }
}

} // namespace
