#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

namespace kestrune {

// What the user chose in a change alert.
enum class AlertChoice {
    Primary,   // the first button (set the target back)
    Secondary, // the second button (keep the new default)
    Dismissed, // closed or Escape: counts as keeping
};

// The texts of one warning-style alert, all plain text.
struct AlertContent
{
    QString title;
    QString message;
    QString primaryButton;
    QString secondaryButton;
};

// Names one alert of a presenter; never 0.
using AlertId = quint64;

// Shows warning-style alerts without blocking the caller: the answer comes
// back through the callback on the main thread. An implementation never runs
// a nested event loop.
class AlertPresenter
{
public:
    virtual ~AlertPresenter() = default;
    virtual AlertId show(const AlertContent &content, std::function<void(AlertChoice)> onAnswer) = 0;
    // Puts new texts into an alert still waiting for its answer, so that it
    // asks about what is the case now; an alert already answered (or unknown)
    // is left alone. The callback stays the same.
    virtual void update(AlertId alert, const AlertContent &content) = 0;
};

} // namespace kestrune
