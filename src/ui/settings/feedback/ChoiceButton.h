#pragma once

#include <QAbstractButton>

namespace kestrune {

// One of a set of exclusive choices among its siblings (the moods, the
// topics): checkable, chosen by a click, Space, Return or Enter, the arrow
// keys moving to the next choice. Tab enters the group at its chosen member
// (as with radio buttons): only that one is a Tab stop. It knows whether its
// focus came from the keyboard, so that a focus ring shows for keys only.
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
    void updateGroupTabStop();

    bool m_keyboardFocus = false;
};

// The widget a set of choices sits in: assistive technology reads it as a
// grouping, named by the question the choices answer (setAccessibleName).
class ChoiceGroup : public QWidget
{
    Q_OBJECT

public:
    explicit ChoiceGroup(QWidget *parent = nullptr);
};

} // namespace kestrune
