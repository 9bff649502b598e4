#include "ui/WindowController.h"

#include "core/i18n/LanguageManager.h"
#include "platform/Clock.h"
#include "ui/settings/SettingsTabSwitcher.h"

#include <QCursor>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>

#include <algorithm>

namespace kestrune {

namespace {

const char kIdentifierProperty[] = "kestruneWindowIdentifier";

void centreOnScreen(QWidget *window)
{
    QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // Before the first show the layout has not set the size yet.
    window->ensurePolished();
    if (window->layout())
        window->layout()->activate();
    const QSize size = window->size();
    const QRect area = screen->availableGeometry();
    window->move(area.center() - QPoint(size.width() / 2, size.height() / 2));
}

} // namespace

WindowController::WindowController(LanguageManager &languageManager, Clock &clock, SettingsTabSwitcher &tabSwitcher,
                                   QObject *parent)
    : QObject(parent)
    , m_languageManager(languageManager)
    , m_clock(clock)
    , m_tabSwitcher(tabSwitcher)
    , m_shownLanguage(languageManager.currentLanguage())
{
    // Each change schedules its own rebuild, by which time the language
    // manager has loaded the new table. Choosing the language already shown
    // rebuilds nothing: the windows would only lose their state.
    connect(&m_languageManager, &LanguageManager::currentLanguageChanged, this, [this](AppLanguage language) {
        if (language == m_shownLanguage)
            return;
        m_shownLanguage = language;
        m_clock.callLater(kRebuildDelay, this, [this] { rebuildWindows(); });
    });
}

WindowController::~WindowController()
{
    for (Entry &e : m_entries)
        delete e.window.data();
}

void WindowController::registerWindow(const QString &identifier, Factory factory)
{
    if (Entry *existing = entry(identifier)) {
        existing->factory = std::move(factory);
        return;
    }
    m_entries.push_back(Entry{identifier, std::move(factory), {}});
}

WindowController::Entry *WindowController::entry(const QString &identifier)
{
    for (Entry &e : m_entries) {
        if (e.identifier == identifier)
            return &e;
    }
    return nullptr;
}

const WindowController::Entry *WindowController::entry(const QString &identifier) const
{
    return const_cast<WindowController *>(this)->entry(identifier);
}

QWidget *WindowController::window(const QString &identifier) const
{
    const Entry *e = entry(identifier);
    return e ? e->window.data() : nullptr;
}

QWidget *WindowController::openWindow(const QString &identifier)
{
    Entry *e = entry(identifier);
    if (!e || !e->factory)
        return nullptr;
    if (!e->window) {
        QWidget *w = e->factory();
        if (!w)
            return nullptr;
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->setProperty(kIdentifierProperty, identifier);
        w->setObjectName(identifier);
        w->addActions(m_windowActions);
        e->window = w;
        m_openOrder.erase(std::remove_if(m_openOrder.begin(), m_openOrder.end(),
                                         [](const QPointer<QWidget> &p) { return p.isNull(); }),
                          m_openOrder.end());
        m_openOrder.emplace_back(w);
        centreOnScreen(w);
    }
    bringToFront(e->window);
    return e->window;
}

QWidget *WindowController::findSettingsWindow() const
{
    for (const QPointer<QWidget> &w : m_openOrder) {
        if (w && windowIdentifier(w).contains(kSettingsIdentifier))
            return w;
    }
    return nullptr;
}

void WindowController::openSettingsTab(SettingsTab tab)
{
    m_tabSwitcher.setPendingTab(tab);
    if (QWidget *w = findSettingsWindow()) {
        bringToFront(w);
        m_tabSwitcher.postSwitch(tab);
        return;
    }
    openWindow(kSettingsIdentifier);
}

QString WindowController::windowIdentifier(const QWidget *window)
{
    return window ? window->property(kIdentifierProperty).toString() : QString();
}

void WindowController::bringToFront(QWidget *window)
{
    if (!window)
        return;
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

void WindowController::rebuildWindows()
{
    // Copy first: a rebuild may open or close windows.
    const std::vector<QPointer<QWidget>> open = m_openOrder;
    for (const QPointer<QWidget> &w : open) {
        if (auto *rebuildable = dynamic_cast<RebuildableWindow *>(w.data()))
            rebuildable->rebuildContent();
    }
    Q_EMIT languageRefresh();
}

} // namespace kestrune
