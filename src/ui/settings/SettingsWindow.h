#pragma once

#include "ui/WindowController.h"
#include "ui/settings/SettingsTab.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <map>

class QHBoxLayout;

namespace kestrune {

class Clock;
class LanguageManager;
class SettingsTabSwitcher;
class TabButton;
class TabSidebar;

// The settings window: a fixed 700 x 550 window with a sidebar of the five
// tabs and the chosen tab's content beside it. Only the shown tab's content
// exists; switching away discards it and switching back builds it anew.
//
// The selection is kept as the raw text it was given: a pending tab that
// names no tab shows the General content with no entry highlighted.
class SettingsWindow : public QWidget, public RebuildableWindow
{
    Q_OBJECT

public:
    static constexpr int kWidth = 700;
    static constexpr int kHeight = 550;
    // The sidebar's width, unless a title needs more: then up to the
    // larger width (longer titles wrap), or as wide as one word needs.
    static constexpr int kSidebarWidth = 150;
    static constexpr int kSidebarMaxWidth = 200;

    using ContentFactory = std::function<QWidget *()>;

    SettingsWindow(LanguageManager &languageManager, SettingsTabSwitcher &tabSwitcher, Clock &clock,
                   QWidget *parent = nullptr);
    ~SettingsWindow() override;

    LanguageManager &languageManager() const { return m_languageManager; }

    // How a tab's content is built (a widget without parent; the window
    // takes it). Until one is installed the tab shows its title. A shown
    // tab is rebuilt at once with the new factory.
    void setTabContentFactory(SettingsTab tab, ContentFactory factory);

    QString selectedTab() const { return m_selectedTab; }
    // What a click on a sidebar entry does.
    void setSelectedTab(const QString &tag);
    // The tab whose content is shown (General for a selection that names
    // no tab).
    SettingsTab contentTab() const;
    QWidget *currentContent() const { return m_content; }
    TabButton *tabButton(SettingsTab tab) const;

    // After a language change: sidebar and content anew, back on General
    // (or the pending tab), and the window comes forward.
    void rebuildContent() override;

    // The sidebar entries' title keys and symbols, in order.
    static QString titleKey(SettingsTab tab);
    static QString symbolName(SettingsTab tab);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildRoot();
    void showContent();
    void appeared();
    QWidget *makeContent(SettingsTab tab);

    LanguageManager &m_languageManager;
    SettingsTabSwitcher &m_tabSwitcher;
    Clock &m_clock;

    std::map<SettingsTab, ContentFactory> m_factories;
    QString m_selectedTab = QStringLiteral("general");

    QHBoxLayout *m_outer = nullptr;
    QWidget *m_root = nullptr;
    QHBoxLayout *m_rootLayout = nullptr;
    QWidget *m_content = nullptr;
    std::map<SettingsTab, TabButton *> m_buttons;
    TabSidebar *m_sidebar = nullptr;
};

} // namespace kestrune
