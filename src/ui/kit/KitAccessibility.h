#pragma once

#include <QAccessibleWidget>
#include <QStringList>

class QAbstractButton;

namespace kestrune {

// Makes the kit's own controls known to assistive technology with the role
// and state of what they stand for (a switch reads as a check box, a group
// box as a grouping), and our own top-level windows as windows. Safe to call
// any number of times.
void installKitAccessibility();

// A kit button as assistive technology sees it: each of the given actions
// (the first is its default one) does what a click does, while the button is
// enabled, and without an accessible name of its own it is named by its
// text. Subclasses add the state of what it stands for.
class ClickingAccessible : public QAccessibleWidget
{
public:
    ClickingAccessible(QAbstractButton *button, QAccessible::Role role, QStringList actions);

    QAbstractButton *button() const;

    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString &name) override;

private:
    QStringList m_actions;
};

} // namespace kestrune
