/*
 * Gives Qt's accessibility layer an interface object for the kit's custom widgets and top-level
 * windows. Once installed, kitFactory is handed a class name and an object and answers with a
 * wrapper, or with null so that Qt looks further. The wrappers keep no copy of a widget's state:
 * they read it when asked. The press and toggle actions end in the widget's click(), so the
 * program reacts as it does to the mouse.
 */
#include "ui/kit/KitAccessibility.h"

#include "ui/kit/BusyIndicator.h"
#include "ui/kit/SegmentedPicker.h"
#include "ui/kit/SwitchToggle.h"
#include "ui/kit/SymbolGroupBox.h"

#include <QAbstractButton>
#include <QAccessible>

namespace kestrune {

namespace {

class SwitchAccessible : public QAccessibleWidget
{
public:
    explicit SwitchAccessible(SwitchToggle *w)
        : QAccessibleWidget(w, QAccessible::CheckBox)
    {
    }

    // The unchecked cast holds because the constructor takes nothing but a SwitchToggle.
    SwitchToggle *toggle() const { return static_cast<SwitchToggle *>(widget()); }

    QAccessible::State state() const override
    {
        // The base fills in the general flags, such as focus and disabled; only the check flags
        // are added to them.
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = toggle()->isChecked();
        return s;
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        // Put first, so that toggling comes before the base's actions such as taking the focus.
        if (toggle()->isEnabled())
            names.prepend(toggleAction());
        return names;
    }

    void doAction(const QString &name) override
    {
        // Asked again here, since a client may still hold the action list from before the switch
        // was disabled.
        if (!toggle()->isEnabled())
            return;
        // Press is accepted as well, although actionNames() adds only toggle.
        if (name == toggleAction() || name == pressAction())
            toggle()->click();
        else
            QAccessibleWidget::doAction(name);
    }
};

// A picker segment is one of a group of radio buttons; each of its actions
// chooses it as a click does (Qt's own toggle would check it without a click).
class SegmentAccessible : public ClickingAccessible
{
public:
    explicit SegmentAccessible(PickerSegment *w)
        : ClickingAccessible(w, QAccessible::RadioButton, {pressAction(), toggleAction()})
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = ClickingAccessible::state();
        s.checkable = true;
        s.checked = button()->isChecked();
        return s;
    }
};

class GroupAccessible : public QAccessibleWidget
{
public:
    explicit GroupAccessible(SymbolGroupBox *w)
        : QAccessibleWidget(w, QAccessible::Grouping)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        // The title stands in only while no accessible name is set; a name given to the widget
        // wins.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<SymbolGroupBox *>(widget())->title();
        return QAccessibleWidget::text(t);
    }
};

class BusyAccessible : public QAccessibleWidget
{
public:
    explicit BusyAccessible(BusyIndicator *w)
        : QAccessibleWidget(w, QAccessible::Animation)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.busy = true;
        return s;
    }
};

// Qt asks with the object's own class name first, then with those of its base classes, so a
// subclass without an entry here gets its base's wrapper. The strings must match the meta-object's
// names, namespace included: after a rename the entry would no longer match, without any compile
// error.
QAccessibleInterface *kitFactory(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    if (className == QLatin1String("kestrune::SwitchToggle"))
        return new SwitchAccessible(static_cast<SwitchToggle *>(object));
    if (className == QLatin1String("kestrune::PickerSegment"))
        return new SegmentAccessible(static_cast<PickerSegment *>(object));
    if (className == QLatin1String("kestrune::SymbolGroupBox"))
        return new GroupAccessible(static_cast<SymbolGroupBox *>(object));
    // Only the role differs from a plain widget's, so the stock class is enough.
    if (className == QLatin1String("kestrune::ChoiceGroup"))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Grouping);
    if (className == QLatin1String("kestrune::BusyIndicator"))
        return new BusyAccessible(static_cast<BusyIndicator *>(object));
    // Qt gives a plain QWidget window the role of a client area, which
    // AT-SPI shows as a "filler": our own windows are windows. Named by
    // class, as a widget made without a parent is a window until it is
    // placed, and its interface lasts as long as it does.
    if (className == QLatin1String("kestrune::AboutWindow") || className == QLatin1String("kestrune::SettingsWindow"))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    return nullptr;
}

} // namespace

ClickingAccessible::ClickingAccessible(QAbstractButton *button, QAccessible::Role role, QStringList actions)
    : QAccessibleWidget(button, role)
    , m_actions(std::move(actions))
{
}

QAbstractButton *ClickingAccessible::button() const
{
    return static_cast<QAbstractButton *>(widget());
}

QString ClickingAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
        return button()->text();
    return QAccessibleWidget::text(t);
}

QStringList ClickingAccessible::actionNames() const
{
    QStringList names = QAccessibleWidget::actionNames();
    // The button's own actions go in front: an enabled picker segment offers press, toggle, then
    // whatever the base lists.
    if (widget()->isEnabled())
        names = m_actions + names;
    return names;
}

void ClickingAccessible::doAction(const QString &name)
{
    // Names outside the list, such as the one for setting the focus, are left to the base and
    // cause no click.
    if (!m_actions.contains(name)) {
        QAccessibleWidget::doAction(name);
        return;
    }
    if (widget()->isEnabled())
        button()->click();
}

void installKitAccessibility()
{
    // The initialiser of a local static runs once, so later calls do not install the factory
    // again.
    static const bool installed = [] {
        QAccessible::installFactory(kitFactory);
        return true;
    }();
    (void)installed;
}

} // namespace kestrune
