#pragma once

#include <QAbstractButton>

namespace kestrune {

// The base of the kit's flat clickable areas (panel rows, sidebar entries,
// action rows): a button laid out by its own layout of labels and symbols.
//
// - Labels inside it paint with the window-text role, as they do outside a
//   button, so the colour a row gives its labels is the one on screen.
// - A focus frame belongs to focus the keyboard moved here (Tab, Backtab, a
//   shortcut, the arrow keys of a list, or a key pressed on the row), never
//   to the focus a window hands its first child when it opens or is
//   activated: subclasses draw it while hasKeyboardFocus() is true.
// - Space presses it, and so do Return and Enter (as every button, through
//   installKitInput); its accessible name is its text, which it does not
//   draw itself.
// - Its size hints, height for width included, are those of its layout, so
//   a wrapping label grows the row.
// - It is hovered where a click acts (hitButton(): the whole row unless a
//   subclass narrows it), so hover, cursor and click share one area.
class ClickableRow : public QAbstractButton
{
    Q_OBJECT

public:
    explicit ClickableRow(QWidget *parent = nullptr);

    bool isHovered() const { return m_hovered; }
    bool hasKeyboardFocus() const { return m_keyboardFocus && hasFocus(); }

    // Whether focus given for this reason shows the frame (also the kit's
    // other controls' focus rings).
    static bool isKeyboardReason(Qt::FocusReason reason);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    // Called when the pointer enters or leaves the area where a click acts
    // (hitButton()); the row repaints itself.
    virtual void hoverChanged(bool hovered);

    void enterEvent(QEnterEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool hitButton(const QPoint &pos) const override;
    void paintEvent(QPaintEvent *event) override;

private:
    void setHovered(bool hovered);

    bool m_hovered = false;
    bool m_keyboardFocus = false;
};

} // namespace kestrune
