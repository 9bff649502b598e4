#pragma once

#include "ui/kit/ClickableRow.h"
#include "ui/kit/HoverFade.h"

namespace kestrune {

class LanguageManager;

// The support section's yellow, rounded donation button with a cup symbol.
// Under the pointer it grows a little, turns a lighter yellow and casts a
// stronger shadow, over 0.12 s, and the pointer becomes a hand; hover,
// cursor and click all belong to the yellow face alone. Space, Return and
// Enter press it; its accessible name is its label.
class DonationButton : public ClickableRow
{
    Q_OBJECT

public:
    static constexpr int kAnimationMs = HoverFade::kDurationMs;
    static constexpr int kFrameHeight = 60;

    explicit DonationButton(LanguageManager &languageManager, QWidget *parent = nullptr);

    // 0 at rest, 1 hovered, in between while animating.
    qreal hoverProgress() const { return m_hoverFade->progress(); }

    // The drawn values at the current hover progress.
    QColor fillColor() const;
    qreal scale() const;
    qreal shadowOpacity() const;
    qreal shadowRadius() const;
    qreal shadowOffset() const;
    // The button's face, unscaled and centred in the widget.
    QRectF faceRect() const;

    // Drawn by itself, not by a layout.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    bool hasHeightForWidth() const override { return false; }
    int heightForWidth(int) const override { return -1; }

protected:
    void hoverChanged(bool hovered) override;
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override;

private:
    QSize faceSize() const;
    QFont labelFont() const;
    QFont symbolFont() const;

    LanguageManager &m_languageManager;
    HoverFade *m_hoverFade;
};

} // namespace kestrune
