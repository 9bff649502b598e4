/*
 * Paints a checkable button as a switch and tells assistive technology when its state is set.
 * QAbstractButton keeps the checked state and handles mouse and keys. How focus arrived is
 * remembered until it leaves, and decides whether the ring is painted.
 */
#include "ui/kit/SwitchToggle.h"

#include "ui/kit/ClickableRow.h"
#include "ui/kit/KitAccessibility.h"
#include "ui/kit/Theme.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace kestrune {

SwitchToggle::SwitchToggle(QWidget *parent)
    : QAbstractButton(parent)
{
    // Done before an interface for this widget can be asked for, as Qt keeps the one it first
    // creates.
    installKitAccessibility();
    setCheckable(true);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
}

QSize SwitchToggle::sizeHint() const
{
    // Follows the font, so the switch grows with the desktop's text size;
    // 3 px around the track leave room for the focus ring.
    const int track = std::max(16, fontMetrics().height());
    // A font height of 20 gives a track of 36 by 20 in a widget of 42 by 26.
    return {track * 9 / 5 + 6, track + 6};
}

bool SwitchToggle::hitButton(const QPoint &pos) const
{
    return rect().contains(pos);
}

void SwitchToggle::focusInEvent(QFocusEvent *event)
{
    m_keyboardFocus = ClickableRow::isKeyboardReason(event->reason());
    QAbstractButton::focusInEvent(event);
}

void SwitchToggle::focusOutEvent(QFocusEvent *event)
{
    m_keyboardFocus = false;
    QAbstractButton::focusOutEvent(event);
}

// Qt calls this when code uses setChecked() and nextCheckState() for a click, so both have to
// announce.
void SwitchToggle::checkStateSet()
{
    QAbstractButton::checkStateSet();
    announceState();
}

void SwitchToggle::nextCheckState()
{
    QAbstractButton::nextCheckState();
    announceState();
}

void SwitchToggle::announceState()
{
    QAccessible::State changed;
    // The flag marks which state changed, not its new value, so it is true when the switch goes
    // off too.
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

void SwitchToggle::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled())
        p.setOpacity(0.4);

    const QRectF track = QRectF(rect()).adjusted(3, 3, -3, -3);
    const qreal radius = track.height() / 2.0;
    const QPalette &pal = palette();

    if (showsFocusRing()) {
        // The 3 px pen runs 1.5 px outside the track, so the ring fills exactly the margin kept in
        // sizeHint().
        p.setPen(QPen(theme::withOpacity(theme::color(ThemeColor::Accent, pal), 0.6), 3.0));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(track.adjusted(-1.5, -1.5, 1.5, 1.5), radius + 1.5, radius + 1.5);
    }

    const QColor on = theme::color(ThemeColor::Accent, pal);
    const QColor off = theme::withOpacity(theme::color(ThemeColor::Primary, pal), 0.22);
    p.setPen(Qt::NoPen);
    p.setBrush(isChecked() ? on : off);
    p.drawRoundedRect(track, radius, radius);

    const qreal inset = 2.0;
    const qreal knob = track.height() - 2 * inset;
    // In a 42 by 26 widget the knob is 16 wide and its left edge stands at 5 when off and at 21
    // when on.
    const qreal x = isChecked() ? track.right() - inset - knob : track.left() + inset;
    const QRectF knobRect(x, track.top() + inset, knob, knob);
    p.setBrush(QColor(Qt::white));
    p.setPen(QPen(QColor(0, 0, 0, 40), 0.5));
    p.drawEllipse(knobRect);
}

} // namespace kestrune
