#include "ui/WindowController.h"

#include "core/i18n/LanguageManager.h"
#include "platform/Clock.h"
#include "ui/settings/SettingsTabSwitcher.h"

#include <QByteArray>
#include <QCursor>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <utility>
#include <vector>

namespace kestrune {

namespace {

const char kIdentifierProperty[] = "kestruneWindowIdentifier";

// Where the focus is in a window, as the steps from the window down to the
// focused widget: at each step the class and the place among the siblings
// of that class, less those hidden on purpose (the old contents, on their
// way out). A window built anew in the same shape (after a language
// change) has its equivalent at the same steps.
using FocusPath = std::vector<std::pair<QByteArray, int>>;

QList<QWidget *> shownChildren(QWidget *parent, const QByteArray &className)
{
    QList<QWidget *> out;
    for (QObject *child : parent->children()) {
        auto *w = qobject_cast<QWidget *>(child);
        const bool putAway = w && w->isHidden() && w->testAttribute(Qt::WA_WState_ExplicitShowHide);
        if (w && !w->isWindow() && !putAway && className == w->metaObject()->className())
            out.append(w);
    }
    return out;
}

FocusPath focusPath(QWidget *window)
{
    FocusPath path;
    QWidget *focused = window->focusWidget();
    if (!focused || !window->isAncestorOf(focused))
        return path;
    for (QWidget *w = focused; w && w != window; w = w->parentWidget()) {
        const QByteArray className = w->metaObject()->className();
        path.insert(path.begin(), {className, int(shownChildren(w->parentWidget(), className).indexOf(w))});
    }
    return path;
}

QWidget *resolve(QWidget *window, const FocusPath &path)
{
    QWidget *w = window;
    for (const auto &[className, index] : path) {
        const QList<QWidget *> candidates = shownChildren(w, className);
        if (index < 0 || index >= candidates.size())
            return nullptr;
        w = candidates.at(index);
    }
    return w == window ? nullptr : w;
}

// After a rebuild: the focus on the equivalent of the control that had it,
// or on the window's first Tab stop when it has none.
void restoreFocus(QWidget *window, const FocusPath &path, Qt::FocusReason reason)
{
    QWidget *target = resolve(window, path);
    if (!target || !target->isVisible() || !target->isEnabled() || target->focusPolicy() == Qt::NoFocus) {
        target = nullptr;
        for (QWidget *w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
            if (window->isAncestorOf(w) && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
                target = w;
                break;
            }
        }
    }
    if (target)
        target->setFocus(reason);
}

void centreOnScreen(QWidget *window)
{
    // Picks the screen under the mouse pointer; screenAt() gives null when the position lies on no
    // screen.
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
    // On a 1920 by 1040 area at the origin the centre is (959, 519), so a window of 450 by 390
    // moves to (734, 324).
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
        // Updated now and not after the delay, so a repeated notice of the same language in the
        // meantime schedules no second rebuild.
        m_shownLanguage = language;
        m_clock.callLater(kRebuildDelay, this, [this] { rebuildWindows(); });
    });
}

WindowController::~WindowController()
{
    // The windows have no parent to delete them. Pointers of closed windows are null, and deleting
    // null does nothing.
    for (Entry &e : m_entries)
        delete e.window.data();
}

void WindowController::registerWindow(const QString &identifier, Factory factory)
{
    if (Entry *existing = entry(identifier)) {
        // A window already open stays as it is; the new factory serves the next creation.
        existing->factory = std::move(factory);
        return;
    }
    m_entries.push_back(Entry{identifier, std::move(factory), {}});
}

// The result points into m_entries and holds only until registerWindow() adds another entry.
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
    // Set before openWindow(), because the factory runs inside that call and the new window starts
    // on the pending tab.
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
    // Clears only the minimized flag, so a maximized window comes back maximized.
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
        auto *rebuildable = dynamic_cast<RebuildableWindow *>(w.data());
        if (!rebuildable)
            continue;
        // The control that had the focus is replaced: its equivalent takes
        // it, so that the keyboard goes on where it was (the language
        // picker, say) and a focus ring shows if it showed before.
        const FocusPath path = focusPath(w);
        const bool keyboard = w->testAttribute(Qt::WA_KeyboardFocusChange);
        rebuildable->rebuildContent();
        if (path.empty())
            continue;
        // On a later turn: the new contents are shown on one.
        QTimer::singleShot(0, w, [window = w.data(), path, keyboard] {
            restoreFocus(window, path, keyboard ? Qt::TabFocusReason : Qt::OtherFocusReason);
        });
    }
    Q_EMIT languageRefresh();
}

} // namespace kestrune
