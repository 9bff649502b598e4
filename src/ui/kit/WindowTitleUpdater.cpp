#include "ui/kit/WindowTitleUpdater.h"

#include "platform/Clock.h"
#include "platform/Services.h"

#include <QEvent>

namespace kestrune {

namespace {

// Longer than the language manager's reload delay, so the title is looked up
// in the table of the language just chosen.
constexpr std::chrono::milliseconds kTitleDelay{100};

} // namespace

WindowTitleUpdater::WindowTitleUpdater(QWidget *widget, const QString &titleKey, LanguageManager &languageManager,
                                       Clock *clock)
    : QObject(widget)
    , m_widget(widget)
    , m_titleKey(titleKey)
    , m_languageManager(languageManager)
    , m_clock(givenOrInstalledClock(clock, "WindowTitleUpdater"))
{
    if (widget)
        widget->installEventFilter(this);
    connect(&m_languageManager, &LanguageManager::currentLanguageChanged, this, &WindowTitleUpdater::scheduleUpdate);
}

bool WindowTitleUpdater::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_widget && event->type() == QEvent::Show)
        scheduleUpdate();
    return QObject::eventFilter(watched, event);
}

void WindowTitleUpdater::scheduleUpdate()
{
    // Tied to this object, which dies with the widget: a widget gone before
    // the delay runs out titles nothing.
    m_clock.callLater(kTitleDelay, this, [this] { updateTitle(); });
}

void WindowTitleUpdater::updateTitle()
{
    if (!m_widget)
        return;
    // The window that holds the widget, not whichever window happens to be
    // active by now: that may be another of ours, such as the About window.
    m_widget->window()->setWindowTitle(m_languageManager.localizedString(m_titleKey));
}

WindowTitleUpdater *updateWindowTitle(QWidget *widget, const QString &titleKey)
{
    if (!widget)
        return nullptr;
    return new WindowTitleUpdater(widget, titleKey);
}

} // namespace kestrune
