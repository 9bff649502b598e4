#pragma once

#include "core/updates/AutomaticUpdateCheck.h"
#include "core/updates/UpdateFeedClient.h"
#include "core/updates/UpdaterController.h"

#include <QObject>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace kestrune {

class BrewInstallProbe;
class Clock;
class Console;
class FeedTransport;
class SettingsStore;

// The one update checker: tells whether this copy came from Homebrew, checks
// the update feed, hands user-initiated checks to the updater and keeps the
// automatic reminder quiet for a while once a version has been handed over.
// Publishes nothing. Main thread only.
class UpdateManager final : public QObject, public AutomaticUpdateCheck
{
    Q_OBJECT

public:
    struct Collaborators
    {
        FeedTransport &transport;
        const BrewInstallProbe &brewProbe;
        // Asked once, at the first hand-over of a copy not installed with Homebrew.
        UpdaterControllerFactory controllerFactory;
        QUrl appcastUrl;
        QString runningVersion;
    };

    // The process-wide instance on the installed services, the network and
    // the feed of the configured site. Building it does no I/O and prints
    // nothing.
    static UpdateManager &shared();
    // The updater that shared() hands checks to; the user interface installs
    // it at start-up. Without one, hand-overs are refused.
    static void setSharedControllerFactory(UpdaterControllerFactory factory);

    // "<site>/app/Kestrune/appcast.xml".
    static QUrl appcastUrlForSite(const QString &site);
    // The feed of the site this build was configured with.
    static QUrl defaultAppcastUrl();

    static constexpr double kAutoReminderSnoozeHours = 4.0;
    // A hand-over blocks the next ones until this long after it ran.
    static constexpr std::chrono::milliseconds kUpdaterResetDelay{8000};

    UpdateManager(SettingsStore &settings, Console &console, Clock &clock, Collaborators collaborators,
                  QObject *parent = nullptr);
    ~UpdateManager() override;

    QUrl appcastUrl() const { return m_appcastUrl; }

    // Worked out on the first read, then fixed for the process.
    bool isBrewInstall();

    // Queues a user-initiated check with the updater. False when refused:
    // a Homebrew install, no updater, or a hand-over less than 8 s old.
    bool checkForUpdatesWithUpdater();

    // Checks the feed and, for a newer version that is not snoozed, hands a
    // check to the updater and snoozes the reminder for that version.
    void checkAutomaticallyAndPresentIfAvailable() override;

    void resetAutoReminderSnooze();

    // Completes with (true, version) for a newer version, (false, none)
    // otherwise; a check superseded by a newer one never completes.
    void checkForUpdates(std::function<void(bool, std::optional<QString>)> completion);
    // The same check for callers that must tell a failure from no update.
    void checkFeed(std::function<void(const FeedCheckResult &)> done);

    bool isUpdaterCheckInProgress() const { return m_isUpdaterCheckInProgress; }

private:
    std::shared_ptr<UpdaterController> updaterController();
    void scheduleUpdaterReset();
    void snoozeAutoReminder(const QString &version, double hours);
    bool isSnoozed(const QString &version) const;
    std::optional<double> remainingSnoozeSeconds(const QString &version) const;
    std::optional<double> storedSnoozeEnd() const;
    double nowInSeconds() const;

    QUrl m_appcastUrl;
    UpdateFeedClient m_feedClient;
    std::optional<std::shared_ptr<UpdaterController>> m_updaterController;
    bool m_isUpdaterCheckInProgress = false;
    // Context of the pending reset; replacing it cancels that reset.
    std::unique_ptr<QObject> m_updaterResetWorkItem;
    SettingsStore &m_settings;
    Console &m_console;
    Clock &m_clock;
    const BrewInstallProbe &m_brewProbe;
    UpdaterControllerFactory m_controllerFactory;
    std::optional<bool> m_isBrewInstall;
};

} // namespace kestrune
