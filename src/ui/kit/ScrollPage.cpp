/*
 * Builds a scroll area that resizes its page along with the view, as there is no sideways scroll
 * bar.
 */
#include "ui/kit/ScrollPage.h"

#include <QScrollArea>

namespace kestrune {

QScrollArea *newScrollPage(QWidget *parent)
{
    auto *scroll = new QScrollArea(parent);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFocusPolicy(Qt::NoFocus);
    return scroll;
}

} // namespace kestrune
