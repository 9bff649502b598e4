/*
 * Shows a moment as relative text and keeps it current through a chain of timeouts: each one
 * rewrites the text and sets the timer for the delay worked out from the clock's present time.
 * Hiding the label breaks the chain and showing it starts a new one.
 */
#include "ui/kit/RelativeTimeLabel.h"

#include "core/i18n/RelativeTime.h"
#include "platform/Clock.h"
#include "platform/Services.h"

namespace kestrune {

RelativeTimeLabel::RelativeTimeLabel(QWidget *parent, Clock *clock)
    : PlainLabel(parent)
    , m_clock(givenOrInstalledClock(clock, "RelativeTimeLabel"))
    , m_timer(m_clock.createTimer())
{
    connect(m_timer.get(), &Timer::timeout, this, [this] {
        updateText();
        schedule();
    });
}

RelativeTimeLabel::~RelativeTimeLabel() = default;

void RelativeTimeLabel::setDateTime(const std::optional<QDateTime> &when)
{
    m_when = when;
    updateText();
    // A hidden label only stores the moment and its text; showEvent() starts the timer later.
    if (isVisible())
        schedule();
}

void RelativeTimeLabel::setTextLocale(const QLocale &locale)
{
    m_locale = locale;
    updateText();
}

bool RelativeTimeLabel::isTicking() const
{
    return m_timer->isActive();
}

void RelativeTimeLabel::showEvent(QShowEvent *event)
{
    // Time went on while hidden.
    updateText();
    schedule();
    PlainLabel::showEvent(event);
}

void RelativeTimeLabel::hideEvent(QHideEvent *event)
{
    m_timer->stop();
    PlainLabel::hideEvent(event);
}

void RelativeTimeLabel::updateText()
{
    setText(m_when ? relativeTimeText(*m_when, m_clock.now(), m_locale) : QString());
}

void RelativeTimeLabel::schedule()
{
    // Without a moment the text is empty and nothing can change, so a timer left from an earlier
    // moment is stopped.
    if (!m_when) {
        m_timer->stop();
        return;
    }
    m_timer->start(relativeTimeRefreshDelay(*m_when, m_clock.now()), false);
}

} // namespace kestrune
