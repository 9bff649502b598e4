/*
 * Keeps a tab request for a short time and relays immediate ones: a pending text is stored until
 * its timer clears it, while postSwitch() stores nothing and only emits.
 */
#include "ui/settings/SettingsTabSwitcher.h"

#include "platform/Clock.h"

namespace kestrune {

SettingsTabSwitcher::SettingsTabSwitcher(Clock &clock, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
{
}

void SettingsTabSwitcher::setPendingTab(SettingsTab tab)
{
    setPendingTab(toRawValue(tab));
}

void SettingsTabSwitcher::setPendingTab(const QString &rawValue)
{
    m_pending = rawValue;
    // With requests at 0 ms and 300 ms, the first removal clears the second value at 500 ms.
    m_clock.callLater(kPendingLifetime, this, [this] { m_pending.reset(); });
}

void SettingsTabSwitcher::postSwitch(SettingsTab tab)
{
    Q_EMIT switchSettingsTab(tab);
}

} // namespace kestrune
