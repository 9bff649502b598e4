/*
 * Builds the settings window in two replaceable layers: buildRoot makes the sidebar and the frame
 * that holds it, and showContent fills the space beside it for the selected tab. Sidebar clicks,
 * the switch signal and the pending tab all go through setSelectedTab, which stores the raw text
 * and then calls showContent. Replaced widgets are hidden and taken out of their layout at once
 * but deleted later, because the call that replaces them may come from their own code.
 */
#include "ui/settings/SettingsWindow.h"

#include "core/CaseTable.h"
#include "core/i18n/LanguageManager.h"
#include "core/i18n/Localization.h"
#include "ui/kit/Divider.h"
#include "ui/kit/KitAccessibility.h"
#include "ui/kit/KitInput.h"
#include "ui/kit/LocalizedText.h"
#include "ui/kit/Theme.h"
#include "ui/kit/WindowTitleUpdater.h"
#include "ui/settings/SettingsTabSwitcher.h"
#include "ui/settings/TabButton.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QPainter>
#include <QShortcut>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace kestrune {

namespace {

// How each tab's sidebar entry looks.
struct TabEntry
{
    SettingsTab value;
    QString titleKey;
    QString symbol;
};

// Searched by tab value; the order of the sidebar comes from allSettingsTabs. A sixth row compiles
// only once the array size is raised.
const std::array<TabEntry, 5> kTabEntries{{
    {SettingsTab::General, LK("tab_general"), QStringLiteral("gear")},
    {SettingsTab::Browser, LK("tab_browser"), QStringLiteral("globe")},
    {SettingsTab::Email, LK("tab_email"), QStringLiteral("envelope")},
    {SettingsTab::Log, LK("tab_log"), QStringLiteral("list.bullet.rectangle")},
    {SettingsTab::Feedback, LK("tab_feedback"), QStringLiteral("bubble.left.and.bubble.right")},
}};

} // namespace

SettingsWindow::SettingsWindow(LanguageManager &languageManager, SettingsTabSwitcher &tabSwitcher, Clock &clock,
                               QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_languageManager(languageManager)
    , m_tabSwitcher(tabSwitcher)
    , m_clock(clock)
{
    installKitAccessibility();
    installKitInput();
    setWindowTitle(m_languageManager.localizedString(LK("window_settings_title")));
    setFixedSize(kWidth, kHeight);

    m_outer = new QHBoxLayout(this);
    m_outer->setContentsMargins(0, 0, 0, 0);
    m_outer->setSpacing(0);
    // Needs m_outer. It ends in showContent, so content exists from here on; no factory is
    // installed yet, so General starts with its title alone.
    buildRoot();

    new WindowTitleUpdater(this, LK("window_settings_title"), m_languageManager, &m_clock);

    // The sender has already brought the window forward; only the tab changes.
    connect(&m_tabSwitcher, &SettingsTabSwitcher::switchSettingsTab, this,
            [this](SettingsTab tab) { setSelectedTab(toRawValue(tab)); });

    auto *closeShortcut = new QShortcut(QKeySequence::Close, this);
    connect(closeShortcut, &QShortcut::activated, this, &QWidget::close);
}

SettingsWindow::~SettingsWindow() = default;

QString SettingsWindow::titleKey(SettingsTab tab)
{
    return rowOf(kTabEntries, tab, kTabEntries.front()).titleKey;
}

QString SettingsWindow::symbolName(SettingsTab tab)
{
    return rowOf(kTabEntries, tab, kTabEntries.front()).symbol;
}

TabButton *SettingsWindow::tabButton(SettingsTab tab) const
{
    // buildRoot replaces the buttons, so a pointer returned here must not be kept across a
    // rebuildContent.
    const auto it = m_buttons.find(tab);
    return it == m_buttons.end() ? nullptr : it->second;
}

void SettingsWindow::setTabContentFactory(SettingsTab tab, ContentFactory factory)
{
    // Stored before the check because showContent reads it back through makeContent. Comparing
    // with contentTab also refreshes General when the selection names no tab.
    m_factories[tab] = std::move(factory);
    if (m_content && contentTab() == tab)
        showContent();
}

SettingsTab SettingsWindow::contentTab() const
{
    // "log" gives Log, while "Log" matches no raw value and gives General.
    return settingsTabFromRaw(m_selectedTab).value_or(SettingsTab::General);
}

void SettingsWindow::setSelectedTab(const QString &tag)
{
    // Choosing the shown tab again keeps its content and whatever state that holds. The raw texts
    // are compared, so going from "general" to an unknown tag does build General anew.
    if (tag == m_selectedTab && m_content)
        return;
    m_selectedTab = tag;
    showContent();
}

void SettingsWindow::buildRoot()
{
    if (m_root) {
        // Deleted on a later turn: the old content may be running code of
        // its own right now.
        m_root->hide();
        m_outer->removeWidget(m_root);
        m_root->deleteLater();
    }
    // These all point into the old root. With m_content null, showContent does not try to remove
    // the old content from the new m_rootLayout.
    m_buttons.clear();
    m_sidebar = nullptr;
    m_content = nullptr;

    m_root = new QWidget(this);
    m_rootLayout = new QHBoxLayout(m_root);
    m_rootLayout->setContentsMargins(0, 0, 0, 0);
    m_rootLayout->setSpacing(0);

    auto *sidebar = new TabSidebar(m_root);
    m_sidebar = sidebar;
    sidebar->setObjectName(QStringLiteral("sidebar"));
    auto *entries = new QVBoxLayout(sidebar);
    entries->setContentsMargins(0, 0, 0, 0);
    entries->setSpacing(0);
    // Starting at 150 makes that the least width. A widest title of 230 with a longest word of 120
    // gives max(min(230, 200), 120) = 200; a word of 215 gives 215.
    int oneLine = kSidebarWidth;
    int longestWord = 0;
    for (SettingsTab tab : allSettingsTabs()) {
        auto *button = new TabButton(m_languageManager, titleKey(tab), symbolName(tab), toRawValue(tab), sidebar);
        connect(button, &QAbstractButton::clicked, this, [this, button] { setSelectedTab(button->tag()); });
        entries->addWidget(button);
        sidebar->addEntry(button);
        m_buttons[tab] = button;
        oneLine = std::max(oneLine, button->sizeHint().width());
        longestWord = std::max(longestWord, button->minimumSizeHint().width());
    }
    entries->addStretch(1);
    // A title longer than its room (at a large desktop font, in a long
    // language) widens the sidebar up to a limit, then wraps; a single word
    // wider than that limit widens it further rather than being cut.
    sidebar->setFixedWidth(std::max(std::min(oneLine, kSidebarMaxWidth), longestWord));

    m_rootLayout->addWidget(sidebar);
    m_rootLayout->addWidget(new Divider(Qt::Vertical, m_root));
    m_outer->addWidget(m_root);
    showContent();
}

void SettingsWindow::showContent()
{
    // Compared with the raw selection, not with contentTab, so an unknown tag leaves every entry
    // unselected.
    for (const auto &[tab, button] : m_buttons)
        button->setSelected(button->tag() == m_selectedTab);
    // Has to follow the loop, since the sidebar picks its Tab stop from the buttons' selected
    // state.
    if (m_sidebar)
        m_sidebar->updateTabStops();

    if (m_content) {
        m_content->hide();
        m_rootLayout->removeWidget(m_content);
        m_content->deleteLater();
        m_content = nullptr;
    }
    m_content = makeContent(contentTab());
    m_content->setParent(m_root);
    m_rootLayout->addWidget(m_content, 1);
    // setParent leaves a widget hidden, so the content needs its own show when the window is
    // already visible.
    m_content->show();
}

QWidget *SettingsWindow::makeContent(SettingsTab tab)
{
    // An empty function and a factory that returns null both fall through to the title.
    if (const auto it = m_factories.find(tab); it != m_factories.end() && it->second) {
        if (QWidget *content = it->second())
            return content;
    }
    // Until the tab's own view exists: its title.
    auto *placeholder = new QWidget;
    auto *column = new QVBoxLayout(placeholder);
    column->setContentsMargins(20, 20, 20, 20);
    auto *title = new LocalizedText(titleKey(tab), placeholder, m_languageManager);
    title->setFont(theme::font(TextStyle::Title2, QFont::Bold));
    column->addWidget(title);
    column->addStretch(1);
    return placeholder;
}

void SettingsWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Restoring from the taskbar is the same view coming back, not a new one.
    if (!event->spontaneous())
        appeared();
}

void SettingsWindow::appeared()
{
    // Any value, also one that names no tab, becomes the selection as it is.
    if (const auto pending = m_tabSwitcher.pendingTab())
        setSelectedTab(*pending);
    // Runs from the event loop, once the current show event has been handled. With this as
    // context, the call is dropped if the window is destroyed first.
    QTimer::singleShot(0, this, [this] { WindowController::bringToFront(this); });
}

void SettingsWindow::rebuildContent()
{
    // Reset before buildRoot, whose showContent reads it. A visible window gets no new show event,
    // so appeared is called directly: with "log" pending, General is built first and then replaced
    // by Log. A hidden window reads the pending tab when it is next shown.
    m_selectedTab = QStringLiteral("general");
    buildRoot();
    if (isVisible())
        appeared();
}

} // namespace kestrune
