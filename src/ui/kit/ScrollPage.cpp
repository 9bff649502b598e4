#include "ui/kit/ScrollPage.h"

#include "ui/kit/KitInput.h"

#include <QScrollArea>

namespace kestrune {

QScrollArea *newScrollPage(QWidget *parent)
{
    // The wheel over a picker scrolls the page.
    installKitInput();
    auto *scroll = new QScrollArea(parent);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFocusPolicy(Qt::NoFocus);
    return scroll;
}

} // namespace kestrune
