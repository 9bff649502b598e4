#pragma once

#include <QAbstractButton>

namespace kestrune {

// An on/off control drawn as a switch: a rounded track with a sliding knob,
// the accent colour when on. Checkable; a click or Space toggles it (and
// emits toggled() and clicked()). Screen readers see a check box with its
// accessible name and checked state. Disabled it is drawn faded.
class SwitchToggle : public QAbstractButton
{
    Q_OBJECT

public:
    explicit SwitchToggle(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    // Whether focus came from the keyboard, which is when the focus ring shows.
    bool showsFocusRing() const { return hasFocus() && m_keyboardFocus; }

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void checkStateSet() override;
    void nextCheckState() override;

private:
    void announceState();
    bool m_keyboardFocus = false;
};

} // namespace kestrune
