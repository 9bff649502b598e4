/*
 * Extends the application's accessible object so that marked popups follow the children Qt lists
 * itself. The mark is a dynamic property on the widget, and the list is gathered anew from the
 * top-level widgets for each query, so showing, hiding or deleting a popup needs no bookkeeping.
 */
#include "ui/kit/PopupAccessibility.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace kestrune {

namespace {

const char *const kListedProperty = "kestruneListedPopup";

QList<QWidget *> listedPopups()
{
    QList<QWidget *> popups;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->windowType() == Qt::Popup && w->property(kListedProperty).toBool())
            popups.append(w);
    }
    return popups;
}

class ApplicationAccessible final : public QAccessibleApplication
{
public:
    int childCount() const override { return QAccessibleApplication::childCount() + int(listedPopups().size()); }

    QAccessibleInterface *child(int index) const override
    {
        // Popups are numbered on from Qt's own children: with two of those and one popup, index 2
        // is the popup and index 3 gives null. indexOfChild() must count the same way.
        const int own = QAccessibleApplication::childCount();
        if (index < own)
            return QAccessibleApplication::child(index);
        const QList<QWidget *> popups = listedPopups();
        return index - own < popups.size() ? QAccessible::queryAccessibleInterface(popups.at(index - own)) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const int own = QAccessibleApplication::indexOfChild(child);
        if (own >= 0 || !child)
            return own;
        // An object that is no widget casts to null, which the list never holds, so it ends as -1.
        const qsizetype at = listedPopups().indexOf(qobject_cast<QWidget *>(child->object()));
        return at < 0 ? -1 : QAccessibleApplication::childCount() + int(at);
    }
};

QAccessibleInterface *applicationFactory(const QString &className, QObject *object)
{
    if (object && object == qApp && className == QLatin1String("QApplication"))
        return new ApplicationAccessible;
    return nullptr;
}

} // namespace

void listPopupForAssistiveTechnology(QWidget *popup)
{
    popup->setProperty(kListedProperty, true);
}

void installApplicationAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(applicationFactory);
        return true;
    }();
    (void)installed;
}

} // namespace kestrune
