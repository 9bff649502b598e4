#pragma once

#include "ui/kit/ClickableRow.h"
#include "ui/kit/HoverFade.h"

#include <QColor>
#include <QPointer>

class QHBoxLayout;

namespace kestrune {

class LanguageManager;
class LocalizedText;
class SymbolView;

// A full-width flat button for a one-shot action: symbol, looked-up label
// (wrapping when it is long) and free space to the right edge, on a tinted
// rounded background. Under the pointer the label takes the accent colour
// (red for the destructive variant), the fill deepens and the outline
// thickens, over 0.12 s; the pointer becomes a pointing hand. Focus the
// keyboard brought here takes the same look.
//
// Space, Return and Enter press it; its accessible name is its label.
// setActionsBlocked() stops clicks and key presses while an action runs; the
// row keeps its hover look, its cursor and the keyboard focus meanwhile.
class ActionRowButton : public ClickableRow
{
    Q_OBJECT

public:
    enum class Variant { Standard, Destructive };

    static constexpr int kCornerRadius = 6;
    static constexpr int kAnimationMs = HoverFade::kDurationMs;

    ActionRowButton(const QString &symbol, const QString &labelKey, Variant variant, LanguageManager &languageManager,
                    QWidget *parent = nullptr);
    ~ActionRowButton() override;

    Variant variant() const { return m_variant; }
    QString labelKey() const { return m_labelKey; }
    // 0 at rest, 1 hovered, in between while animating.
    qreal hoverProgress() const { return m_hoverFade->progress(); }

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

protected:
    void paintEvent(QPaintEvent *event) override;
    void hoverChanged(bool hovered) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void refreshColors();
    // Towards the hover look while pointer or keyboard is on the row.
    void fadeToState();
    void retranslate();

    Variant m_variant;
    QString m_labelKey;
    LanguageManager &m_languageManager;
    QHBoxLayout *m_row = nullptr;
    SymbolView *m_symbol = nullptr;
    LocalizedText *m_label = nullptr;
    QPointer<QWidget> m_trailing;
    HoverFade *m_hoverFade;
    bool m_blocked = false;
};

} // namespace kestrune
