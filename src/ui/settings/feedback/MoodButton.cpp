/*
 * Draws a checkable emoji on a circle that springs between four looks: plain, hovered, selected
 * and both. Pointer events and the toggled signal set targets through animateTo, and two
 * animations move m_hoverLevel and m_selectLevel towards them, asking for a repaint at each step.
 * paintEvent gets the look for these levels from currentLook and draws glow, fill, emoji and ring
 * in that order. The emoji is kept as a colour and a grey image, rendered again when the device
 * pixel ratio or the font changes. Clicks and hover count only on the circle, not in the margin
 * around it.
 */
#include "ui/settings/feedback/MoodButton.h"

#include "ui/kit/Theme.h"

#include <QEnterEvent>
#include <QEvent>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>

#include <cmath>

namespace kestrune {

namespace {

QColor mix(const QColor &a, const QColor &b, qreal t)
{
    // In premultiplied terms, so that a clear colour fades without tinting.
    const auto channel = [t](qreal x, qreal y) { return x + (y - x) * t; };
    // Half way from clear to the accent at 0.16, alpha is 0.08 and red is (red * 0.16 * 0.5) /
    // 0.08, the accent's own red. The early return for an alpha of 0 also avoids a division by
    // zero.
    const qreal alpha = channel(a.alphaF(), b.alphaF());
    if (alpha <= 0)
        return QColor(0, 0, 0, 0);
    QColor out;
    out.setRgbF(static_cast<float>(channel(a.redF() * a.alphaF(), b.redF() * b.alphaF()) / alpha),
                static_cast<float>(channel(a.greenF() * a.alphaF(), b.greenF() * b.alphaF()) / alpha),
                static_cast<float>(channel(a.blueF() * a.alphaF(), b.blueF() * b.alphaF()) / alpha),
                static_cast<float>(alpha));
    return out;
}

// t is not clamped: the spring can pass its target for a moment and the look follows it, so 1.0 to
// 1.16 at t = 1.05 gives 1.168.
qreal mix(qreal a, qreal b, qreal t)
{
    return a + (b - a) * t;
}

// Weighted blend of four looks.
MoodButton::Look blend(const MoodButton::Look &a, const MoodButton::Look &b, qreal t)
{
    return MoodButton::Look{mix(a.saturation, b.saturation, t),
                            mix(a.opacity, b.opacity, t),
                            mix(a.scale, b.scale, t),
                            mix(a.lift, b.lift, t),
                            mix(a.fill, b.fill, t),
                            mix(a.stroke, b.stroke, t),
                            mix(a.strokeWidth, b.strokeWidth, t),
                            mix(a.shadow, b.shadow, t),
                            mix(a.shadowRadius, b.shadowRadius, t),
                            a.shadowOffset + (b.shadowOffset - a.shadowOffset) * t};
}

} // namespace

MoodButton::Look MoodButton::look(bool selected, bool hovered, const QColor &accent)
{
    const QColor clear(0, 0, 0, 0);
    Look l;
    // The colour and the fade follow the selection alone, the lift the
    // hover alone; either makes it grow and shows the ring, and a chosen
    // mood keeps its own ring and glow under the pointer.
    l.saturation = selected ? 1.0 : 0.0;
    l.opacity = selected ? 1.0 : 0.58;
    l.scale = (selected || hovered) ? 1.16 : 1.0;
    l.lift = hovered ? 3.0 : 0.0;
    l.strokeWidth = (selected || hovered) ? 1.4 : 0.0;
    if (selected) {
        l.fill = theme::withOpacity(accent, 0.16);
        l.stroke = theme::withOpacity(accent, 0.45);
        l.shadow = theme::withOpacity(accent, 0.28);
        l.shadowRadius = 10;
        l.shadowOffset = QPointF(0, 3);
    } else if (hovered) {
        l.fill = theme::withOpacity(accent, 0.08);
        l.stroke = theme::withOpacity(accent, 0.25);
        l.shadow = QColor(0, 0, 0, qRound(0.15 * 255));
        l.shadowRadius = 7;
        l.shadowOffset = QPointF(0, 2);
    } else {
        l.fill = clear;
        l.stroke = clear;
        l.shadow = clear;
        l.shadowRadius = 0;
        l.shadowOffset = QPointF(0, 0);
    }
    return l;
}

// Maps progress from 0 to 1 onto the path of a spring released at 0 and settling at 1; the easing
// curve calls it as its custom function. With damping below 1 it can overshoot, by about 6 percent
// at a peak some 0.146 s after the start.
qreal MoodButton::spring(qreal progress)
{
    // The formula only nears 1 with time, so the last step returns exactly 1 and the level ends on
    // its target.
    if (progress >= 1.0)
        return 1.0;
    // A damped spring of response 0.22 s and damping 0.66, over the
    // animation's length.
    constexpr qreal kResponse = 0.22;
    constexpr qreal kDamping = 0.66;
    const qreal omega = 2 * M_PI / kResponse;
    const qreal decay = kDamping * omega;
    const qreal omegaD = omega * std::sqrt(1 - kDamping * kDamping);
    const qreal t = progress * kSpringMs / 1000.0;
    return 1 - std::exp(-decay * t) * (std::cos(omegaD * t) + decay / omegaD * std::sin(omegaD * t));
}

MoodButton::MoodButton(const QString &emoji, QWidget *parent)
    : ChoiceButton(parent)
    , m_emoji(emoji)
{
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    QEasingCurve curve;
    curve.setCustomType(&MoodButton::spring);
    for (QVariantAnimation **animation : {&m_hoverAnimation, &m_selectAnimation}) {
        *animation = new QVariantAnimation(this);
        (*animation)->setDuration(kSpringMs);
        (*animation)->setEasingCurve(curve);
    }
    connect(m_hoverAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        m_hoverLevel = v.toReal();
        update();
    });
    connect(m_selectAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        m_selectLevel = v.toReal();
        update();
    });
    // toggled also fires when the state is changed from code, so a reset of a visible form
    // animates just as a click does.
    connect(this, &QAbstractButton::toggled, this,
            [this](bool checked) { animateTo(m_selectAnimation, m_selectLevel, checked ? 1.0 : 0.0); });
}

MoodButton::~MoodButton() = default;

QSize MoodButton::sizeHint() const
{
    return QSize(kFrame + 2 * kMargin, kFrame + 2 * kMargin);
}

QSize MoodButton::minimumSizeHint() const
{
    return sizeHint();
}

QRectF MoodButton::frameRect() const
{
    const QPointF centre = QRectF(rect()).center();
    return QRectF(centre.x() - kFrame / 2.0, centre.y() - kFrame / 2.0, kFrame, kFrame);
}

bool MoodButton::isOnCircle(const QPointF &pos) const
{
    const QPointF fromCentre = pos - frameRect().center();
    const qreal radius = kFrame / 2.0;
    return fromCentre.x() * fromCentre.x() + fromCentre.y() * fromCentre.y() <= radius * radius;
}

// QAbstractButton asks this before it accepts a press, so a click in the corners or the glow
// margin chooses nothing.
bool MoodButton::hitButton(const QPoint &pos) const
{
    return isOnCircle(pos);
}

bool MoodButton::isAnimating() const
{
    return m_hoverAnimation->state() == QAbstractAnimation::Running
           || m_selectAnimation->state() == QAbstractAnimation::Running;
}

MoodButton::Look MoodButton::currentLook() const
{
    const QColor accent = theme::color(ThemeColor::Accent, palette());
    const Look neither = look(false, false, accent);
    const Look hovered = look(false, true, accent);
    const Look selected = look(true, false, accent);
    const Look both = look(true, true, accent);
    // Between the four states by how far hover and selection have come.
    const Look unselected = blend(neither, hovered, m_hoverLevel);
    const Look chosen = blend(selected, both, m_hoverLevel);
    // With both levels at 0.5 the unselected scale is 1.08 and the chosen one 1.16, so the result
    // is 1.12. Each level enters separately, so both animations can run at once.
    return blend(unselected, chosen, m_selectLevel);
}

// Starts from the present level, so a reversal half way does not jump: a pointer that leaves at
// 0.4 runs from 0.4 back to 0. A button that is not visible takes the target at once, without an
// animation.
void MoodButton::animateTo(QVariantAnimation *animation, qreal &level, qreal target)
{
    animation->stop();
    if (!isVisible()) {
        level = target;
        update();
        return;
    }
    animation->setStartValue(level);
    animation->setEndValue(target);
    animation->start();
}

void MoodButton::setHovered(bool hovered)
{
    // Beside the circle the pointer is over the page, not over the mood.
    // Set only when it changes: this runs on every move of the pointer.
    const Qt::CursorShape shape = hovered ? Qt::PointingHandCursor : Qt::ArrowCursor;
    if (cursor().shape() != shape)
        setCursor(shape);
    // Keeps a running spring from being started anew by every move inside the circle.
    if (m_hovered == hovered)
        return;
    m_hovered = hovered;
    animateTo(m_hoverAnimation, m_hoverLevel, hovered ? 1.0 : 0.0);
}

void MoodButton::enterEvent(QEnterEvent *event)
{
    ChoiceButton::enterEvent(event);
    setHovered(isOnCircle(event->position()));
}

void MoodButton::mouseMoveEvent(QMouseEvent *event)
{
    ChoiceButton::mouseMoveEvent(event);
    setHovered(isOnCircle(event->position()));
}

void MoodButton::leaveEvent(QEvent *event)
{
    ChoiceButton::leaveEvent(event);
    setHovered(false);
}

void MoodButton::changeEvent(QEvent *event)
{
    ChoiceButton::changeEvent(event);
    // 0 is no real pixel ratio, so the next call of renderEmoji finds a difference and draws the
    // images again.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::ScreenChangeInternal)
        m_renderedRatio = 0;
}

QFont MoodButton::emojiFont()
{
    QFont font = theme::systemFont(50);
    font.setFamilies({QStringLiteral("Noto Color Emoji")});
    return font;
}

void MoodButton::renderEmoji() const
{
    const qreal ratio = devicePixelRatioF();
    if (m_renderedRatio == ratio && !m_colour.isNull())
        return;
    m_renderedRatio = ratio;
    // Drawn at the size it grows to, so that it stays sharp at every scale.
    QFont font = emojiFont();
    font.setPointSizeF(font.pointSizeF() * 1.16);
    const QFontMetricsF metrics(font);
    QRectF bounds = metrics.boundingRect(m_emoji);
    bounds.setWidth(std::max(bounds.width(), metrics.horizontalAdvance(m_emoji)));
    // Logical size times ratio: 70 by 60 at ratio 2 gives 140 by 120 pixels. At least one pixel
    // remains even for an emoji without extent, as a null image cannot be painted on and
    // paintEvent divides by this size.
    const QSize pixels = (bounds.size() * ratio).toSize().expandedTo(QSize(1, 1));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.scale(ratio, ratio);
        painter.setFont(font);
        // drawText takes the baseline, and bounds.top() is negative for ink above it. A top of -50
        // puts the baseline at 50, so the ink starts at the image's upper edge.
        painter.drawText(QPointF(-bounds.left(), -bounds.top()), m_emoji);
    }
    // Set only after painting: the painter was scaled by hand, and an image that already had the
    // ratio would be scaled twice.
    image.setDevicePixelRatio(ratio);
    m_colour = image;
    m_grey = desaturated(image);
}

QImage MoodButton::emojiImage() const
{
    renderEmoji();
    return m_colour;
}

QImage MoodButton::desaturated(const QImage &image)
{
    QImage grey = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < grey.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(grey.scanLine(y));
        for (int x = 0; x < grey.width(); ++x) {
            const QRgb p = line[x];
            // Rec. 709 luminance; premultiplied values stay premultiplied.
            const int l = (qRed(p) * 2126 + qGreen(p) * 7152 + qBlue(p) * 722) / 10000;
            // The weights add up to 10000, so the grey value never exceeds the largest channel,
            // nor therefore alpha. Opaque pure red gives 255 * 2126 / 10000 = 54.
            line[x] = qRgba(l, l, l, qAlpha(p));
        }
    }
    grey.setDevicePixelRatio(image.devicePixelRatio());
    return grey;
}

void MoodButton::paintEvent(QPaintEvent *)
{
    renderEmoji();
    const Look l = currentLook();
    const QRectF frame = frameRect();

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);

    // The glow of the ring, then its fill.
    m_shadow.paint(painter, frame, kFrame / 2.0, l.shadow, l.shadowRadius, l.shadowOffset);
    painter.setPen(Qt::NoPen);
    painter.setBrush(l.fill);
    painter.drawEllipse(frame);

    // The emoji, grown about its centre and lifted; grey and colour blended
    // by the saturation. It never grows past the circle, whatever the font.
    const QSizeF natural = QSizeF(m_colour.size()) / m_colour.devicePixelRatio() / 1.16;
    // Limits the longer side, taken at the scale of 1.16, to 78 percent of kFrame; an emoji that
    // is already smaller keeps its size.
    const qreal fit = std::min<qreal>(1.0, (kFrame * 0.78) / (std::max(natural.width(), natural.height()) * 1.16));
    const QSizeF drawn = natural * l.scale * fit;
    const QRectF target(frame.center().x() - drawn.width() / 2, frame.center().y() - drawn.height() / 2 - l.lift,
                        drawn.width(), drawn.height());
    painter.setOpacity(l.opacity);
    if (l.saturation <= 0.0) {
        painter.drawImage(target, m_grey);
    } else if (l.saturation >= 1.0) {
        painter.drawImage(target, m_colour);
    } else {
        // Colour is laid over grey: at a saturation of 0.25 an opaque pixel is a quarter colour
        // and three quarters grey. Painting detaches the copy, so the cached m_grey stays as it
        // was.
        QImage between = m_grey;
        QPainter blend(&between);
        blend.setOpacity(l.saturation);
        blend.drawImage(QPointF(0, 0), m_colour);
        blend.end();
        painter.drawImage(target, between);
    }
    painter.setOpacity(1.0);

    if (l.strokeWidth > 0 && l.stroke.alpha() > 0) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(l.stroke, l.strokeWidth));
        const qreal inset = l.strokeWidth / 2;
        painter.drawEllipse(frame.adjusted(inset, inset, -inset, -inset));
    }
    if (hasKeyboardFocus()) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(theme::color(ThemeColor::Accent, palette()), 2));
        // With a pen 2 wide this covers from 2 to 4 outside the circle, clear of the mood's own
        // ring.
        painter.drawEllipse(frame.adjusted(-3, -3, 3, 3));
    }
}

} // namespace kestrune
