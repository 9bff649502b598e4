#pragma once

#include <QAbstractButton>

class QVariantAnimation;

namespace kestrune {

class LanguageManager;

// The support section's yellow, rounded donation button with a cup symbol.
// Under the pointer it grows a little, turns a lighter yellow and casts a
// stronger shadow, over 0.12 s, and the pointer becomes a hand. Space,
// Return and Enter press it; its accessible name is its label.
class DonationButton : public QAbstractButton
{
    Q_OBJECT

public:
    static constexpr int kAnimationMs = 120;
    static constexpr int kFrameHeight = 60;

    explicit DonationButton(LanguageManager &languageManager, QWidget *parent = nullptr);

    bool isHovered() const { return m_hovered; }
    // 0 at rest, 1 hovered, in between while animating.
    qreal hoverProgress() const { return m_progress; }

    // The drawn values at the current hover progress.
    QColor fillColor() const;
    qreal scale() const;
    qreal shadowOpacity() const;
    qreal shadowRadius() const;
    qreal shadowOffset() const;
    // The button's face, unscaled and centred in the widget.
    QRectF faceRect() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool hitButton(const QPoint &pos) const override;

private:
    QSize faceSize() const;
    QFont labelFont() const;
    QFont symbolFont() const;
    void setHovered(bool hovered);

    LanguageManager &m_languageManager;
    QVariantAnimation *m_animation = nullptr;
    bool m_hovered = false;
    bool m_keyboardFocus = false;
    qreal m_progress = 0.0;
};

} // namespace kestrune
