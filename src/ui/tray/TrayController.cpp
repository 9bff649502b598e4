/*
 * Puts a status icon in the system tray and keeps it, a context menu and a popup panel in step
 * with the browser and mail managers. The constructor builds the menu and the icon image without
 * touching a tray; start() then begins the search, lookForTray() decides when a host is good
 * enough, and showIcon() ends the search and creates the icon. Manager changes pass through
 * refreshIcon() and refreshMenu(), which overwrite what is there instead of rebuilding it. The
 * panel is made on demand by panel(), and it shares the callbacks in m_actions with the menu. The
 * time it last closed is kept so that togglePanel() can ignore the click that closed it.
 */
#include "ui/tray/TrayController.h"
#include "core/Settings.h"

#include "core/handlers/BrowserManager.h"
#include "core/handlers/EmailClientManager.h"
#include "core/handlers/ProtectionStatus.h"
#include "core/i18n/LanguageManager.h"
#include "core/i18n/Localization.h"
#include "platform/Clock.h"
#include "platform/Console.h"
#include "platform/SettingsStore.h"
#include "platform/TrayHosts.h"
#include "ui/kit/Icons.h"
#include "ui/tray/MenuBarPanel.h"

#include <QAction>
#include <QMenu>

namespace kestrune {

namespace {

// Joins the segments without adding spaces: key, empty key, key becomes text, separator, text.
QString statusLineText(const StatusRowLook &look, const LanguageManager &language)
{
    QString text;
    for (const StatusSegment &segment : look.segments)
        text += segment.key.isEmpty() ? panel::separator() : language.localizedString(segment.key);
    return text;
}

// The key is shown beside the entry, and a StatusNotifier host receives it as
// the item's shortcut rather than inside the label. The menu belongs to no
// window: the key works where the action is added to the panel and to
// Kestrune's windows (shortcutActions()).
void showKey(QAction *action, const QKeySequence &key)
{
    action->setShortcut(key);
    action->setShortcutVisibleInContextMenu(true);
}

} // namespace

// Apply it once per text: "A & B" becomes "A && B", which a menu draws with one "&", but a second
// pass would double it again.
QString menuText(const QString &text)
{
    QString out = Console::sanitized(text);
    out.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return out;
}

TrayController::TrayController(BrowserManager &browserManager, EmailClientManager &emailClientManager,
                               LanguageManager &languageManager, SettingsStore &settings, Console &console,
                               Clock &clock, TrayHosts &trayHosts, Actions actions, QObject *parent)
    : QObject(parent)
    , m_browserManager(browserManager)
    , m_emailClientManager(emailClientManager)
    , m_languageManager(languageManager)
    , m_settings(settings)
    , m_console(console)
    , m_clock(clock)
    , m_trayHosts(trayHosts)
    , m_actions(std::move(actions))
    , m_menu(std::make_unique<QMenu>())
    , m_trayPoll(clock.createTimer())
    , m_grace(clock.createTimer())
{
    m_menu->setObjectName(QStringLiteral("trayMenu"));

    // Makes a handler bound to one tab. It tests the callback when triggered, since calling an
    // empty std::function throws.
    auto openTab = [this](SettingsTab tab) {
        return [this, tab] {
            if (m_actions.openSettingsTab)
                m_actions.openSettingsTab(tab);
        };
    };
    // Fills one RowActions with three entries that refreshMenu() later writes to. The entries
    // start without text, and their handlers hold their own copy of the tab, so nothing refers to
    // these local lambdas after the constructor.
    auto addRow = [this, &openTab](RowActions &row, SettingsTab tab) {
        // The status lines are the menu's most important text: readable
        // entries that open the tab like the heading, not faint disabled
        // ones.
        row.row = m_menu->addAction(QString());
        row.status = m_menu->addAction(QString());
        row.shouldBe = m_menu->addAction(QString());
        for (QAction *line : {row.row, row.status, row.shouldBe})
            connect(line, &QAction::triggered, this, openTab(tab));
        m_menu->addSeparator();
    };
    addRow(m_browserActions, SettingsTab::Browser);
    addRow(m_emailActions, SettingsTab::Email);
    m_settingsAction = m_menu->addAction(QString());
    showKey(m_settingsAction, panel::settingsShortcut());
    connect(m_settingsAction, &QAction::triggered, this, openTab(SettingsTab::General));
    m_feedbackAction = m_menu->addAction(QString());
    connect(m_feedbackAction, &QAction::triggered, this, openTab(SettingsTab::Feedback));
    m_aboutAction = m_menu->addAction(QString());
    connect(m_aboutAction, &QAction::triggered, this, [this] {
        if (m_actions.openAbout)
            m_actions.openAbout();
    });
    m_menu->addSeparator();
    m_quitAction = m_menu->addAction(QString());
    showKey(m_quitAction, panel::quitShortcut());
    // By its key from the open panel, the panel goes as its item would make it.
    for (QAction *keyed : shortcutActions())
        connect(keyed, &QAction::triggered, this, [this] {
            // The panel is built late, so these actions can fire from the menu before there is
            // one.
            if (m_panel)
                m_panel->hide();
        });
    // Slots run in the order they were connected: for Quit the panel is hidden before this
    // callback runs, while for Settings the tab is opened first and the panel hidden after.
    connect(m_quitAction, &QAction::triggered, this, [this] {
        if (m_actions.quit)
            m_actions.quit();
    });
    // Texts only change in place, so a change while the menu is open (or
    // from one of its own items) never deletes an entry under the pointer.
    connect(m_menu.get(), &QMenu::aboutToShow, this, &TrayController::refreshMenu);
    // The icon combines both managers' states, so a change in either one refreshes everything.
    auto follow = [this] {
        refreshIcon();
        refreshMenu();
    };
    connect(&m_browserManager, &HandlerManager::changed, this, follow);
    connect(&m_emailClientManager, &HandlerManager::changed, this, follow);
    connect(&m_settings, &SettingsStore::changed, this, [this](const QString &key) {
        if (key == settings::showColoredMenuBarIcon.key)
            refreshIcon();
    });
    connect(&m_trayHosts, &TrayHosts::changed, this, &TrayController::lookForTray);
    connect(m_trayPoll.get(), &Timer::timeout, this, [this] {
        m_trayHosts.recheck();
        lookForTray();
    });
    // m_graceOver is not reset, so an X11 tray found after this point is used at once.
    connect(m_grace.get(), &Timer::timeout, this, [this] {
        m_graceOver = true;
        lookForTray();
    });

    // Fills the image and the texts now, because showIcon() uses m_iconImage as it stands.
    refreshIcon();
    refreshMenu();
}

TrayController::~TrayController()
{
    m_trayHosts.stop();
    // The icon refers to the menu; let it go first.
    if (m_trayIcon) {
        // Members are destroyed in reverse order of declaration, which would take m_menu before
        // m_trayIcon, so the icon is released by hand here.
        m_trayIcon->setContextMenu(nullptr);
        m_trayIcon.reset();
    }
}

void TrayController::start()
{
    if (m_trayIcon)
        return;
    m_trayHosts.start();
    // Started before the first look: that look may reach showIcon(), which stops the poll. The
    // other way round, the poll would run on with the icon already up.
    m_trayPoll->start(kTrayPollInterval, true);
    lookForTray();
}

// A StatusNotifier host wins at once; an X11 tray has to wait out the grace period. With an X11
// tray seen at 0 ms and a StatusNotifier host at 1200 ms, the icon appears at 1200 ms; with no
// such host, it appears when the grace timer fires at 3000 ms.
void TrayController::lookForTray()
{
    if (m_trayIcon)
        return;
    const TrayHosts::Presence statusNotifier = m_trayHosts.statusNotifierHost();
    if (statusNotifier == TrayHosts::Presence::Present) {
        showIcon();
        return;
    }
    if (m_trayHosts.hasXEmbedTray()) {
        // The isActive() test matters because polling comes back here every 2000 ms: restarting a
        // 3000 ms timer each time would keep it from ever running out.
        if (m_graceOver)
            showIcon();
        else if (!m_grace->isActive())
            m_grace->start(kStatusNotifierGrace, false);
        return;
    }
    // Not before the first answer: the host may be there.
    if (statusNotifier == TrayHosts::Presence::Unknown || m_reportedMissing)
        return;
    m_reportedMissing = true;
    m_console.printLine(
        QStringLiteral("⚠️ No system tray available yet; the Kestrune icon will appear when one starts"));
}

void TrayController::showIcon()
{
    m_trayPoll->stop();
    m_grace->stop();
    m_trayHosts.stop();

    m_trayIcon = std::make_unique<QSystemTrayIcon>();
    m_trayIcon->setToolTip(QStringLiteral("Kestrune"));
    // Set before show(), since Qt warns about a tray icon shown without an image.
    m_trayIcon->setIcon(m_iconImage);
    m_trayIcon->setContextMenu(m_menu.get());
    connect(m_trayIcon.get(), &QSystemTrayIcon::activated, this, &TrayController::activated);
    m_trayIcon->show();
    m_console.printLine(QStringLiteral("✅ Tray icon shown"));
}

MenuBarPanel &TrayController::panel()
{
    if (m_panel)
        return *m_panel;
    // Created without a parent, so m_panel is its sole owner. It is not replaced later, which
    // keeps the returned reference valid as long as the controller lives.
    m_panel = std::make_unique<MenuBarPanel>(m_browserManager, m_emailClientManager, m_languageManager);
    // The keys the panel shows work while it is open.
    m_panel->addActions(shortcutActions());
    connect(m_panel.get(), &MenuBarPanel::settingsTabRequested, this, [this](SettingsTab tab) {
        if (m_actions.openSettingsTab)
            m_actions.openSettingsTab(tab);
    });
    connect(m_panel.get(), &MenuBarPanel::aboutRequested, this, [this] {
        if (m_actions.openAbout)
            m_actions.openAbout();
    });
    connect(m_panel.get(), &MenuBarPanel::quitRequested, this, [this] {
        if (m_actions.quit)
            m_actions.quit();
    });
    connect(m_panel.get(), &MenuBarPanel::opened, this, &TrayController::panelOpened);
    connect(m_panel.get(), &MenuBarPanel::closed, this, [this] { m_panelClosedAt = m_clock.now(); });
    return *m_panel;
}

// The menu and icon change immediately, while the open panel follows on a later turn of the event
// loop.
void TrayController::rebuild()
{
    // A panel not built yet shows the new texts when it is.
    if (m_panel)
        m_panel->rebuild();
    refreshMenu();
    refreshIcon();
}

void TrayController::refreshIcon()
{
    const ProtectionStatus status = overallStatus(handlerStatus(m_browserManager), handlerStatus(m_emailClientManager));
    const StatusIconSpec spec = statusicon::specFor(status, statusicon::coloredRequested(m_settings));
    // The null test covers the first call, when m_spec is still the default and no image has been
    // drawn.
    if (spec == m_spec && !m_iconImage.isNull())
        return;
    m_spec = spec;
    m_iconImage = statusicon::icon(spec);
    if (m_trayIcon)
        m_trayIcon->setIcon(m_iconImage);
}

void TrayController::refreshMenu()
{
    auto fill = [this](RowActions &actions, const StatusRowValues &values) {
        const StatusRowLook look = statusRowLook(values.isProtected, values.isMismatch);
        actions.row->setIcon(icons::icon(look.symbol, look.color));
        actions.row->setText(menuText(rowHeading(values, m_languageManager)));
        actions.status->setText(menuText(statusLineText(look, m_languageManager)));
        const std::optional<QString> shouldBe = shouldBeLine(values, m_languageManager);
        actions.shouldBe->setText(menuText(shouldBe.value_or(QString())));
        // Without a target line the entry is hidden, not removed, so it can return on the next
        // refresh.
        actions.shouldBe->setVisible(shouldBe.has_value());
    };
    fill(m_browserActions, browserRowValues(m_browserManager, m_languageManager));
    fill(m_emailActions, emailRowValues(m_emailClientManager, m_languageManager));

    m_settingsAction->setText(menuText(m_languageManager.localizedString(LK("menu_settings"))));
    m_feedbackAction->setText(menuText(m_languageManager.localizedString(LK("feedback_title"))));
    m_aboutAction->setText(menuText(m_languageManager.localizedString(LK("menu_about"))));
    m_quitAction->setText(menuText(m_languageManager.localizedString(LK("menu_quit"))));
}

void TrayController::activated(QSystemTrayIcon::ActivationReason reason)
{
    // Other reasons are ignored; a context request is answered by the menu set on the icon.
    if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::MiddleClick)
        togglePanel();
}

void TrayController::togglePanel()
{
    if (m_panel && m_panel->isVisible()) {
        m_panel->hide();
        return;
    }
    // The press that closed the popup reaches the icon as well.
    if (m_panelClosedAt.isValid()) {
        // If the panel closed at 1000 ms, a click at 1120 ms is dropped and one at 1300 ms opens
        // it again. A negative difference, after the clock was set back, does not block opening.
        const qint64 since = m_panelClosedAt.msecsTo(m_clock.now());
        if (since >= 0 && since < kReopenGuard.count())
            return;
    }
    // Without an icon, or with a host that reports no geometry, the rectangle is empty and the
    // panel opens at the pointer.
    panel().popup(m_trayIcon ? m_trayIcon->geometry() : QRect());
}

void TrayController::panelOpened()
{
    // m_panel needs no test here: the signal that leads here comes from the panel itself.
    m_console.printLine(QStringLiteral("🛡️ Panel opened: ") + m_panel->summary());
}

} // namespace kestrune
