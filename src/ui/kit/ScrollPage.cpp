#include "ui/kit/ScrollPage.h"

#include "ui/kit/KitInput.h"

#include <QApplication>
#include <QScrollArea>

namespace kestrune {

namespace {

bool takesTabFocus(const QWidget *w)
{
    return w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy();
}

// The control beside one that went away (hidden or disabled with the
// focus): the next one on the page, else the one before it.
QWidget *neighbourOnPage(QWidget *gone, QWidget *page)
{
    for (bool forward : {true, false}) {
        QWidget *w = forward ? gone->nextInFocusChain() : gone->previousInFocusChain();
        for (int i = 0; w && w != gone && i < 1000; ++i) {
            if (!page->isAncestorOf(w))
                break;
            if (takesTabFocus(w))
                return w;
            w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
        }
    }
    return nullptr;
}

void followFocus(QScrollArea *scroll, QWidget *old, QWidget *now)
{
    QWidget *page = scroll->widget();
    if (!page || !page->isVisible())
        return;
    // A control that hides or turns off with the focus hands it on in the
    // focus chain, which may wrap round to the window's sidebar or the top
    // of the page: keep it beside where it was.
    if (old && page->isAncestorOf(old) && (!old->isVisible() || !old->isEnabled())) {
        if (QWidget *neighbour = neighbourOnPage(old, page); neighbour && neighbour != now) {
            neighbour->setFocus(old->window()->testAttribute(Qt::WA_KeyboardFocusChange) ? Qt::TabFocusReason
                                                                                         : Qt::OtherFocusReason);
            return;
        }
    }
    if (now && page->isAncestorOf(now))
        scroll->ensureWidgetVisible(now);
}

} // namespace

QScrollArea *newScrollPage(QWidget *parent)
{
    // The wheel over a picker scrolls the page.
    installKitInput();
    auto *scroll = new QScrollArea(parent);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFocusPolicy(Qt::NoFocus);
    // QScrollArea follows Tab only between its own controls; focus that
    // comes in from outside (the sidebar) or is set by the program is
    // brought into view too.
    QObject::connect(qApp, &QApplication::focusChanged, scroll,
                     [scroll](QWidget *old, QWidget *now) { followFocus(scroll, old, now); });
    return scroll;
}

} // namespace kestrune
