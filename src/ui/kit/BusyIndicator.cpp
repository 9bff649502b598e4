/*
 * Paints a ring of strokes and turns it by advancing a step counter on a timer. Showing the widget
 * starts the timer and hiding stops it; the step is kept, so the ring resumes where it stood.
 */
#include "ui/kit/BusyIndicator.h"

#include "ui/kit/KitAccessibility.h"
#include "ui/kit/Theme.h"

#include <QPainter>
#include <QTimerEvent>

#include <algorithm>
#include <cmath>

namespace kestrune {

namespace {

// Eight strokes at 100 ms each make one turn take 800 ms.
constexpr int kStrokes = 8;
constexpr int kFrameMs = 100;

} // namespace

BusyIndicator::BusyIndicator(QWidget *parent)
    : QWidget(parent)
{
    installKitAccessibility();
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize BusyIndicator::sizeHint() const
{
    // The square follows the font height, so it fits beside text, but is never smaller than 12.
    const int side = std::max(12, fontMetrics().height());
    return {side, side};
}

void BusyIndicator::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_timer.start(kFrameMs, this);
}

void BusyIndicator::hideEvent(QHideEvent *event)
{
    m_timer.stop();
    QWidget::hideEvent(event);
}

void BusyIndicator::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_timer.timerId()) {
        QWidget::timerEvent(event);
        return;
    }
    m_step = (m_step + 1) % kStrokes;
    update();
}

void BusyIndicator::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal side = std::min(width(), height());
    const qreal outer = side / 2.0;
    const qreal inner = outer * 0.45;
    const qreal pen = std::max<qreal>(1.5, side / 9.0);
    const QColor base = theme::color(ThemeColor::Secondary, palette());
    p.translate(width() / 2.0, height() / 2.0);
    for (int i = 0; i < kStrokes; ++i) {
        // The stroke at the current step is the strongest; the others fade behind it.
        const int age = (m_step - i + kStrokes) % kStrokes;
        // Opacity falls by 0.1 per step of age, from 1.0 down to 0.3. At step 2, stroke 5 has age
        // (2 - 5 + 8) % 8 = 5 and opacity 0.5; adding kStrokes keeps the remainder from going
        // negative.
        QColor c = theme::withOpacity(base, 1.0 - age * 0.8 / kStrokes);
        p.setPen(QPen(c, pen, Qt::SolidLine, Qt::RoundCap));
        const qreal angle = 2.0 * M_PI * i / kStrokes;
        const qreal s = std::sin(angle);
        // The negated cosine puts stroke 0 at the top, with the rest following clockwise.
        const qreal co = -std::cos(angle);
        // The outer end stops half a pen short to leave room for the round cap.
        p.drawLine(QPointF(s * inner, co * inner), QPointF(s * (outer - pen / 2), co * (outer - pen / 2)));
    }
}

} // namespace kestrune
