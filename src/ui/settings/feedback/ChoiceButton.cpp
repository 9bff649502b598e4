/*
 * Makes sibling buttons exclusive through Qt's autoExclusive and derives the group's single Tab
 * stop from whichever is checked. That is worked out again on each check and each focus gain.
 */
#include "ui/settings/feedback/ChoiceButton.h"

#include "ui/kit/ChosenTabStop.h"
#include "ui/kit/KitAccessibility.h"
#include "ui/kit/KitInput.h"

#include <QFocusEvent>

#include <algorithm>

namespace kestrune {

ChoiceButton::ChoiceButton(QWidget *parent)
    : QAbstractButton(parent)
{
    installKitInput();
    setCheckable(true);
    setAutoExclusive(true);
    setFocusPolicy(Qt::StrongFocus);
    // Only the button that becomes checked updates the group; one that is unchecked just repaints.
    connect(this, &QAbstractButton::toggled, this, [this](bool checked) {
        if (checked)
            updateGroupTabStop();
        update();
    });
}

ChoiceGroup::ChoiceGroup(QWidget *parent)
    : QWidget(parent)
{
    installKitAccessibility();
}

void ChoiceButton::updateGroupTabStop()
{
    // Direct children only, so choices nested deeper are not mixed in. Without a parent the button
    // is its own group.
    const QList<ChoiceButton *> group = parentWidget()
                                            ? parentWidget()->findChildren<ChoiceButton *>(Qt::FindDirectChildrenOnly)
                                            : QList<ChoiceButton *>{this};
    const auto chosen = std::find_if(group.begin(), group.end(), [](ChoiceButton *b) { return b->isChecked(); });
    makeChosenTheTabStop(group, chosen == group.end() ? nullptr : *chosen, Qt::StrongFocus, Qt::ClickFocus);
}

void ChoiceButton::focusInEvent(QFocusEvent *event)
{
    // Qt makes the focused member the group's Tab stop; it stays the chosen one.
    QAbstractButton::focusInEvent(event);
    updateGroupTabStop();
    // Tab, arrow or shortcut focus counts as keyboard focus; a click, a reactivated window or a
    // closing popup does not.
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
