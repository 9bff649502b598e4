#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>

class QPainter;

namespace kestrune {

// The blurred shadow of a rounded rectangle (an ellipse when the radius is
// half its side), drawn before the shape itself. Qt widgets have no shadow
// of their own; this is the one drawing of it. Keeps the last image, so that
// painting the same shadow again costs nothing.
class SoftShadow
{
public:
    // shape: where the shape is; blur: how far the shadow fades out beyond
    // it; offset: how far it falls from the shape.
    void paint(QPainter &painter, const QRectF &shape, qreal cornerRadius, const QColor &color, qreal blur,
               const QPointF &offset);

private:
    struct Key
    {
        QSizeF size;
        qreal cornerRadius = 0;
        QRgb color = 0;
        qreal blur = 0;
        qreal devicePixelRatio = 1;
        bool operator==(const Key &) const = default;
    };
    Key m_key;
    QImage m_image;
};

} // namespace kestrune
