/*
 * Paints a button by hand, with its fill, scale and shadow all interpolated from one hover
 * progress. hoverChanged starts the fade, whose callback asks for a repaint, and paintEvent then
 * reads the values for the progress reached. The face is measured from the label and symbol fonts
 * and centred in a larger widget; painting and hit testing both start from that same unscaled
 * rectangle.
 */
#include "ui/settings/general/DonationButton.h"

#include "core/i18n/LanguageManager.h"
#include "core/i18n/Localization.h"
#include "ui/kit/Icons.h"
#include "ui/kit/Theme.h"

#include <QEasingCurve>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace kestrune {

namespace {

constexpr int kPaddingX = 24;
constexpr int kPaddingY = 12;
constexpr int kSpacing = 8;
constexpr qreal kRadius = 8.0;
// Room around the face for the grown face, its shadow and the focus ring.
constexpr int kMargin = 10;

// Linear blend: t = 0 gives the rest value, t = 1 the hovered one, so 1.0 and 1.02 at t = 0.5 give
// 1.01. t is not clamped here.
qreal between(qreal rest, qreal hovered, qreal t)
{
    return rest + (hovered - rest) * t;
}

} // namespace

DonationButton::DonationButton(LanguageManager &languageManager, QWidget *parent)
    : ClickableRow(parent)
    , m_languageManager(languageManager)
    , m_hoverFade(new HoverFade(this, [this] { update(); }))
{
    setObjectName(QStringLiteral("donationButton"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    // The Fixed size policy makes the layout use sizeHint as it is, and that depends on the
    // label's width, so a new text needs updateGeometry as well as a repaint. The direct call
    // below sets the first text.
    auto retranslate = [this] {
        setText(m_languageManager.localizedString(LK("general_buy_coffee")));
        updateGeometry();
        update();
    };
    connect(&m_languageManager, &LanguageManager::changed, this, retranslate);
    retranslate();
}

QFont DonationButton::labelFont() const
{
    return theme::systemFont(16, QFont::Medium);
}

QFont DonationButton::symbolFont() const
{
    return theme::systemFont(18);
}

// The symbol takes a square whose side is its font's line height. With a symbol of 24 and a label
// 120 wide and 20 high, the face is 24 + 24 + 8 + 120 + 24 = 200 wide and 12 + 24 + 12 = 48 high.
// paintEvent places its contents with the same paddings, so change both together.
QSize DonationButton::faceSize() const
{
    const QFontMetrics text(labelFont());
    const int symbol = QFontMetrics(symbolFont()).height();
    const int width = kPaddingX + symbol + kSpacing + text.horizontalAdvance(this->text()) + kPaddingX;
    const int height = kPaddingY + std::max(symbol, text.height()) + kPaddingY;
    return {width, height};
}

QSize DonationButton::sizeHint() const
{
    const QSize face = faceSize();
    // kFrameHeight is a lower bound only: a face 48 high needs 48 + 20 = 68, which exceeds it.
    return {face.width() + 2 * kMargin, std::max(kFrameHeight, face.height() + 2 * kMargin)};
}

QRectF DonationButton::faceRect() const
{
    const QSizeF face = faceSize();
    return QRectF(QPointF((width() - face.width()) / 2.0, (height() - face.height()) / 2.0), face);
}

QColor DonationButton::fillColor() const
{
    return QColor::fromRgbF(1.0, between(0.867, 0.9, m_hoverFade->progress()), 0.0, 1.0);
}

qreal DonationButton::scale() const
{
    return between(1.0, 1.02, m_hoverFade->progress());
}

qreal DonationButton::shadowOpacity() const
{
    return between(0.1, 0.18, m_hoverFade->progress());
}

qreal DonationButton::shadowRadius() const
{
    return between(4.0, 7.0, m_hoverFade->progress());
}

qreal DonationButton::shadowOffset() const
{
    return between(2.0, 3.0, m_hoverFade->progress());
}

void DonationButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF face = faceRect();
    // Moving the origin to the face's centre and back makes the scaling spread evenly to all
    // sides; scaling alone would push the face away from the widget's top left corner. A face 200
    // wide grows by 2 on each side at full hover.
    p.translate(face.center());
    p.scale(scale(), scale());
    p.translate(-face.center());

    // A soft shadow: rings of falling strength out to the blur radius.
    const int rings = std::max(1, static_cast<int>(std::ceil(shadowRadius())));
    p.setPen(Qt::NoPen);
    // The translucent rings overlap and add up, so the shadow is strongest near the face and thins
    // outwards. At rest there are 4 rings of opacity 0.1 / 4 = 0.025, reaching 2, 1.5, 1 and 0.5
    // beyond the face; the shared opacity keeps the total about the same whatever their number.
    for (int i = rings; i >= 1; --i) {
        const qreal spread = shadowRadius() * i / rings;
        QColor c(Qt::black);
        c.setAlphaF(shadowOpacity() / rings);
        p.setBrush(c);
        p.drawRoundedRect(face.translated(0, shadowOffset()).adjusted(-spread / 2, -spread / 2, spread / 2, spread / 2),
                          kRadius + spread / 2, kRadius + spread / 2);
    }

    QPainterPath shape;
    shape.addRoundedRect(face, kRadius, kRadius);
    p.fillPath(shape, fillColor());
    // Set after the shadow, which lies partly outside the face, and kept for the symbol and label
    // so that neither can spill over the rounded edge.
    p.setClipPath(shape);

    const int symbolSide = QFontMetrics(symbolFont()).height();
    const QRectF symbolRect(face.left() + kPaddingX, face.center().y() - symbolSide / 2.0, symbolSide, symbolSide);
    const QPixmap cup = icons::pixmap(QStringLiteral("cup.and.saucer.fill"), symbolRect.size().toSize(), Qt::black,
                                      devicePixelRatioF());
    p.drawPixmap(symbolRect.topLeft(), cup);
    p.setFont(labelFont());
    p.setPen(Qt::black);
    const QRectF textRect(symbolRect.right() + kSpacing, face.top(),
                          face.right() - kPaddingX - symbolRect.right() - kSpacing, face.height());
    p.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, text());

    if (hasKeyboardFocus()) {
        // The ring lies 3 outside the face and would be cut away by the clip. It is drawn under
        // the same scaling, so it grows with the face and must still fit within kMargin.
        p.setClipping(false);
        p.setPen(QPen(theme::color(ThemeColor::Accent, palette()), 2.0));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(face.adjusted(-3, -3, 3, 3), kRadius + 3, kRadius + 3);
    }
}

void DonationButton::hoverChanged(bool hovered)
{
    // The hand only over the face, where a click acts (not in the room
    // kept around it for the grown face and its shadow).
    if (hovered)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
    m_hoverFade->fadeTo(hovered);
}

bool DonationButton::hitButton(const QPoint &pos) const
{
    // Uses the resting face, not the scaled one, so the active area stays the same while the
    // button grows.
    return faceRect().contains(pos);
}

} // namespace kestrune
