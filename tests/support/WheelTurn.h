#pragma once

#include <QApplication>
#include <QComboBox>
#include <QList>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>
#include <QWidget>

#include <gtest/gtest.h>

namespace kestrune::test {

// Turns the mouse wheel by whole notches (positive is away from the user)
// with the pointer on the middle of a widget.
inline void turnWheel(QWidget *under, int notches)
{
    const QPointF local = QRectF(under->rect()).center();
    QWheelEvent event(local, under->mapToGlobal(local), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(under, &event);
}

// Turns the wheel both ways over each picker of a scrolling page, none of
// them focused: the page scrolls each time, and neither the choice nor the
// focus moves.
inline void expectTheWheelScrollsPastPickers(QScrollArea *page, const QList<QComboBox *> &pickers)
{
    QScrollBar *bar = page->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "the page must need scrolling here";
    for (QComboBox *picker : pickers) {
        SCOPED_TRACE(picker->accessibleName().toStdString());
        ASSERT_TRUE(picker->isEnabled());
        page->ensureWidgetVisible(picker);
        const int index = picker->currentIndex();
        for (int notches : {-3, 3}) {
            const int before = bar->value();
            turnWheel(picker, notches);
            EXPECT_EQ(picker->currentIndex(), index);
            EXPECT_FALSE(picker->hasFocus());
            EXPECT_NE(bar->value(), before) << "the page did not scroll";
        }
    }
}

} // namespace kestrune::test
