#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QPointer>

class QHBoxLayout;
class QVariantAnimation;

namespace kestrune {

class LanguageManager;
class LocalizedText;
class SymbolView;

// A full-width flat button for a one-shot action: symbol, looked-up label
// (wrapping when it is long) and free space to the right edge, on a tinted
// rounded background. Under the pointer the label takes the accent colour
// (red for the destructive variant), the fill deepens and the outline
// thickens, over 0.12 s; the pointer becomes a pointing hand.
//
// Space, Return and Enter press it; its accessible name is its label.
// setActionsBlocked() stops clicks and key presses while an action runs; the
// row keeps its hover look, its cursor and the keyboard focus meanwhile.
class ActionRowButton : public QAbstractButton
{
    Q_OBJECT

public:
    enum class Variant { Standard, Destructive };

    static constexpr int kCornerRadius = 6;
    static constexpr int kAnimationMs = 120;

    ActionRowButton(const QString &symbol, const QString &labelKey, Variant variant, LanguageManager &languageManager,
                    QWidget *parent = nullptr);
    ~ActionRowButton() override;

    Variant variant() const { return m_variant; }
    QString labelKey() const { return m_labelKey; }
    bool isHovered() const { return m_hovered; }
    // 0 at rest, 1 hovered, in between while animating.
    qreal hoverProgress() const { return m_progress; }

    // A widget shown after the free space (a busy indicator); the row owns
    // it. Null removes the current one.
    void setTrailingWidget(QWidget *widget);
    QWidget *trailingWidget() const { return m_trailing; }

    void setActionsBlocked(bool blocked);
    bool actionsBlocked() const { return m_blocked; }

    // What the parts are drawn in at the current hover progress.
    QColor labelColor() const;
    QColor fillColor() const;
    QColor outlineColor() const;
    qreal outlineWidth() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool hitButton(const QPoint &pos) const override;

private:
    void setHovered(bool hovered);
    void refreshColors();
    void retranslate();

    Variant m_variant;
    QString m_labelKey;
    LanguageManager &m_languageManager;
    QHBoxLayout *m_row = nullptr;
    SymbolView *m_symbol = nullptr;
    LocalizedText *m_label = nullptr;
    QPointer<QWidget> m_trailing;
    QVariantAnimation *m_animation = nullptr;
    bool m_hovered = false;
    bool m_blocked = false;
    bool m_keyboardFocus = false;
    qreal m_progress = 0.0;
};

} // namespace kestrune
