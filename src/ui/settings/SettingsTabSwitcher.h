#pragma once

#include "ui/settings/SettingsTab.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <optional>

namespace kestrune {

class Clock;

// How other windows ask for the settings window on a given tab:
// - the pending tab, which a settings window reads each time it is shown,
//   so that a window opened by the request starts on that tab;
// - the switch signal, which every shown settings window follows at once.
// The pending tab is process state of our own rather than an environment
// variable, so it never leaks into programs we launch.
class SettingsTabSwitcher : public QObject
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kPendingLifetime{500};

    explicit SettingsTabSwitcher(Clock &clock, QObject *parent = nullptr);

    // The value of the last request, until a removal takes it away.
    std::optional<QString> pendingTab() const { return m_pending; }
    // Overwrites the pending tab and schedules its removal 0.5 s later.
    // Nothing cancels an earlier removal: it also takes away a value set
    // since.
    void setPendingTab(SettingsTab tab);
    void setPendingTab(const QString &rawValue);

    // Tells every shown settings window to show the tab.
    void postSwitch(SettingsTab tab);

Q_SIGNALS:
    void switchSettingsTab(kestrune::SettingsTab tab);

private:
    Clock &m_clock;
    std::optional<QString> m_pending;
};

} // namespace kestrune
