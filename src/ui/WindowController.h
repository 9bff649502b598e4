#pragma once

#include "core/i18n/LanguageManager.h"
#include "ui/settings/SettingsTab.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <chrono>
#include <functional>
#include <vector>

class QAction;

namespace kestrune {

class Clock;
class SettingsTabSwitcher;

// A window whose contents are built from looked-up texts: after a language
// change it builds them again, with fresh view state.
class RebuildableWindow
{
public:
    virtual ~RebuildableWindow() = default;
    virtual void rebuildContent() = 0;
};

// The application's single windows, each known by an identifier ("settings",
// "about"): created on first open, brought to the front when opened again,
// and deleted when the user closes them, so that the next open starts
// afresh. 0.1 s after each change of the in-app language the open windows
// rebuild their contents; an assignment of the language already in use
// rebuilds nothing.
class WindowController : public QObject
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kRebuildDelay{100};
    static inline const QString kSettingsIdentifier = QStringLiteral("settings");
    static inline const QString kAboutIdentifier = QStringLiteral("about");

    using Factory = std::function<QWidget *()>;

    WindowController(LanguageManager &languageManager, Clock &clock, SettingsTabSwitcher &tabSwitcher,
                     QObject *parent = nullptr);
    ~WindowController() override;

    // Actions every window opened from now on answers the keys of (the
    // tray's Settings and Quit).
    void setWindowActions(QList<QAction *> actions) { m_windowActions = std::move(actions); }

    // The factory builds the window's top-level widget (no parent). A second
    // registration of an identifier replaces the factory.
    void registerWindow(const QString &identifier, Factory factory);

    // Shows the window, creating it when it is not open; an open one is
    // raised and activated. Null for an unknown identifier.
    QWidget *openWindow(const QString &identifier);
    // The open window of the identifier, or null.
    QWidget *window(const QString &identifier) const;
    // The first open window, in the order they were opened, whose identifier
    // contains "settings".
    QWidget *findSettingsWindow() const;

    // Shows the settings window on a tab, from anywhere: sets the pending
    // tab; an open settings window comes to the front and is told to switch,
    // otherwise the window is opened and starts on the pending tab.
    void openSettingsTab(SettingsTab tab);

    SettingsTabSwitcher &tabSwitcher() { return m_tabSwitcher; }

    static QString windowIdentifier(const QWidget *window);
    static void bringToFront(QWidget *window);

Q_SIGNALS:
    // 0.1 s after a language change, once the open windows are rebuilt;
    // other parts of the interface (tray menu, panel) can rebuild on it.
    void languageRefresh();

private:
    struct Entry
    {
        QString identifier;
        Factory factory;
        QPointer<QWidget> window;
    };
    Entry *entry(const QString &identifier);
    const Entry *entry(const QString &identifier) const;
    void rebuildWindows();

    LanguageManager &m_languageManager;
    Clock &m_clock;
    SettingsTabSwitcher &m_tabSwitcher;
    // The language of the last assignment, which the windows show.
    AppLanguage m_shownLanguage;
    std::vector<Entry> m_entries;
    QList<QAction *> m_windowActions;
    // Windows in the order they were opened.
    std::vector<QPointer<QWidget>> m_openOrder;
};

} // namespace kestrune
