#pragma once

#include "ui/settings/SettingsTab.h"
#include "ui/tray/StatusIcon.h"

#include <QDateTime>
#include <QIcon>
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
class TrayHosts;

// Kestrune's presence on the desktop: the tray icon showing the overall
// status, the panel it opens on a click, and a context menu with the same
// lines and items for tray hosts that only offer a menu.
//
// The icon is made only once a tray is there, and nothing asks Qt about the
// tray before that: Qt decides at its first tray call, once per process,
// whether to speak StatusNotifier or XEmbed. Once the icon exists, Qt follows
// restarts of either kind of tray by itself, so the looking stops.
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

    // How often a missing tray is looked for again, for hosts that announce
    // nothing when they appear; only while no tray is found.
    static constexpr std::chrono::milliseconds kTrayPollInterval{2000};
    // With only an X11 tray, how long a StatusNotifier host may take to come
    // up before the icon docks over XEmbed, so that a desktop offering both
    // gets StatusNotifier.
    static constexpr std::chrono::milliseconds kStatusNotifierGrace{3000};
    // A click this soon after the panel closed is the click that closed it.
    static constexpr std::chrono::milliseconds kReopenGuard{300};

    TrayController(BrowserManager &browserManager, EmailClientManager &emailClientManager,
                   LanguageManager &languageManager, SettingsStore &settings, Console &console, Clock &clock,
                   TrayHosts &trayHosts, Actions actions, QObject *parent = nullptr);
    ~TrayController() override;

    // Shows the icon once a tray is there, at once when one already is.
    void start();

    // After a language change: the panel and the menu anew, in the new texts.
    void rebuild();

    // Opens the panel beside the icon, or closes it when it is open.
    void togglePanel();

    // The panel, built on its first use: most sessions never open it, and
    // building it is most of the start-up's work.
    MenuBarPanel &panel();
    QMenu &menu() const { return *m_menu; }
    // Null until a tray is there.
    QSystemTrayIcon *trayIcon() const { return m_trayIcon.get(); }
    StatusIconSpec iconSpec() const { return m_spec; }
    // The image the icon shows, also before the icon exists.
    QIcon iconImage() const { return m_iconImage; }
    bool isIconShown() const { return m_trayIcon != nullptr; }
    // Settings and Quit, with the keys the panel and the menu show; a
    // window that adds them answers those keys.
    QList<QAction *> shortcutActions() const { return {m_settingsAction, m_quitAction}; }

private:
    void refreshIcon();
    void refreshMenu();
    void lookForTray();
    void showIcon();
    void activated(QSystemTrayIcon::ActivationReason reason);
    void panelOpened();

    BrowserManager &m_browserManager;
    EmailClientManager &m_emailClientManager;
    LanguageManager &m_languageManager;
    SettingsStore &m_settings;
    Console &m_console;
    Clock &m_clock;
    TrayHosts &m_trayHosts;
    Actions m_actions;

    std::unique_ptr<QSystemTrayIcon> m_trayIcon;
    std::unique_ptr<MenuBarPanel> m_panel;
    std::unique_ptr<QMenu> m_menu;
    std::unique_ptr<Timer> m_trayPoll;
    std::unique_ptr<Timer> m_grace;
    StatusIconSpec m_spec;
    QIcon m_iconImage;
    bool m_graceOver = false;
    bool m_reportedMissing = false;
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
