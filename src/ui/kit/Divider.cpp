/*
 * Fills its whole rectangle with the separator colour; the size policy stretches it along its
 * orientation and fixes it at the hint across it.
 */
#include "ui/kit/Divider.h"

#include "ui/kit/Theme.h"

#include <QPainter>

namespace kestrune {

Divider::Divider(Qt::Orientation orientation, QWidget *parent)
    : QWidget(parent)
    , m_orientation(orientation)
{
    if (orientation == Qt::Horizontal)
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    else
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
}

QSize Divider::sizeHint() const
{
    // Only the value across the line limits it; along the line the policy expands.
    return {1, 1};
}

void Divider::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), theme::color(ThemeColor::Separator, palette()));
}

} // namespace kestrune
