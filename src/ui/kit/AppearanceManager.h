#pragma once

#include "core/AppearanceMode.h"

#include <QObject>
#include <QPalette>
#include <QString>

namespace kestrune {

class Clock;
class ColorSchemePreference;

// Puts an appearance into effect for the whole application: every window,
// the tray panel and the alerts. Light and Dark are the Fusion style with our
// own palettes; System is the style and palette the application started
// with, or the dark one while the desktop prefers dark (followed live).
// Main thread only; build it once the application object exists.
class AppearanceManager : public QObject
{
    Q_OBJECT

public:
    AppearanceManager(ColorSchemePreference &desktop, Clock &clock, QObject *parent = nullptr);
    ~AppearanceManager() override;

    // Takes effect on a later turn of the event loop, so a caller in the
    // middle of painting or of a signal of its own is never re-entered.
    void apply(AppearanceMode mode);

    // The mode last put into effect.
    AppearanceMode mode() const { return m_mode; }
    // Whether the dark palette is in effect now.
    bool isDark() const { return m_applied == Look::Dark; }

    static QPalette lightPalette();
    static QPalette darkPalette();

Q_SIGNALS:
    // After the application's style and palette were changed.
    void appearanceChanged();

private:
    enum class Look { StartUp, Light, Dark };
    Look lookFor(AppearanceMode mode) const;
    void show(Look look);

    ColorSchemePreference &m_desktop;
    Clock &m_clock;
    QString m_startUpStyle;
    QPalette m_startUpPalette;
    AppearanceMode m_mode = AppearanceMode::System;
    Look m_applied = Look::StartUp;
};

} // namespace kestrune
