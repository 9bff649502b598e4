/*
 * Sets up a checkable button that is exclusive among its siblings and tracks, through the focus
 * events, whether a focus ring is due; either change asks for a repaint.
 */
#include "ui/settings/feedback/ChoiceButton.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace kestrune {

ChoiceButton::ChoiceButton(QWidget *parent)
    : QAbstractButton(parent)
{
    setCheckable(true);
    setAutoExclusive(true);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QAbstractButton::toggled, this, [this] { update(); });
}

void ChoiceButton::focusInEvent(QFocusEvent *event)
{
    QAbstractButton::focusInEvent(event);
    // A click, a reactivated window or a closing popup brings focus without the ring; Tab, for
    // instance, turns it on.
    m_keyboardFocus = event->reason() != Qt::MouseFocusReason && event->reason() != Qt::ActiveWindowFocusReason
                      && event->reason() != Qt::PopupFocusReason;
    update();
}

void ChoiceButton::focusOutEvent(QFocusEvent *event)
{
    QAbstractButton::focusOutEvent(event);
    m_keyboardFocus = false;
    update();
}

void ChoiceButton::keyPressEvent(QKeyEvent *event)
{
    // Holding the key down clicks once: its repeats go to the base class.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

} // namespace kestrune
