#pragma once

#include "app/LaunchOptions.h"

#include <QObject>

class QWidget;

#include <memory>

namespace kestrune {

class AppDelegate;
class AppearanceManager;
class BrowserManager;
class Clock;
class Console;
class DBusSystemEvents;
class DesktopTrayHosts;
class EmailClientManager;
class FeedbackSender;
class GioHandlerRegistry;
class LaunchAtLogin;
class MessageBoxAlertPresenter;
class PortalColorScheme;
class QtTranslations;
class SettingsStore;
class SettingsTabSwitcher;
class SingleInstance;
class TerminationSignals;
class TrayController;
class WindowController;

// The application object: owns everything that lives for the whole process
// and starts it in a fixed order. Main thread only; one per process.
class KestruneApp : public QObject
{
    Q_OBJECT

public:
    // Takes the installed services; they must be in place.
    explicit KestruneApp(LaunchOptions options, QObject *parent = nullptr);
    ~KestruneApp() override;

    // Start-up, in this order: the single-instance rule, the termination
    // signals, analytics, the update manager, the language manager, the
    // question to the tray host, the browser manager and the mail-client
    // manager, the delegate, the windows and the tray icon, then the
    // delegate's launch work.
    // False when another instance runs: the process should end with status 0,
    // and none of the later steps has run.
    bool start();

    BrowserManager &browserManager() const { return *m_browserManager; }
    EmailClientManager &emailClientManager() const { return *m_emailClientManager; }
    WindowController &windowController() const { return *m_windows; }
    TrayController &trayController() const { return *m_tray; }

private:
    void registerWindows();
    QWidget *makeGeneralTab();

    LaunchOptions m_options;
    SettingsStore &m_settings;
    Console &m_console;
    Clock &m_clock;

    // Declared in the order of creation; destroyed in reverse, so the views
    // go before the managers they show and the lock is released last.
    std::unique_ptr<SingleInstance> m_singleInstance;
    std::unique_ptr<TerminationSignals> m_termination;
    std::unique_ptr<QtTranslations> m_qtTranslations;
    std::unique_ptr<GioHandlerRegistry> m_registry;
    std::unique_ptr<DesktopTrayHosts> m_trayHosts;
    std::unique_ptr<DBusSystemEvents> m_systemEvents;
    std::unique_ptr<MessageBoxAlertPresenter> m_browserAlerts;
    std::unique_ptr<MessageBoxAlertPresenter> m_emailAlerts;
    std::unique_ptr<BrowserManager> m_browserManager;
    std::unique_ptr<EmailClientManager> m_emailClientManager;
    std::unique_ptr<AppDelegate> m_delegate;
    std::unique_ptr<LaunchAtLogin> m_launchAtLogin;
    std::unique_ptr<PortalColorScheme> m_colorScheme;
    std::unique_ptr<AppearanceManager> m_appearance;
    std::unique_ptr<SettingsTabSwitcher> m_tabSwitcher;
    std::unique_ptr<FeedbackSender> m_feedbackSender;
    std::unique_ptr<WindowController> m_windows;
    std::unique_ptr<TrayController> m_tray;
};

} // namespace kestrune
