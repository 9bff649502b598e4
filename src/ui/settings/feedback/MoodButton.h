#pragma once

#include "ui/settings/feedback/ChoiceButton.h"
#include "ui/settings/feedback/SoftShadow.h"

#include <QColor>
#include <QImage>
#include <QPointF>

class QVariantAnimation;

namespace kestrune {

// One mood of the feedback form: its emoji on a circle. Only the chosen mood
// is in colour; the others are drawn grey and faded (Qt cannot grey out a
// colour glyph, so the emoji is drawn to an image and that image
// desaturated). Under the pointer a mood lifts, grows and shows a ring;
// every change moves along a spring.
class MoodButton : public ChoiceButton
{
    Q_OBJECT

public:
    static constexpr int kFrame = 82;  // the circle's diameter
    static constexpr int kMargin = 14; // room around it for the ring's glow
    static constexpr int kSpringMs = 450;

    // What one state looks like.
    struct Look
    {
        qreal saturation;
        qreal opacity;
        qreal scale;
        qreal lift; // upwards
        QColor fill;
        QColor stroke;
        qreal strokeWidth;
        QColor shadow;
        qreal shadowRadius;
        QPointF shadowOffset;
    };
    static Look look(bool selected, bool hovered, const QColor &accent);

    MoodButton(const QString &emoji, QWidget *parent = nullptr);
    ~MoodButton() override;

    QString emoji() const { return m_emoji; }
    bool isHovered() const { return m_hovered; }
    // The look drawn now: the state's own, or on the way to it.
    Look currentLook() const;
    bool isAnimating() const;
    // Where the circle is, in the button's coordinates. The circle alone
    // takes clicks and hover: the room around it for the glow overlaps the
    // neighbouring moods.
    QRectF frameRect() const;
    bool isOnCircle(const QPointF &pos) const;

    // The emoji as drawn in colour, and the same image in grey.
    QImage emojiImage() const;
    static QImage desaturated(const QImage &image);
    // The font the moods are drawn in: the colour emoji font at the size of
    // the layout's 50 points.
    static QFont emojiFont();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The spring the looks move along: response 0.22 s, damping 0.66.
    static qreal spring(qreal progress);

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    bool hitButton(const QPoint &pos) const override;
    void changeEvent(QEvent *event) override;

private:
    void setHovered(bool hovered);
    void animateTo(QVariantAnimation *animation, qreal &level, qreal target);
    void renderEmoji() const;

    QString m_emoji;
    bool m_hovered = false;
    // 0 to 1: how far the hover and the selection have come in.
    qreal m_hoverLevel = 0;
    qreal m_selectLevel = 0;
    QVariantAnimation *m_hoverAnimation = nullptr;
    QVariantAnimation *m_selectAnimation = nullptr;
    mutable QImage m_colour;
    mutable QImage m_grey;
    mutable qreal m_renderedRatio = 0;
    SoftShadow m_shadow;
};

} // namespace kestrune
