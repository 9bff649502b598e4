#include "ui/kit/ClickableRow.h"

#include <QMouseEvent>

#include "ui/kit/KitInput.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLayout>

namespace kestrune {

ClickableRow::ClickableRow(QWidget *parent)
    : QAbstractButton(parent)
{
    installKitInput();
    // A button's children take their colour role from the button's
    // background role: left as the button's, every label would be drawn in
    // the button-text colour whatever colour it was given.
    setBackgroundRole(QPalette::Window);
    setForegroundRole(QPalette::WindowText);
    // Moves inside the row tell whether the pointer is where a click acts.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

bool ClickableRow::isKeyboardReason(Qt::FocusReason reason)
{
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
}

QSize ClickableRow::sizeHint() const
{
    return layout() ? layout()->totalSizeHint() : QSize(0, 0);
}

QSize ClickableRow::minimumSizeHint() const
{
    return layout() ? layout()->totalMinimumSize() : QSize(0, 0);
}

bool ClickableRow::hasHeightForWidth() const
{
    return layout() && layout()->hasHeightForWidth();
}

int ClickableRow::heightForWidth(int width) const
{
    return layout() ? layout()->totalHeightForWidth(width) : -1;
}

void ClickableRow::hoverChanged(bool)
{
    update();
}

void ClickableRow::setHovered(bool hovered)
{
    if (hovered == m_hovered)
        return;
    m_hovered = hovered;
    hoverChanged(hovered);
}

void ClickableRow::enterEvent(QEnterEvent *event)
{
    setHovered(hitButton(event->position().toPoint()));
    QAbstractButton::enterEvent(event);
}

void ClickableRow::mouseMoveEvent(QMouseEvent *event)
{
    setHovered(hitButton(event->position().toPoint()));
    QAbstractButton::mouseMoveEvent(event);
}

void ClickableRow::leaveEvent(QEvent *event)
{
    setHovered(false);
    QAbstractButton::leaveEvent(event);
}

void ClickableRow::focusInEvent(QFocusEvent *event)
{
    m_keyboardFocus = isKeyboardReason(event->reason());
    QAbstractButton::focusInEvent(event);
    update();
}

void ClickableRow::focusOutEvent(QFocusEvent *event)
{
    m_keyboardFocus = false;
    QAbstractButton::focusOutEvent(event);
    update();
}

void ClickableRow::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    // Return and Enter arrive as Space (installKitInput).
    if (key == Qt::Key_Space && !m_keyboardFocus) {
        // Whoever uses the keys here should see where they are.
        m_keyboardFocus = true;
        update();
    }
    // The arrows belong to the list the row is in (QAbstractButton would
    // move to the next row for Up as well as Down).
    if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right) {
        event->ignore();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

bool ClickableRow::hitButton(const QPoint &pos) const
{
    return rect().contains(pos);
}

void ClickableRow::paintEvent(QPaintEvent *)
{
    // Nothing of its own: the labels and symbols inside draw the row.
}

} // namespace kestrune
