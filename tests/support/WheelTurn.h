#pragma once

#include <QApplication>
#include <QWheelEvent>
#include <QWidget>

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

} // namespace kestrune::test
