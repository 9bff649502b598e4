#pragma once

#include <QAccessible>
#include <QObject>
#include <QStringList>
#include <QWidget>

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace kestrune::test {

// What assistive technology is told while this lives: Qt sends events only
// while a reader is active, so it plays the active reader.
class AccessibleEvents
{
public:
    AccessibleEvents()
    {
        s_current = this;
        m_previous = QAccessible::installUpdateHandler(&AccessibleEvents::record);
        if (QPlatformAccessibility *platform = QGuiApplicationPrivate::platformIntegration()->accessibility()) {
            m_wasActive = platform->isActive();
            platform->setActive(true);
        }
    }
    ~AccessibleEvents()
    {
        if (QPlatformAccessibility *platform = QGuiApplicationPrivate::platformIntegration()->accessibility())
            platform->setActive(m_wasActive);
        QAccessible::installUpdateHandler(m_previous);
        s_current = nullptr;
    }
    AccessibleEvents(const AccessibleEvents &) = delete;
    AccessibleEvents &operator=(const AccessibleEvents &) = delete;

    // The descriptions told for an object, in order.
    QStringList descriptionsOf(const QObject *object) const
    {
        QStringList out;
        for (const auto &[o, text] : m_descriptions) {
            if (o == object)
                out.append(text);
        }
        return out;
    }

private:
    static void record(QAccessibleEvent *event)
    {
        if (s_current && event->type() == QAccessible::DescriptionChanged) {
            QAccessibleInterface *a = event->accessibleInterface();
            s_current->m_descriptions.emplace_back(event->object(), a ? a->text(QAccessible::Description) : QString());
        }
    }

    static inline AccessibleEvents *s_current = nullptr;
    QAccessible::UpdateHandler m_previous = nullptr;
    bool m_wasActive = false;
    std::vector<std::pair<const QObject *, QString>> m_descriptions;
};

// What a screen reader does to choose: a picker's item takes its "Toggle",
// any other control its first action.
inline void actAccessibly(QWidget *control, int item = -1)
{
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(control);
    ASSERT_NE(a, nullptr);
    if (item >= 0) {
        ASSERT_NE(a->child(0), nullptr);
        a = a->child(0)->child(item);
        ASSERT_NE(a, nullptr);
    }
    ASSERT_NE(a->actionInterface(), nullptr);
    a->actionInterface()->doAction(a->actionInterface()->actionNames().first());
}

} // namespace kestrune::test
