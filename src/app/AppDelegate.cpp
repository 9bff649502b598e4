/*
 * Runs the automatic update check on two timers, one for a single check after launch and one for
 * the repeating interval, and ties both to the settings, to wake-ups and to the end of the
 * application. Each configuration clears both timers, reads the two settings, remembers them and
 * arms what they ask for; a settings change leads to a new one only if the remembered pair
 * differs. Every arming also notes a wall-clock due time, which the wake handler uses to decide
 * between running a check now and setting its timer anew. Both timers end in the same call to the
 * update check.
 */
#include "app/AppDelegate.h"
#include "core/Settings.h"

#include "core/updates/AutomaticUpdateCheck.h"
#include "platform/Clock.h"
#include "platform/Console.h"
#include "platform/SettingsStore.h"
#include "platform/SystemEvents.h"

#include <QGuiApplication>

#include <algorithm>

namespace kestrune {

namespace {

QString flagText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

// Creates and connects the timers but arms nothing; that waits for
// applicationDidFinishLaunching(). The references are kept, so the services must outlive this
// object.
AppDelegate::AppDelegate(SettingsStore &settings, Console &console, Clock &clock, AutomaticUpdateCheck &updates,
                         SystemEvents &events, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_console(console)
    , m_clock(clock)
    , m_updates(updates)
    , m_events(events)
    , m_updateTimer(clock.createTimer())
    , m_startupCheckTimer(clock.createTimer())
{
    connect(m_updateTimer.get(), &Timer::timeout, this, &AppDelegate::intervalCheckFired);
    connect(m_startupCheckTimer.get(), &Timer::timeout, this, &AppDelegate::startupCheckFired);
}

AppDelegate::~AppDelegate()
{
    // Covers an end without aboutToQuit; after one, it merely repeats the stops and disconnects.
    applicationWillTerminate();
}

void AppDelegate::applicationDidFinishLaunching()
{
    // A tray application: no main window, and closing the last window must
    // not end the process.
    QGuiApplication::setQuitOnLastWindowClosed(false);

    m_console.printLine(QStringLiteral("🚀 App launched -> configure update scheduler"));
    configureUpdateScheduler();

    // Follow changes only after the first configuration, so that a pair is
    // always remembered when the first change arrives.
    QObject::disconnect(m_settingsConnection);
    // Dropping the old connections first means that a repeated launch call replaces them instead
    // of having each signal handled twice.
    QObject::disconnect(m_wakeConnection);
    QObject::disconnect(m_quitConnection);
    m_settingsConnection = connect(&m_settings, &SettingsStore::changed, this, &AppDelegate::userDefaultsDidChange);
    m_wakeConnection = connect(&m_events, &SystemEvents::woke, this, &AppDelegate::machineWoke);
    if (QCoreApplication *app = QCoreApplication::instance())
        m_quitConnection = connect(app, &QCoreApplication::aboutToQuit, this, &AppDelegate::applicationWillTerminate);
}

void AppDelegate::applicationWillTerminate()
{
    m_startupCheckTimer->stop();
    m_updateTimer->stop();
    QObject::disconnect(m_settingsConnection);
    QObject::disconnect(m_wakeConnection);
    QObject::disconnect(m_quitConnection);
}

// Comparison works on stored text: two different texts count as a change even if they resolve to
// the same interval. A missing value takes the default's text, so storing the default explicitly
// is no change.
AppDelegate::SchedulerConfig AppDelegate::currentSchedulerConfig() const
{
    SchedulerConfig config;
    config.checkAtStartup = m_settings.get(settings::checkForUpdatesAtStartup);
    // The raw text, as stored, is printed; it resolves by the declaration.
    config.intervalRaw = m_settings.stringValue(settings::updateCheckInterval.key)
                             .value_or(settings::updateCheckInterval.toRaw(settings::updateCheckInterval.defaultValue));
    return config;
}

void AppDelegate::configureUpdateScheduler()
{
    // Both checks start over even if only one setting changed: a startup check that is enabled
    // waits its full delay again, and the interval counts from now.
    m_startupCheckTimer->stop();
    m_startupDue = QDateTime();
    m_updateTimer->stop();
    m_updateDue = QDateTime();

    const SchedulerConfig config = currentSchedulerConfig();
    m_resolvedInterval = m_settings.get(settings::updateCheckInterval);
    // Remembered before the early return below, so that "never" is also known to
    // userDefaultsDidChange().
    m_lastSchedulerConfig = config;
    const QString resolvedRaw = toRawValue(m_resolvedInterval);

    m_console.printLine(QStringLiteral("🧭 UpdateScheduler config:"));
    m_console.printLine(QStringLiteral("   - checkForUpdatesAtStartup = ") + flagText(config.checkAtStartup));
    // The stored text can be anything, so it is sanitized before printing; resolvedRaw comes from
    // the enum and needs none.
    m_console.printLine(QStringLiteral("   - updateCheckInterval(raw) = ") + Console::sanitized(config.intervalRaw));
    m_console.printLine(QStringLiteral("   - resolved interval        = ") + resolvedRaw);

    if (config.checkAtStartup) {
        m_console.printLine(QStringLiteral("🕒 Scheduling startup auto update check in 120 seconds"));
        armStartupCheck(kStartupDelay);
    } else {
        m_console.printLine(QStringLiteral("⛔️ Startup update check disabled"));
    }

    if (m_resolvedInterval == UpdateCheckInterval::Never) {
        m_console.printLine(QStringLiteral("⛔️ Interval update checks disabled (interval = never)"));
        // Leaves the interval timer stopped, which is how machineWoke() knows to pass over it. A
        // startup check armed above still runs.
        return;
    }
    armIntervalCheck(period());
    m_console.printLine(QStringLiteral("✅ Interval timer scheduled every ")
                        + QString::number(static_cast<qint64>(timeInterval(m_resolvedInterval))) + QStringLiteral("s (")
                        + resolvedRaw + QStringLiteral(")"));
}

void AppDelegate::userDefaultsDidChange()
{
    // The signal is handled without asking which setting changed, so unrelated changes are
    // filtered out by comparing the pair.
    const SchedulerConfig config = currentSchedulerConfig();
    if (m_lastSchedulerConfig && *m_lastSchedulerConfig == config)
        return;
    m_console.printLine(QStringLiteral("⚙️ Update-related UserDefaults changed -> reconfigure update scheduler"));
    configureUpdateScheduler();
}

std::chrono::milliseconds AppDelegate::period() const
{
    // Seconds to milliseconds: 86400 s become 86,400,000 ms. Uses m_resolvedInterval, so that must
    // be set before arming.
    return std::chrono::milliseconds(static_cast<qint64>(timeInterval(m_resolvedInterval) * 1000.0));
}

void AppDelegate::armStartupCheck(std::chrono::milliseconds in)
{
    // Due time and timer are set together; machineWoke() relies on the two agreeing.
    m_startupDue = m_clock.now().addMSecs(in.count());
    m_startupCheckTimer->start(in, false);
}

void AppDelegate::armIntervalCheck(std::chrono::milliseconds in)
{
    m_updateDue = m_clock.now().addMSecs(in.count());
    m_updateTimer->start(in, false);
}

void AppDelegate::startupCheckFired()
{
    m_startupDue = QDateTime();
    m_console.printLine(QStringLiteral("⏱️ Startup auto update check fired (after 120s)"));
    m_updates.checkAutomaticallyAndPresentIfAvailable();
}

// Arming comes before the check, so a reconfiguration that happens during the check is not
// overwritten by the old period afterwards.
void AppDelegate::intervalCheckFired()
{
    // The next period counts from this check.
    armIntervalCheck(period());
    m_console.printLine(QStringLiteral("🔁 Interval auto update check fired (") + toRawValue(m_resolvedInterval)
                        + QStringLiteral(")"));
    m_updates.checkAutomaticallyAndPresentIfAvailable();
}

void AppDelegate::machineWoke()
{
    const QDateTime now = m_clock.now();
    // A check that fell due during sleep runs now, once; one still ahead
    // gets its timer set to the wall-clock time that is really left (never
    // more than a full wait, should the clock have been set back).
    if (m_startupCheckTimer->isActive()) {
        // Due at 10:02:00 and woken at 10:01:30 leaves 30,000 ms; woken at 10:05:00 it is -180,000
        // and the check runs at once.
        const qint64 left = now.msecsTo(m_startupDue);
        if (left <= 0) {
            // Stopped first, or the timer's own timeout would run the same check again.
            m_startupCheckTimer->stop();
            startupCheckFired();
        } else {
            // With the clock set back an hour, a minute left would read as 3,660,000 ms; the cap
            // makes it 120,000.
            armStartupCheck(std::min(std::chrono::milliseconds(left), kStartupDelay));
        }
    }
    if (m_updateTimer->isActive()) {
        const qint64 left = now.msecsTo(m_updateDue);
        if (left <= 0) {
            m_updateTimer->stop();
            // Arms a full period from now, so several periods slept through lead to one check, not
            // one for each.
            intervalCheckFired();
        } else {
            armIntervalCheck(std::min(std::chrono::milliseconds(left), period()));
        }
    }
}

} // namespace kestrune
