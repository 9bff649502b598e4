#pragma once

#include "ui/settings/SettingsTab.h"
#include "ui/tray/StatusIcon.h"

#include <QDateTime>
#include <QObject>
#include <QSystemTrayIcon>

#include <functional>
#include <memory>

class QAction;
class QMenu;

namespace kestrune {

class BrowserManager;
class Clock;
class Console;
class EmailClientManager;
class LanguageManager;
class MenuBarPanel;
class SettingsStore;
class Timer;

// Kestrune's presence on the desktop: the tray icon showing the overall
// status, the panel it opens on a click, and a context menu with the same
// lines and items for tray hosts that only offer a menu.
class TrayController : public QObject
{
    Q_OBJECT

public:
    // What the items do; the owner wires them to the windows and the quit path.
    struct Actions
    {
        std::function<void(SettingsTab)> openSettingsTab;
        std::function<void()> openAbout;
        std::function<void()> quit;
    };

    // How often a missing tray is looked for again; only while none is found.
    static constexpr std::chrono::milliseconds kTrayPollInterval{2000};
    // A click this soon after the panel closed is the click that closed it.
    static constexpr std::chrono::milliseconds kReopenGuard{300};

    TrayController(BrowserManager &browserManager, EmailClientManager &emailClientManager,
                   LanguageManager &languageManager, SettingsStore &settings, Console &console, Clock &clock,
                   Actions actions, QObject *parent = nullptr);
    ~TrayController() override;

    // Replaces the check for a system tray (tests).
    void setTrayAvailability(std::function<bool()> available) { m_trayAvailable = std::move(available); }

    // Shows the icon, or waits for a tray to appear when there is none yet.
    void start();

    // After a language change: the panel and the menu anew, in the new texts.
    void rebuild();

    // Opens the panel beside the icon, or closes it when it is open.
    void togglePanel();

    MenuBarPanel &panel() const { return *m_panel; }
    QMenu &menu() const { return *m_menu; }
    QSystemTrayIcon &trayIcon() const { return *m_trayIcon; }
    StatusIconSpec iconSpec() const { return m_spec; }
    bool isIconShown() const { return m_iconShown; }

private:
    void refreshIcon();
    void refreshMenu();
    void pollTray();
    void showIcon();
    void activated(QSystemTrayIcon::ActivationReason reason);
    void panelOpened();

    BrowserManager &m_browserManager;
    EmailClientManager &m_emailClientManager;
    LanguageManager &m_languageManager;
    SettingsStore &m_settings;
    Console &m_console;
    Clock &m_clock;
    Actions m_actions;
    std::function<bool()> m_trayAvailable;

    std::unique_ptr<QSystemTrayIcon> m_trayIcon;
    std::unique_ptr<MenuBarPanel> m_panel;
    std::unique_ptr<QMenu> m_menu;
    std::unique_ptr<Timer> m_trayPoll;
    StatusIconSpec m_spec;
    bool m_iconShown = false;
    QDateTime m_panelClosedAt;

    struct RowActions
    {
        QAction *row = nullptr;
        QAction *status = nullptr;
        QAction *shouldBe = nullptr;
    };
    RowActions m_browserActions;
    RowActions m_emailActions;
    QAction *m_settingsAction = nullptr;
    QAction *m_feedbackAction = nullptr;
    QAction *m_aboutAction = nullptr;
    QAction *m_quitAction = nullptr;
};

// A text made safe for a menu entry: control characters dropped and "&"
// kept from turning into a mnemonic.
QString menuText(const QString &text);

} // namespace kestrune
