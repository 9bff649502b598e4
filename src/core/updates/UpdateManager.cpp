/*
 * Joins the feed check, the hand-over to the updater and the reminder snooze. An automatic check
 * asks the feed client, whose answer arrives on a later turn, is matched against the stored snooze
 * and, for a version not snoozed, leads to a hand-over and, once that is accepted, a new snooze.
 * The Homebrew answer gates both the automatic check and the hand-over; it and the updater are
 * worked out once and kept. A flag set at the hand-over and cleared by a delayed reset holds back
 * further ones in between.
 */
#include "core/updates/UpdateManager.h"

#include "BuildConfig.h"
#include "core/BundleVersion.h"
#include "core/HttpsUrl.h"
#include "core/Settings.h"
#include "core/updates/BrewInstallProbe.h"
#include "core/updates/ModuleFeedTransport.h"
#include "platform/Clock.h"
#include "platform/Console.h"
#include "platform/Services.h"
#include "platform/SettingsStore.h"

#include <QPointer>

#include <cmath>

namespace kestrune {

namespace {

// A stored end this far out (or beyond) cannot have been written by us, and
// its remaining seconds would not fit a whole number.
constexpr double kLatestSnoozeEnd = 9.0e18;

// Built on first use, so the factory can be installed before or after shared() has created the
// manager.
UpdaterControllerFactory &sharedControllerFactory()
{
    static UpdaterControllerFactory factory;
    return factory;
}

} // namespace

UpdateManager &UpdateManager::shared()
{
    static UpdateManager *const instance = [] {
        // Never released, like the instance itself.
        auto *transport = new ModuleFeedTransport;
        auto *probe = new SystemBrewInstallProbe;
        const Services &s = services();
        Collaborators collaborators{
            *transport,
            *probe,
            []() -> std::unique_ptr<UpdaterController> {
                // Read when the manager asks, not when it is built. The manager asks once and
                // remembers a null answer too, so the factory has to be installed before the first
                // hand-over.
                const UpdaterControllerFactory &factory = sharedControllerFactory();
                return factory ? factory() : nullptr;
            },
            defaultAppcastUrl(),
            appVersion(),
        };
        return new UpdateManager(*s.settings, *s.console, *s.clock, std::move(collaborators));
    }();
    return *instance;
}

void UpdateManager::setSharedControllerFactory(UpdaterControllerFactory factory)
{
    sharedControllerFactory() = std::move(factory);
}

QUrl UpdateManager::appcastUrlForSite(const QString &site)
{
    return siteAddress(site, QStringLiteral("/app/Kestrune/appcast.xml"));
}

QUrl UpdateManager::defaultAppcastUrl()
{
    return appcastUrlForSite(QStringLiteral(KESTRUNE_SITE));
}

// Settings, console, clock, transport and probe are kept by reference and must outlive the
// manager.
UpdateManager::UpdateManager(SettingsStore &settings, Console &console, Clock &clock, Collaborators collaborators,
                             QObject *parent)
    : QObject(parent)
    , m_appcastUrl(collaborators.appcastUrl)
    , m_feedClient(collaborators.transport, clock, &console, collaborators.appcastUrl, collaborators.runningVersion)
    , m_settings(settings)
    , m_console(console)
    , m_clock(clock)
    , m_brewProbe(collaborators.brewProbe)
    , m_controllerFactory(std::move(collaborators.controllerFactory))
{
}

UpdateManager::~UpdateManager() = default;

bool UpdateManager::isBrewInstall()
{
    if (!m_isBrewInstall)
        m_isBrewInstall = detectBrewInstall(m_brewProbe, m_console);
    return *m_isBrewInstall;
}

std::shared_ptr<UpdaterController> UpdateManager::updaterController()
{
    // The outer optional says whether the question was settled, the pointer inside it whether
    // there is an updater. An empty pointer is therefore remembered as "none" and the factory is
    // not asked again.
    if (!m_updaterController) {
        if (isBrewInstall() || !m_controllerFactory)
            m_updaterController = std::shared_ptr<UpdaterController>();
        else
            m_updaterController = std::shared_ptr<UpdaterController>(m_controllerFactory());
    }
    return *m_updaterController;
}

bool UpdateManager::checkForUpdatesWithUpdater()
{
    if (isBrewInstall())
        return false;
    std::shared_ptr<UpdaterController> controller = updaterController();
    if (!controller)
        return false;
    if (m_isUpdaterCheckInProgress) {
        m_console.printLine(QStringLiteral("ℹ️ Updater check skipped: session already in progress"));
        return false;
    }
    // Set before queueing, so a second call in the same turn is already refused.
    m_isUpdaterCheckInProgress = true;
    // Queued, so that the updater starts only after the caller's own work.
    m_clock.callLater(std::chrono::milliseconds(0), this, [this, controller] {
        // The captured shared pointer keeps the controller alive until this runs. The reset is
        // scheduled last, so its delay counts from here: a hand-over queued at 10 s that runs at
        // 11 s blocks others until about 19 s.
        controller->startUpdater();
        controller->checkForUpdates();
        scheduleUpdaterReset();
    });
    return true;
}

void UpdateManager::scheduleUpdaterReset()
{
    m_updaterResetWorkItem = std::make_unique<QObject>();
    m_clock.callLater(kUpdaterResetDelay, m_updaterResetWorkItem.get(), [this] { m_isUpdaterCheckInProgress = false; });
}

void UpdateManager::checkAutomaticallyAndPresentIfAvailable()
{
    // A Homebrew copy stops here, before the feed is fetched.
    if (isBrewInstall())
        return;
    // The manager is held weakly because the answer comes later. A failed check arrives as not
    // available and ends here just like no update.
    checkForUpdates([self = QPointer<UpdateManager>(this)](bool available, std::optional<QString> version) {
        if (!self || !available || !version)
            return;
        // The cleaned text is for the console only; the snooze is compared and stored with the
        // version exactly as the feed gave it.
        const QString shown = Console::sanitized(*version);
        if (self->isSnoozed(*version)) {
            QString line = QStringLiteral("😴 Auto update reminder snoozed for version ") + shown;
            if (const auto remaining = self->remainingSnoozeSeconds(*version))
                line += QStringLiteral(", remaining: ") + QString::number(static_cast<qint64>(std::trunc(*remaining)))
                        + QStringLiteral("s");
            self->m_console.printLine(line);
            return;
        }
        // A refused hand-over returns before the snooze is written, so the next automatic check
        // can offer the same version again.
        if (!self->checkForUpdatesWithUpdater())
            return;
        self->snoozeAutoReminder(*version, kAutoReminderSnoozeHours);
        self->m_console.printLine(QStringLiteral("🔕 Auto update reminder snoozed for ")
                                  + QString::number(static_cast<qint64>(kAutoReminderSnoozeHours))
                                  + QStringLiteral("h (version ") + shown + QStringLiteral(")"));
    });
}

void UpdateManager::snoozeAutoReminder(const QString &version, double hours)
{
    // Stored as an absolute time in seconds since the epoch, so it lasts across restarts: 4 hours
    // from 1000 gives 15400. There is one record, so a new snooze replaces that of another
    // version.
    m_settings.set(settings::updateSnoozeUntil, nowInSeconds() + hours * 3600.0);
    m_settings.set(settings::updateSnoozeVersion, version);
}

std::optional<double> UpdateManager::storedSnoozeEnd() const
{
    // The store may hold anything another program or a hand edit put there.
    const double end = m_settings.get(settings::updateSnoozeUntil);
    // NaN, infinities, zero, negative and far-off values all count as no snooze, so a damaged
    // entry cannot silence the reminder forever.
    if (!std::isfinite(end) || end <= 0.0 || end >= kLatestSnoozeEnd)
        return std::nullopt;
    return end;
}

bool UpdateManager::isSnoozed(const QString &version) const
{
    const std::optional<QString> stored = m_settings.get(settings::updateSnoozeVersion);
    // Compared as text, not by number: a snooze for "2" does not cover "2.0", and a different
    // version is offered at once.
    if (!stored || *stored != version)
        return false;
    const std::optional<double> end = storedSnoozeEnd();
    // The end itself is no longer snoozed: with 15400 stored, 15399.9 is quiet and 15400 is not.
    return end && nowInSeconds() < *end;
}

std::optional<double> UpdateManager::remainingSnoozeSeconds(const QString &version) const
{
    if (!isSnoozed(version))
        return std::nullopt;
    const std::optional<double> end = storedSnoozeEnd();
    if (!end)
        return std::nullopt;
    // The clock is read again after isSnoozed(), so the end may have passed in between; the floor
    // keeps the result from going negative.
    return std::max(0.0, *end - nowInSeconds());
}

void UpdateManager::resetAutoReminderSnooze()
{
    m_settings.remove(settings::updateSnoozeUntil);
    m_settings.remove(settings::updateSnoozeVersion);
    m_console.printLine(QStringLiteral("🔄 Update reminder snooze reset"));
}

void UpdateManager::checkForUpdates(std::function<void(bool, std::optional<QString>)> completion)
{
    checkFeed([completion = std::move(completion)](const FeedCheckResult &result) {
        if (!completion)
            return;
        if (result.updateAvailable())
            completion(true, result.feed.latestVersion);
        else
            completion(false, std::nullopt);
    });
}

void UpdateManager::checkFeed(std::function<void(const FeedCheckResult &)> done)
{
    m_feedClient.check(std::move(done));
}

double UpdateManager::nowInSeconds() const
{
    // Dividing as a double keeps the milliseconds: 1500 ms gives 1.5.
    return static_cast<double>(m_clock.now().toMSecsSinceEpoch()) / 1000.0;
}

} // namespace kestrune
