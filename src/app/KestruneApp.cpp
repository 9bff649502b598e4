#include "app/KestruneApp.h"

#include "app/AppDelegate.h"
#include "app/BusWarmUp.h"
#include "app/SingleInstance.h"
#include "app/TerminationSignals.h"
#include "core/MakerLinks.h"
#include "core/Settings.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/feedback/FeedbackSender.h"
#include "core/handlers/BrowserManager.h"
#include "core/handlers/ChangeLog.h"
#include "core/handlers/EmailClientManager.h"
#include "core/i18n/LanguageManager.h"
#include "core/updates/UpdateManager.h"
#include "platform/Console.h"
#include "platform/Services.h"
#include "platform/SettingsStore.h"
#include "platform/linux/DBusSystemEvents.h"
#include "platform/linux/DesktopTrayHosts.h"
#include "platform/linux/GioHandlerRegistry.h"
#include "platform/linux/PortalColorScheme.h"
#include "platform/linux/XdgAutostart.h"
#include "ui/AboutWindow.h"
#include "ui/MessageBoxAlertPresenter.h"
#include "ui/WindowController.h"
#include "ui/kit/AppearanceManager.h"
#include "ui/kit/CacheRelease.h"
#include "ui/kit/QtTranslations.h"
#include "ui/kit/UrlOpener.h"
#include "ui/settings/SettingsTabSwitcher.h"
#include "ui/settings/SettingsWindow.h"
#include "ui/settings/feedback/FeedbackView.h"
#include "ui/settings/general/GeneralSettingsView.h"
#include "ui/settings/handler/HandlerTab.h"
#include "ui/settings/log/LogView.h"
#include "ui/tray/TrayController.h"
#include "ui/updates/UpdaterDialog.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTimer>

namespace kestrune {

KestruneApp::KestruneApp(LaunchOptions options, QObject *parent)
    : QObject(parent)
    , m_options(options)
    , m_settings(*services().settings)
    , m_console(*services().console)
    , m_clock(*services().clock)
{
}

// Out of line for the unique_ptrs of incomplete types; the members go in
// reverse order of declaration, views before the managers they show.
KestruneApp::~KestruneApp() = default;

bool KestruneApp::start()
{
    m_singleInstance = std::make_unique<SingleInstance>();
    if (!m_singleInstance->ensure(m_console))
        return false;

    // Logout sends SIGTERM: end through quit(), so that the termination work
    // runs and the lock is released.
    m_termination = std::make_unique<TerminationSignals>();
    connect(m_termination.get(), &TerminationSignals::received, this, [this](int signalNumber) {
        m_console.printLine(QStringLiteral("🛑 Received signal ") + QString::number(signalNumber)
                            + QStringLiteral(", quitting"));
    });

    // The buses connect meanwhile; the tray icon is the first to need one.
    BusWarmUp buses;

    AnalyticsManager::shared();
    // The updater the update manager hands user-initiated checks to; it is
    // made on first use only.
    installUpdaterDialog();
    UpdateManager::shared();
    LanguageManager &language = LanguageManager::shared();
    // Qt's own texts (the names of keys) in the same language.
    m_qtTranslations = std::make_unique<QtTranslations>(language);

    m_registry = std::make_unique<GioHandlerRegistry>(GioHandlerRegistry::kSettleTimeout, &m_console);
    buses.finish();
    // The tray host is asked now: its answer comes in while the managers
    // read the defaults, and the icon shows on the first turn of the loop.
    m_trayHosts = DesktopTrayHosts::createForDesktop();
    m_trayHosts->start();
    // Wake and unlock matter from the first timed check on: it listens
    // once the icon is up (see the end).
    m_systemEvents = DBusSystemEvents::createForDesktop(m_console, m_clock, nullptr, Listening::Later);
    // One presenter per manager, so that the two alerts never wait on each other.
    m_browserAlerts = std::make_unique<MessageBoxAlertPresenter>();
    m_emailAlerts = std::make_unique<MessageBoxAlertPresenter>();

    // The two managers share everything but their alerts.
    auto dependencies = [&](MessageBoxAlertPresenter &alerts) {
        return HandlerManagerDependencies{m_settings,           m_console,       m_clock,
                                          *m_registry,          *m_systemEvents, alerts,
                                          LogManager::shared(), language,        m_options.launchedAtLogin};
    };
    m_browserManager = std::make_unique<BrowserManager>(dependencies(*m_browserAlerts));
    m_emailClientManager = std::make_unique<EmailClientManager>(dependencies(*m_emailAlerts));

    m_delegate =
        std::make_unique<AppDelegate>(m_settings, m_console, m_clock, UpdateManager::shared(), *m_systemEvents);

    m_launchAtLogin = std::make_unique<XdgAutostart>(XdgAutostart::forThisProgram());
    // Nothing is drawn in the desktop's scheme before the icon is up, and
    // the portal's answer never came before it anyway.
    m_colorScheme = PortalColorScheme::createForDesktop(nullptr, Listening::Later);
    m_appearance = std::make_unique<AppearanceManager>(*m_colorScheme, m_clock);
    // The chosen appearance holds from the start, not only once the General
    // tab has been opened.
    m_appearance->apply(m_settings.get(settings::appearanceMode));

    m_tabSwitcher = std::make_unique<SettingsTabSwitcher>(m_clock);
    // Outside any view: a send goes on when its tab is left.
    m_feedbackSender = std::make_unique<FeedbackSender>(FeedbackSender::fromBuild());
    m_windows = std::make_unique<WindowController>(language, m_clock, *m_tabSwitcher);
    registerWindows();

    TrayController::Actions actions;
    actions.openSettingsTab = [this](SettingsTab tab) { m_windows->openSettingsTab(tab); };
    actions.openAbout = [this] { m_windows->openWindow(WindowController::kAboutIdentifier); };
    actions.quit = [] { QCoreApplication::quit(); };
    m_tray = std::make_unique<TrayController>(*m_browserManager, *m_emailClientManager, language, m_settings, m_console,
                                              m_clock, *m_trayHosts, std::move(actions));
    // The windows rebuild themselves 0.1 s after a language change; the
    // panel and the menu follow at the same moment.
    connect(m_windows.get(), &WindowController::languageRefresh, m_tray.get(), &TrayController::rebuild);
    // The keys the panel and the menu show work in every window.
    m_windows->setWindowActions(m_tray->shortcutActions());
    m_tray->start();

    m_delegate->applicationDidFinishLaunching();
    // The subscriptions, each a wait on the bus, come on the first turn of
    // the event loop, behind the tray host's answer that puts the icon up.
    QTimer::singleShot(0, this, [this] {
        m_systemEvents->listen();
        m_colorScheme->listen();
    });
    return true;
}

void KestruneApp::registerWindows()
{
    LanguageManager &language = LanguageManager::shared();
    // A window is deleted when closed; what it left in Qt's caches goes
    // once it is gone.
    auto releasedWhenGone = [this](QWidget *window) {
        connect(window, &QObject::destroyed, this, [this] { QTimer::singleShot(0, this, releaseUnusedCaches); });
        return window;
    };
    m_windows->registerWindow(
        WindowController::kSettingsIdentifier, [this, &language, releasedWhenGone]() -> QWidget * {
            auto *window = new SettingsWindow(language, *m_tabSwitcher, m_clock);
            releasedWhenGone(window);
            // Also what a tab value that names no tab shows.
            window->setTabContentFactory(SettingsTab::General, [this] { return makeGeneralTab(); });
            window->setTabContentFactory(SettingsTab::Browser, [this, &language] {
                return new HandlerTab(*m_browserManager, HandlerTabConfig::browser(), language, m_clock);
            });
            window->setTabContentFactory(SettingsTab::Email, [this, &language] {
                return new HandlerTab(*m_emailClientManager, HandlerTabConfig::email(), language, m_clock);
            });
            window->setTabContentFactory(SettingsTab::Log, [this, &language] {
                return new LogView(LogManager::shared(), language, m_console, m_clock);
            });
            window->setTabContentFactory(SettingsTab::Feedback,
                                         [this, &language] { return new FeedbackView(language, *m_feedbackSender); });
            return window;
        });
    m_windows->registerWindow(WindowController::kAboutIdentifier, [this, &language, releasedWhenGone]() -> QWidget * {
        return releasedWhenGone(
            new AboutWindow(language, m_clock, [this] { m_windows->openSettingsTab(SettingsTab::Feedback); }));
    });
}

QWidget *KestruneApp::makeGeneralTab()
{
    return new GeneralSettingsView(GeneralSettingsModel::Dependencies{
        m_settings, m_console, m_clock, LanguageManager::shared(), *m_browserManager, *m_emailClientManager,
        LogManager::shared(), UpdateManager::shared(), *m_launchAtLogin, *m_appearance, QLocale::system().uiLanguages(),
        makerLinks().donation, desktopUrlOpener()});
}

} // namespace kestrune
