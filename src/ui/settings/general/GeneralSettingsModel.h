#pragma once

#include "core/AppearanceMode.h"
#include "core/i18n/LanguageManager.h"
#include "core/updates/UpdateCheckInterval.h"
#include "core/updates/UpdateFeedClient.h"
#include "platform/LaunchAtLogin.h"
#include "ui/kit/UrlOpener.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <chrono>
#include <optional>

namespace kestrune {

class AppearanceManager;
class BrowserManager;
class Clock;
class Console;
class EmailClientManager;
class LogManager;
class SettingsStore;
class UpdateManager;

// The values behind the General tab and what happens when they change. The
// tab's widgets only show these values and forward the user's actions here.
//
// A value's change handler (its analytics report) runs after every change of
// the value, whoever made it (the user, a reset, another writer of the
// settings), on the next turn of the event loop, and never for the value the
// model started with or for a write that left it as it was. One model lives
// as long as one showing of the tab. Main thread only.
class GeneralSettingsModel : public QObject
{
    Q_OBJECT

public:
    struct Dependencies
    {
        SettingsStore &settings;
        Console &console;
        Clock &clock;
        LanguageManager &language;
        BrowserManager &browser;
        EmailClientManager &email;
        LogManager &log;
        UpdateManager &updates;
        LaunchAtLogin &launchAtLogin;
        AppearanceManager &appearance;
        // The system's preferred languages, most preferred first (BCP 47).
        QStringList preferredLanguages;
        // The maker's donation page, if the build gives one, and how pages
        // are opened.
        std::optional<QUrl> donationPage;
        UrlOpener openUrl = desktopUrlOpener();
    };

    static constexpr std::chrono::milliseconds kUpdaterBusyTime{2000};

    explicit GeneralSettingsModel(const Dependencies &deps, QObject *parent = nullptr);
    ~GeneralSettingsModel() override;

    // The tab came on screen: reads launch at login (its starting value, no
    // change), puts the stored appearance into effect and reports the screen.
    void appeared();

    // --- Preferences
    AppearanceMode appearanceMode() const;
    // The user picked a mode: stored, put into effect, reported.
    void chooseAppearance(AppearanceMode mode);
    AppLanguage language() const;
    void chooseLanguage(AppLanguage language);
    bool coloredIcon() const;
    void setColoredIcon(bool on);
    // What the desktop reported when last asked.
    bool launchAtLogin() const { return m_launchAtLogin; }
    // Registers or unregisters at once; reported only when it took effect.
    void setLaunchAtLogin(bool on);
    // Why the last change of launch at login did not take effect; nothing
    // when it did (or none was made in this showing of the tab).
    std::optional<LaunchAtLoginFailure::Cause> launchAtLoginFailure() const { return m_launchAtLoginFailure; }

    // --- Updates
    bool checkForUpdatesAtStartup() const;
    void setCheckForUpdatesAtStartup(bool on);
    // Nothing when the stored text names no interval.
    std::optional<UpdateCheckInterval> updateCheckInterval() const;
    void setUpdateCheckInterval(UpdateCheckInterval interval);

    bool isCheckingForUpdates() const { return m_checking; }
    // This copy came from Homebrew (its update sheet shows the upgrade command).
    bool isBrewInstall();
    // How this tab opens pages, for the views it shows too.
    const UrlOpener &urlOpener() const { return m_openUrl; }
    // The manual check: a Homebrew copy checks the feed and answers through
    // the signals below; any other hands the check to the updater, which
    // shows its own result, and is busy for 2 s.
    void checkForUpdates();

    // --- Reset and maintenance, each with its report.
    void resetAllSettings();
    void resetAllCounters();
    void resetUpdateReminderSnooze();
    void deleteAllLogs();

    // --- Support
    bool hasDonationPage() const { return m_donationPage.has_value(); }
    // Opens the page in the desktop's browser; every click is reported.
    void openDonationPage();

Q_SIGNALS:
    // After any shown value changed; the views fill their controls anew.
    void valuesChanged();
    void checkingChanged(bool checking);
    // Answers of the Homebrew road's manual check.
    void updateFound(const QString &version);
    void noUpdateFound();
    void updateCheckFailed(const kestrune::FeedCheckResult &result);

private:
    struct Watched
    {
        bool coloredIcon = false;
        AppLanguage language = AppLanguage::English;
        QString updateCheckInterval;
        bool checkForUpdatesAtStartup = true;
    };
    Watched watched() const;
    QString storedIntervalText() const;
    void scheduleHandlers();
    void runHandlers();
    bool applyLaunchAtLogin(bool on);
    void setChecking(bool checking);
    void finishBrewCheck(const FeedCheckResult &result);

    SettingsStore &m_settings;
    Console &m_console;
    Clock &m_clock;
    LanguageManager &m_language;
    BrowserManager &m_browser;
    EmailClientManager &m_email;
    LogManager &m_log;
    UpdateManager &m_updates;
    LaunchAtLogin &m_launchAtLoginService;
    AppearanceManager &m_appearance;
    QStringList m_preferredLanguages;
    std::optional<QUrl> m_donationPage;
    UrlOpener m_openUrl;

    // The values the handlers last ran for (at first: the starting values).
    Watched m_handled;
    bool m_handlersPending = false;
    bool m_launchAtLogin = false;
    std::optional<LaunchAtLoginFailure::Cause> m_launchAtLoginFailure;
    // A reset turned launch at login on; its report follows with the others.
    bool m_launchAtLoginReportPending = false;
    bool m_checking = false;
};

} // namespace kestrune
