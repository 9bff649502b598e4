#include "ui/settings/feedback/ChoiceButton.h"

#include "ui/kit/KitInput.h"

#include <QFocusEvent>

namespace kestrune {

ChoiceButton::ChoiceButton(QWidget *parent)
    : QAbstractButton(parent)
{
    installKitInput();
    setCheckable(true);
    setAutoExclusive(true);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QAbstractButton::toggled, this, [this] { update(); });
}

void ChoiceButton::focusInEvent(QFocusEvent *event)
{
    QAbstractButton::focusInEvent(event);
    m_keyboardFocus = event->reason() != Qt::MouseFocusReason && event->reason() != Qt::ActiveWindowFocusReason
                      && event->reason() != Qt::PopupFocusReason;
    update();
}

void ChoiceButton::focusOutEvent(QFocusEvent *event)
{
    QAbstractButton::focusOutEvent(event);
    m_keyboardFocus = false;
    update();
}

} // namespace kestrune
