#pragma once

#include <QList>
#include <Qt>

namespace kestrune {

// In a group of choices the chosen member alone is a Tab stop, as in a group
// of radio buttons: Tab enters the group at the choice and the next Tab
// leaves it; the arrow keys move inside. The other members get `others`.
template<typename Member>
void makeChosenTheTabStop(const QList<Member *> &group, const Member *chosen, Qt::FocusPolicy tabStop,
                          Qt::FocusPolicy others)
{
    if (!chosen)
        return;
    for (Member *member : group)
        member->setFocusPolicy(member == chosen ? tabStop : others);
}

} // namespace kestrune
