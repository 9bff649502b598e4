#pragma once

#include "core/updates/UpdateCheckInterval.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <chrono>
#include <memory>
#include <optional>

namespace kestrune {

class AutomaticUpdateCheck;
class Clock;
class Console;
class SettingsStore;
class SystemEvents;
class Timer;

// Launch and termination work of the application, and the schedule of the
// automatic update check: once shortly after launch and then on the chosen
// period, re-armed whenever one of its two settings changes.
class AppDelegate : public QObject
{
    Q_OBJECT

public:
    // The two settings as one configuration read them; the interval is the
    // stored text, not the resolved period.
    struct SchedulerConfig
    {
        bool checkAtStartup = true;
        QString intervalRaw;
        bool operator==(const SchedulerConfig &) const = default;
    };

    static constexpr std::chrono::milliseconds kStartupDelay{120'000};

    AppDelegate(SettingsStore &settings, Console &console, Clock &clock, AutomaticUpdateCheck &updates,
                SystemEvents &events, QObject *parent = nullptr);
    ~AppDelegate() override;

    // Makes the process a tray-only application, arms the scheduler and
    // starts following the settings. Call once, when the event loop is about
    // to start.
    void applicationDidFinishLaunching();
    // Disarms everything and stops following settings and wake-ups. Runs on
    // the application's aboutToQuit as well; calling it twice is harmless.
    void applicationWillTerminate();

    std::optional<SchedulerConfig> lastSchedulerConfig() const { return m_lastSchedulerConfig; }

private:
    SchedulerConfig currentSchedulerConfig() const;
    void configureUpdateScheduler();
    void userDefaultsDidChange();
    void machineWoke();
    void armStartupCheck(std::chrono::milliseconds in);
    void armIntervalCheck(std::chrono::milliseconds in);
    void startupCheckFired();
    void intervalCheckFired();
    std::chrono::milliseconds period() const;

    SettingsStore &m_settings;
    Console &m_console;
    Clock &m_clock;
    AutomaticUpdateCheck &m_updates;
    SystemEvents &m_events;

    // Both checks run on single-shot timers whose due time is kept on the
    // wall clock: event-loop timers stand still while the machine sleeps, so
    // on wake the due time decides, not the time left on the timer.
    std::unique_ptr<Timer> m_updateTimer;
    QDateTime m_updateDue;
    UpdateCheckInterval m_resolvedInterval = UpdateCheckInterval::Daily;
    std::unique_ptr<Timer> m_startupCheckTimer;
    QDateTime m_startupDue;
    std::optional<SchedulerConfig> m_lastSchedulerConfig;

    QMetaObject::Connection m_settingsConnection;
    QMetaObject::Connection m_wakeConnection;
    QMetaObject::Connection m_quitConnection;
};

} // namespace kestrune
