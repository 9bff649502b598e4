#pragma once

#include "ui/kit/PlainLabel.h"

#include <QDateTime>
#include <QLocale>

#include <memory>
#include <optional>

namespace kestrune {

class Clock;
class Timer;

// Shows how long ago a moment was ("3 minutes ago") in the system locale and
// keeps it current while it is shown: one timer, set for the moment the text
// next changes, that runs only while the label is visible.
class RelativeTimeLabel : public PlainLabel
{
    Q_OBJECT

public:
    // clock: nullptr takes the installed services' clock.
    explicit RelativeTimeLabel(QWidget *parent = nullptr, Clock *clock = nullptr);
    ~RelativeTimeLabel() override;

    std::optional<QDateTime> dateTime() const { return m_when; }
    void setDateTime(const std::optional<QDateTime> &when);

    // The locale of the text; the system's unless a test says otherwise.
    QLocale textLocale() const { return m_locale; }
    void setTextLocale(const QLocale &locale);

    bool isTicking() const;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void updateText();
    void schedule();

    Clock &m_clock;
    std::unique_ptr<Timer> m_timer;
    std::optional<QDateTime> m_when;
    QLocale m_locale = QLocale::system();
};

} // namespace kestrune
