/*
 * Paints a blurred rounded rectangle from a cached off-screen image. The image is built in three
 * steps: an alpha mask of the shape, box blurs over that mask, then the shadow colour cut to the
 * blurred mask. It is rebuilt only when the size, corner radius, colour, blur or pixel ratio
 * differs from the last build; position and offset merely move the finished image.
 */
#include "ui/settings/feedback/SoftShadow.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <vector>

namespace kestrune {

namespace {

// One pass of a box blur along rows (or columns) of an alpha channel.
void boxBlur(QImage &alpha, int radius, bool alongRows)
{
    const int w = alpha.width();
    const int h = alpha.height();
    const int lines = alongRows ? h : w;
    const int length = alongRows ? w : h;
    std::vector<int> line(static_cast<std::size_t>(length));
    for (int l = 0; l < lines; ++l) {
        auto at = [&](int i) -> uchar & { return alongRows ? alpha.scanLine(l)[i] : alpha.scanLine(i)[l]; };
        // The sums read this copy, because at() overwrites pixels that the window still needs.
        for (int i = 0; i < length; ++i)
            line[static_cast<std::size_t>(i)] = at(i);
        int sum = 0;
        for (int i = -radius; i <= radius; ++i)
            sum += (i >= 0 && i < length) ? line[static_cast<std::size_t>(i)] : 0;
        const int span = 2 * radius + 1;
        for (int i = 0; i < length; ++i) {
            at(i) = static_cast<uchar>(sum / span);
            const int out = i - radius;
            const int in = i + radius + 1;
            sum -= (out >= 0) ? line[static_cast<std::size_t>(out)] : 0;
            sum += (in < length) ? line[static_cast<std::size_t>(in)] : 0;
        }
    }
}

} // namespace

void SoftShadow::paint(QPainter &painter, const QRectF &shape, qreal cornerRadius, const QColor &color, qreal blur,
                       const QPointF &offset)
{
    if (color.alpha() == 0 || shape.isEmpty())
        return;
    const qreal dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const Key key{shape.size(), cornerRadius, color.rgba(), blur, dpr};
    if (m_image.isNull() || !(key == m_key)) {
        m_key = key;
        const qreal pad = std::ceil(blur) + 1;
        const QSize pixels((QSizeF(shape.width() + 2 * pad, shape.height() + 2 * pad) * dpr).toSize());
        QImage alpha(pixels, QImage::Format_Alpha8);
        alpha.fill(0);
        {
            QPainter p(&alpha);
            p.setRenderHint(QPainter::Antialiasing);
            p.scale(dpr, dpr);
            QPainterPath path;
            path.addRoundedRect(QRectF(pad, pad, shape.width(), shape.height()), cornerRadius, cornerRadius);
            p.fillPath(path, Qt::black);
        }
        // Three box passes come close to a Gaussian blur.
        const int radius = std::max(1, static_cast<int>(std::lround(blur * dpr / 3.0)));
        // With blur 12 at pixel ratio 2 the radius is 8, so three passes spread the edge by 24
        // device pixels, which the padding of 26 takes in.
        for (int pass = 0; pass < 3; ++pass) {
            boxBlur(alpha, radius, true);
            boxBlur(alpha, radius, false);
        }
        m_image = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        m_image.fill(Qt::transparent);
        QPainter p(&m_image);
        p.fillRect(m_image.rect(), color);
        p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        p.drawImage(0, 0, alpha);
        p.end();
        // Set last, because the filling and masking above work in device pixels.
        m_image.setDevicePixelRatio(dpr);
    }
    const qreal pad = std::ceil(blur) + 1;
    painter.drawImage(shape.topLeft() + offset - QPointF(pad, pad), m_image);
}

} // namespace kestrune
