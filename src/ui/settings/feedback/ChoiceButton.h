#pragma once

#include <QAbstractButton>

namespace kestrune {

// One of a set of exclusive choices among its siblings (the moods, the
// topics): checkable, chosen by a click, Space, Return or Enter, the arrow
// keys moving to the next choice. It knows whether its focus came from the
// keyboard, so that a focus ring shows for keys only.
class ChoiceButton : public QAbstractButton
{
    Q_OBJECT

public:
    explicit ChoiceButton(QWidget *parent = nullptr);

    bool hasKeyboardFocus() const { return hasFocus() && m_keyboardFocus; }

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    bool m_keyboardFocus = false;
};

} // namespace kestrune
