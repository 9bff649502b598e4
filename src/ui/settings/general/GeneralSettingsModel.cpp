/*
 * Holds the state and actions behind the general settings, passing each choice on to the settings
 * store or to the manager that owns it. Changes to the watched settings and the language come back
 * as signals, which refresh the view and schedule one deferred pass; that pass compares a snapshot
 * with the last one handled and reports the differences to analytics. Appearance, launch at login
 * and the maintenance actions report for themselves. Update checks run one at a time, guarded by
 * m_checking, and take one of two routes depending on the kind of install.
 */
#include "ui/settings/general/GeneralSettingsModel.h"

#include "core/Settings.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/handlers/BrowserManager.h"
#include "core/handlers/ChangeLog.h"
#include "core/handlers/EmailClientManager.h"
#include "core/updates/UpdateManager.h"
#include "platform/Clock.h"
#include "platform/Console.h"
#include "platform/SettingsStore.h"
#include "ui/kit/AppearanceManager.h"

#include <QPointer>

using namespace std::chrono_literals;

namespace kestrune {

namespace {

QString flagText(bool flag)
{
    return flag ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

// m_handled is filled by watched(), which reads m_settings and m_language, so the class must
// declare those two before it: members are initialised in declaration order. The snapshot makes
// the values found at start the baseline, not changes to report.
GeneralSettingsModel::GeneralSettingsModel(const Dependencies &deps, QObject *parent)
    : QObject(parent)
    , m_settings(deps.settings)
    , m_console(deps.console)
    , m_clock(deps.clock)
    , m_language(deps.language)
    , m_browser(deps.browser)
    , m_email(deps.email)
    , m_log(deps.log)
    , m_updates(deps.updates)
    , m_launchAtLoginService(deps.launchAtLogin)
    , m_appearance(deps.appearance)
    , m_preferredLanguages(deps.preferredLanguages)
    , m_donationPage(deps.donationPage)
    , m_openUrl(deps.openUrl)
    , m_handled(watched())
{
    // Appearance is listed so that the view refreshes, though the snapshot leaves it out and the
    // pass reports nothing for it. Launch at login has no key here because its state is read from
    // the service.
    const QStringList keys{settings::showColoredMenuBarIcon.key, settings::appearanceMode.key,
                           settings::checkForUpdatesAtStartup.key, settings::updateCheckInterval.key};
    connect(&m_settings, &SettingsStore::changed, this, [this, keys](const QString &key) {
        if (!keys.contains(key))
            return;
        Q_EMIT valuesChanged();
        scheduleHandlers();
    });
    connect(&m_language, &LanguageManager::currentLanguageChanged, this, [this] {
        Q_EMIT valuesChanged();
        scheduleHandlers();
    });
}

GeneralSettingsModel::~GeneralSettingsModel() = default;

GeneralSettingsModel::Watched GeneralSettingsModel::watched() const
{
    // A further setting reported by the deferred pass has to be added here, to the comparisons in
    // runHandlers and to the signals that schedule it.
    return Watched{coloredIcon(), language(), storedIntervalText(), checkForUpdatesAtStartup()};
}

QString GeneralSettingsModel::storedIntervalText() const
{
    // The text as stored: one that names no interval is shown as no choice
    // and left alone until the user picks one.
    return m_settings.stringValue(settings::updateCheckInterval.key)
        .value_or(toRawValue(settings::updateCheckInterval.defaultValue));
}

void GeneralSettingsModel::appeared()
{
    // The state found is where the switch starts, not a change: nothing is
    // registered again and nothing is reported.
    m_launchAtLogin = m_launchAtLoginService.isEnabled();
    Q_EMIT valuesChanged();
    m_appearance.apply(appearanceMode());
    AnalyticsManager::trackScreenView(QStringLiteral("settings_general"));
}

// --------------------------------------------------------------- handlers

void GeneralSettingsModel::scheduleHandlers()
{
    // Several changes made before the pass runs share it, as when resetAllSettings resets one
    // setting after another. Only end states are compared, so a value changed and changed back in
    // between is not reported.
    if (m_handlersPending)
        return;
    m_handlersPending = true;
    m_clock.callLater(0ms, this, [this] { runHandlers(); });
}

void GeneralSettingsModel::runHandlers()
{
    // Cleared before any work, so that a change arriving during the pass can schedule another.
    m_handlersPending = false;
    const Watched now = watched();
    if (now.coloredIcon != m_handled.coloredIcon)
        AnalyticsManager::trackSettingsChanged(QStringLiteral("colored_menu_bar_icon"), flagText(now.coloredIcon));
    // This report has its own flag because launch at login is not part of the snapshot. Only a
    // reset that turned it on sets the flag, hence the fixed true.
    if (m_launchAtLoginReportPending) {
        m_launchAtLoginReportPending = false;
        AnalyticsManager::trackSettingsChanged(QStringLiteral("launch_at_login"), flagText(true));
    }
    if (now.language != m_handled.language)
        AnalyticsManager::trackSettingsChanged(QStringLiteral("language"), languageCode(now.language));
    if (now.updateCheckInterval != m_handled.updateCheckInterval)
        AnalyticsManager::trackSettingsChanged(QStringLiteral("update_check_interval"), now.updateCheckInterval);
    if (now.checkForUpdatesAtStartup != m_handled.checkForUpdatesAtStartup)
        AnalyticsManager::trackSettingsChanged(QStringLiteral("check_updates_at_startup"),
                                               flagText(now.checkForUpdatesAtStartup));
    // Stores the snapshot compared above instead of reading again: a change made meanwhile still
    // shows up as a difference in the next pass.
    m_handled = now;
}

// ------------------------------------------------------------ preferences

AppearanceMode GeneralSettingsModel::appearanceMode() const
{
    return m_settings.get(settings::appearanceMode);
}

void GeneralSettingsModel::chooseAppearance(AppearanceMode mode)
{
    // Applied and reported here on each call, even for the mode already set; the change signal
    // from the store does neither for appearance.
    m_settings.set(settings::appearanceMode, mode);
    m_appearance.apply(mode);
    AnalyticsManager::trackSettingsChanged(QStringLiteral("appearance"), toRawValue(mode));
}

AppLanguage GeneralSettingsModel::language() const
{
    return m_language.currentLanguage();
}

void GeneralSettingsModel::chooseLanguage(AppLanguage language)
{
    // The report follows from the manager's currentLanguageChanged signal, so that a language
    // changed elsewhere is reported in the same way.
    m_language.setCurrentLanguage(language);
}

bool GeneralSettingsModel::coloredIcon() const
{
    return m_settings.get(settings::showColoredMenuBarIcon);
}

void GeneralSettingsModel::setColoredIcon(bool on)
{
    m_settings.set(settings::showColoredMenuBarIcon, on);
}

void GeneralSettingsModel::setLaunchAtLogin(bool on)
{
    if (on == m_launchAtLogin)
        return;
    // A failed attempt is not reported as a change; applyLaunchAtLogin has by then put the real
    // state back and told the view.
    if (applyLaunchAtLogin(on))
        AnalyticsManager::trackSettingsChanged(QStringLiteral("launch_at_login"), flagText(on));
}

bool GeneralSettingsModel::applyLaunchAtLogin(bool on)
{
    const std::optional<LaunchAtLoginFailure> error =
        on ? m_launchAtLoginService.enable() : m_launchAtLoginService.disable();
    // What the desktop will really do, whatever the call said.
    m_launchAtLogin = m_launchAtLoginService.isEnabled();
    // Success needs both no error and a state that matches the request. If enable() reports no
    // error but the service still says off, the cause becomes Other and the printed reason ends in
    // "false", the opposite of what was asked.
    const bool tookEffect = !error && m_launchAtLogin == on;
    if (tookEffect) {
        m_launchAtLoginFailure.reset();
    } else {
        m_launchAtLoginFailure = error ? error->cause : LaunchAtLoginFailure::Cause::Other;
        const QString reason =
            error ? Console::sanitized(error->detail) : QStringLiteral("the desktop still reports it ") + flagText(!on);
        m_console.printLine(QStringLiteral("Failed to ") + (on ? QStringLiteral("enable") : QStringLiteral("disable"))
                            + QStringLiteral(" launch at login: ") + reason);
    }
    // Emitted on failure too, so that a switch the user has already moved returns to the real
    // state.
    Q_EMIT valuesChanged();
    return tookEffect;
}

// ---------------------------------------------------------------- updates

bool GeneralSettingsModel::checkForUpdatesAtStartup() const
{
    return m_settings.get(settings::checkForUpdatesAtStartup);
}

void GeneralSettingsModel::setCheckForUpdatesAtStartup(bool on)
{
    m_settings.set(settings::checkForUpdatesAtStartup, on);
}

std::optional<UpdateCheckInterval> GeneralSettingsModel::updateCheckInterval() const
{
    // Empty when the stored text names no interval, which the view shows as no choice. A setting
    // with no stored value gives the default interval instead.
    return updateCheckIntervalFromRaw(storedIntervalText());
}

void GeneralSettingsModel::setUpdateCheckInterval(UpdateCheckInterval interval)
{
    // Choosing the shown item again stores nothing new.
    if (storedIntervalText() == toRawValue(interval))
        return;
    // Reached also when the stored text names no interval, since it equals no valid raw value; the
    // user's pick then replaces it.
    m_settings.set(settings::updateCheckInterval, interval);
}

void GeneralSettingsModel::setChecking(bool checking)
{
    if (checking == m_checking)
        return;
    m_checking = checking;
    Q_EMIT checkingChanged(checking);
}

bool GeneralSettingsModel::isBrewInstall()
{
    return m_updates.isBrewInstall();
}

void GeneralSettingsModel::checkForUpdates()
{
    // A second request is ignored until the running check has called setChecking(false).
    if (m_checking)
        return;
    setChecking(true);
    if (!m_updates.isBrewInstall()) {
        m_updates.checkForUpdatesWithUpdater();
        // On this route no result comes back to the model, so the busy state ends after a fixed
        // time and none of the result signals is emitted.
        m_clock.callLater(kUpdaterBusyTime, this, [this] { setChecking(false); });
        return;
    }
    // The answer may come after this showing of the tab has ended.
    QPointer<GeneralSettingsModel> self(this);
    // The callback holds a QPointer, which turns null when the model is destroyed, so a late
    // answer is dropped. The result is captured by value for the deferred call because the
    // reference may not outlast the callback. The pointer is tested again there, as the model may
    // go in between.
    m_updates.checkFeed([self](const FeedCheckResult &result) {
        if (!self)
            return;
        self->m_clock.callLater(0ms, self, [self, result] {
            if (self)
                self->finishBrewCheck(result);
        });
    });
}

void GeneralSettingsModel::finishBrewCheck(const FeedCheckResult &result)
{
    // Done before the result signals, so that a slot starting another check is not turned away as
    // busy.
    setChecking(false);
    switch (result.status) {
    case FeedCheckResult::Status::UpdateAvailable:
        // An update without a version number leaves nothing to name to the user, so it is treated
        // as no update.
        if (!result.feed.latestVersion.isEmpty()) {
            Q_EMIT updateFound(result.feed.latestVersion);
            return;
        }
        Q_EMIT noUpdateFound();
        return;
    case FeedCheckResult::Status::NoUpdate:
        Q_EMIT noUpdateFound();
        return;
    case FeedCheckResult::Status::Failed:
        Q_EMIT updateCheckFailed(result);
        return;
    }
}

// ---------------------------------------------------- reset and maintenance

void GeneralSettingsModel::resetAllSettings()
{
    m_browser.resetSettings();
    m_email.resetSettings();
    m_settings.reset(settings::showColoredMenuBarIcon);

    // Registered once: the switch's own handler does not register again.
    const bool wasOn = m_launchAtLogin;
    if (applyLaunchAtLogin(true) && !wasOn) {
        m_launchAtLoginReportPending = true;
        scheduleHandlers();
    }

    m_settings.reset(settings::appearanceMode);
    // Resetting the stored value does not change the look by itself in this class, so the default
    // is applied explicitly, as in chooseAppearance.
    m_appearance.apply(settings::appearanceMode.defaultValue);
    m_settings.reset(settings::checkForUpdatesAtStartup);
    m_settings.reset(settings::updateCheckInterval);

    // Only the first preferred language counts, cut to two letters: "de-DE" becomes "de". An empty
    // list gives "en", and a code that matches no supported language falls back to English below.
    const QString code =
        m_preferredLanguages.isEmpty() ? QStringLiteral("en") : m_preferredLanguages.constFirst().left(2);
    m_language.setCurrentLanguage(appLanguageFromCode(code).value_or(AppLanguage::English));

    m_console.printLine(QStringLiteral("✅ All settings reset to default"));
    // Reports the reset as a whole; the individual values that differ are reported by the
    // scheduled pass.
    AnalyticsManager::trackSettingsChanged(QStringLiteral("reset_all_settings"), flagText(true));
}

void GeneralSettingsModel::resetAllCounters()
{
    m_browser.resetCounters();
    m_email.resetCounters();
    m_console.printLine(QStringLiteral("✅ All counters reset"));
    AnalyticsManager::trackSettingsChanged(QStringLiteral("reset_counters"), flagText(true));
}

void GeneralSettingsModel::resetUpdateReminderSnooze()
{
    m_updates.resetAutoReminderSnooze();
    // Reported directly, as the snapshot holds nothing about the snooze.
    AnalyticsManager::trackSettingsChanged(QStringLiteral("reset_update_reminder_snooze"), flagText(true));
}

void GeneralSettingsModel::deleteAllLogs()
{
    m_log.clearAllLogs();
    // The user asked for the logs to go: the kept copies of an unreadable
    // one are logs too.
    m_log.removeUnreadableBackups();
    m_console.printLine(QStringLiteral("✅ All logs deleted"));
    AnalyticsManager::trackSettingsChanged(QStringLiteral("delete_logs"), flagText(true));
}

void GeneralSettingsModel::openDonationPage()
{
    // The page address and the opener are both optional, and nothing opens unless both are set.
    // The click is tracked either way.
    if (m_donationPage && m_openUrl)
        m_openUrl(*m_donationPage);
    AnalyticsManager::trackEvent(QStringLiteral("support_link_clicked"),
                                 {{QStringLiteral("source"), QStringLiteral("buy_me_coffee_button")}});
}

} // namespace kestrune
