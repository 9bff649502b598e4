#include "ui/kit/KitInput.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QScrollBar>
#include <QWheelEvent>

namespace kestrune {

namespace {

// A control whose value the wheel changes.
bool turnsWithTheWheel(const QObject *object)
{
    if (qobject_cast<const QComboBox *>(object) || qobject_cast<const QAbstractSpinBox *>(object))
        return true;
    return qobject_cast<const QAbstractSlider *>(object) && !qobject_cast<const QScrollBar *>(object);
}

QAbstractScrollArea *enclosingScrollArea(QWidget *widget)
{
    for (QWidget *w = widget->parentWidget(); w && !w->isWindow(); w = w->parentWidget()) {
        if (auto *area = qobject_cast<QAbstractScrollArea *>(w); area && area->viewport()->isAncestorOf(widget))
            return area;
    }
    return nullptr;
}

bool isPressKey(const QKeyEvent *event)
{
    return (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
           && !(event->modifiers() & ~Qt::KeypadModifier);
}

class KitInputFilter final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Polish:
            // Qt hands the focus to a widget of wheel focus before anything
            // can look at the wheel event.
            if (turnsWithTheWheel(watched)) {
                auto *widget = static_cast<QWidget *>(watched);
                if (widget->focusPolicy() == Qt::WheelFocus)
                    widget->setFocusPolicy(Qt::StrongFocus);
            }
            if (auto *combo = qobject_cast<QComboBox *>(watched))
                chooseWhatIsSelectedWhileClosed(combo);
            break;
        case QEvent::Wheel:
            if (turnsWithTheWheel(watched) && !static_cast<QWidget *>(watched)->hasFocus())
                return passToPage(static_cast<QWidget *>(watched), static_cast<QWheelEvent *>(event));
            break;
        case QEvent::KeyPress:
            if (auto *button = qobject_cast<QAbstractButton *>(watched);
                button && button->hasFocus() && isPressKey(static_cast<QKeyEvent *>(event)))
                return pressAsSpace(button, static_cast<QKeyEvent *>(event));
            break;
        case QEvent::KeyRelease:
            // The press has done it all.
            if (qobject_cast<QAbstractButton *>(watched) && isPressKey(static_cast<QKeyEvent *>(event))) {
                event->accept();
                return true;
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    // The list of a closed combo box changes its selection only through
    // assistive technology (an item's "Toggle"): Qt leaves it there.
    static void chooseWhatIsSelectedWhileClosed(QComboBox *combo)
    {
        QItemSelectionModel *selection = combo->view() ? combo->view()->selectionModel() : nullptr;
        if (!selection || combo->property(kFollowed).toBool())
            return;
        combo->setProperty(kFollowed, true);
        QObject::connect(selection, &QItemSelectionModel::selectionChanged, combo, [combo, selection] {
            if (combo->view()->isVisible() || !combo->isEnabled())
                return;
            const QModelIndexList chosen = selection->selectedIndexes();
            if (chosen.isEmpty() || chosen.first().row() == combo->currentIndex())
                return;
            const int row = chosen.first().row();
            combo->setCurrentIndex(row);
            Q_EMIT combo->activated(row);
        });
    }

    static constexpr char kFollowed[] = "kestruneFollowsAccessibleSelection";

    static bool passToPage(QWidget *control, QWheelEvent *event)
    {
        if (QAbstractScrollArea *area = enclosingScrollArea(control)) {
            QWidget *viewport = area->viewport();
            const QPointF position = control->mapTo(viewport, event->position());
            QWheelEvent scroll(position, event->globalPosition(), event->pixelDelta(), event->angleDelta(),
                               event->buttons(), event->modifiers(), event->phase(), event->inverted(), event->source(),
                               event->pointingDevice());
            QCoreApplication::sendEvent(viewport, &scroll);
        }
        // Outside a page the wheel has nothing to move.
        event->accept();
        return true;
    }

    // Through the button's own Space handling, so that a button that
    // refuses Space for now (an action row while its action runs) refuses
    // Return as well. Press and release at once: the button acts on the
    // press of Return, as a default button does.
    static bool pressAsSpace(QAbstractButton *button, QKeyEvent *event)
    {
        if (event->isAutoRepeat()) {
            event->accept();
            return true;
        }
        QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QCoreApplication::sendEvent(button, &space);
        if (button->isDown()) {
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
            QCoreApplication::sendEvent(button, &release);
        }
        event->accept();
        return true;
    }
};

} // namespace

void installKitInput()
{
    static KitInputFilter *filter = nullptr;
    if (filter || !qApp)
        return;
    filter = new KitInputFilter(qApp);
    qApp->installEventFilter(filter);
}

} // namespace kestrune
