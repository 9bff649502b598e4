/*
 * Switches the application between its start-up look and two fixed Fusion looks. A request from
 * apply() waits for a later event loop turn, then stores the mode, lets lookFor() turn it into a
 * look, and hands that to show(). Desktop scheme changes join the same path, but only in System
 * mode. show() is the one place that touches the application's style and palette, and it does
 * nothing when the look is already in effect.
 */
#include "ui/kit/AppearanceManager.h"

#include "platform/Clock.h"
#include "platform/ColorSchemePreference.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

using namespace std::chrono_literals;

namespace kestrune {

namespace {

struct Roles
{
    QRgb window, windowText, base, alternateBase, text, button, buttonText, highlight, highlightedText, link,
        placeholder, toolTipBase, toolTipText, light, midlight, mid, dark, shadow, disabledText;
};

// Colours set without a group apply to the active, inactive and disabled groups alike, so the
// disabled overrides have to come last.
QPalette paletteOf(const Roles &r)
{
    QPalette p;
    auto set = [&p](QPalette::ColorRole role, QRgb rgb) { p.setColor(role, QColor::fromRgb(rgb)); };
    set(QPalette::Window, r.window);
    set(QPalette::WindowText, r.windowText);
    set(QPalette::Base, r.base);
    set(QPalette::AlternateBase, r.alternateBase);
    set(QPalette::Text, r.text);
    set(QPalette::Button, r.button);
    set(QPalette::ButtonText, r.buttonText);
    set(QPalette::BrightText, qRgb(0xFF, 0x45, 0x3A));
    set(QPalette::Highlight, r.highlight);
    set(QPalette::HighlightedText, r.highlightedText);
    set(QPalette::Link, r.link);
    set(QPalette::LinkVisited, r.link);
    set(QPalette::PlaceholderText, r.placeholder);
    set(QPalette::ToolTipBase, r.toolTipBase);
    set(QPalette::ToolTipText, r.toolTipText);
    set(QPalette::Light, r.light);
    set(QPalette::Midlight, r.midlight);
    set(QPalette::Mid, r.mid);
    set(QPalette::Dark, r.dark);
    set(QPalette::Shadow, r.shadow);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, QColor::fromRgb(r.disabledText));
    // A selection in a disabled widget is drawn in the mid grey instead of the highlight colour.
    p.setColor(QPalette::Disabled, QPalette::Highlight, QColor::fromRgb(r.mid));
    return p;
}

} // namespace

QPalette AppearanceManager::lightPalette()
{
    return paletteOf(Roles{
        .window = qRgb(0xEC, 0xEC, 0xEC),
        .windowText = qRgb(0x1D, 0x1D, 0x1F),
        .base = qRgb(0xFF, 0xFF, 0xFF),
        .alternateBase = qRgb(0xF4, 0xF4, 0xF5),
        .text = qRgb(0x1D, 0x1D, 0x1F),
        .button = qRgb(0xF7, 0xF7, 0xF7),
        .buttonText = qRgb(0x1D, 0x1D, 0x1F),
        .highlight = qRgb(0x00, 0x7A, 0xFF),
        .highlightedText = qRgb(0xFF, 0xFF, 0xFF),
        .link = qRgb(0x00, 0x66, 0xCC),
        .placeholder = qRgb(0x6E, 0x6E, 0x73),
        .toolTipBase = qRgb(0xFF, 0xFF, 0xFF),
        .toolTipText = qRgb(0x1D, 0x1D, 0x1F),
        .light = qRgb(0xFF, 0xFF, 0xFF),
        .midlight = qRgb(0xF2, 0xF2, 0xF2),
        .mid = qRgb(0xB8, 0xB8, 0xBC),
        .dark = qRgb(0x9A, 0x9A, 0x9E),
        .shadow = qRgb(0x60, 0x60, 0x64),
        .disabledText = qRgb(0xA0, 0xA0, 0xA4),
    });
}

// The shading roles keep their order from brightest to darkest, Light through Midlight, Mid and
// Dark to Shadow, just as in the light palette; they are not mirrored for dark.
QPalette AppearanceManager::darkPalette()
{
    return paletteOf(Roles{
        .window = qRgb(0x24, 0x24, 0x26),
        .windowText = qRgb(0xEE, 0xEE, 0xF0),
        .base = qRgb(0x1C, 0x1C, 0x1E),
        .alternateBase = qRgb(0x2C, 0x2C, 0x2E),
        .text = qRgb(0xEE, 0xEE, 0xF0),
        .button = qRgb(0x3A, 0x3A, 0x3C),
        .buttonText = qRgb(0xEE, 0xEE, 0xF0),
        .highlight = qRgb(0x0A, 0x84, 0xFF),
        .highlightedText = qRgb(0xFF, 0xFF, 0xFF),
        .link = qRgb(0x4D, 0xA3, 0xFF),
        .placeholder = qRgb(0x98, 0x98, 0x9D),
        .toolTipBase = qRgb(0x2C, 0x2C, 0x2E),
        .toolTipText = qRgb(0xEE, 0xEE, 0xF0),
        .light = qRgb(0x4A, 0x4A, 0x4C),
        .midlight = qRgb(0x3F, 0x3F, 0x41),
        .mid = qRgb(0x30, 0x30, 0x32),
        .dark = qRgb(0x18, 0x18, 0x1A),
        .shadow = qRgb(0x00, 0x00, 0x00),
        .disabledText = qRgb(0x6C, 0x6C, 0x70),
    });
}

// The style and palette to return to are captured here, so this has to run before anything else
// replaces them. The style is kept by name because the application deletes the old style object
// when a new one is set.
AppearanceManager::AppearanceManager(ColorSchemePreference &desktop, Clock &clock, QObject *parent)
    : QObject(parent)
    , m_desktop(desktop)
    , m_clock(clock)
    , m_startUpStyle(QApplication::style()->name())
    , m_startUpPalette(QApplication::palette())
{
    // The mode starts as System, so desktop changes are followed even before the first apply().
    // The constructor itself does not change the look.
    connect(&m_desktop, &ColorSchemePreference::schemeChanged, this, [this] {
        if (m_mode == AppearanceMode::System)
            show(lookFor(m_mode));
    });
}

AppearanceManager::~AppearanceManager() = default;

void AppearanceManager::apply(AppearanceMode mode)
{
    // The mode is stored inside the callback, so mode() keeps answering with the previous one
    // until the change is really made.
    m_clock.callLater(0ms, this, [this, mode] {
        m_mode = mode;
        show(lookFor(mode));
    });
}

AppearanceManager::Look AppearanceManager::lookFor(AppearanceMode mode) const
{
    switch (mode) {
    case AppearanceMode::Light:
        return Look::Light;
    case AppearanceMode::Dark:
        return Look::Dark;
    case AppearanceMode::System:
        break;
    }
    // Any desktop answer other than PreferDark leads to the start-up look, never to our light
    // palette.
    return m_desktop.scheme() == ColorSchemePreference::Scheme::PreferDark ? Look::Dark : Look::StartUp;
}

void AppearanceManager::show(Look look)
{
    // Different modes can share a look: going from System on a dark desktop to Dark changes the
    // mode but causes no restyling and no signal.
    if (look == m_applied)
        return;
    // Recorded before the style and palette are set, so code that reacts to those changes and asks
    // isDark() gets the new answer.
    m_applied = look;
    const bool startUp = look == Look::StartUp;
    // A style the factory cannot make again keeps the one in place.
    if (QStyle *style = QStyleFactory::create(startUp ? m_startUpStyle : QStringLiteral("Fusion")))
        QApplication::setStyle(style);
    // The palette goes in after the style, so that these colours are the ones left in effect.
    QApplication::setPalette(startUp ? m_startUpPalette : look == Look::Dark ? darkPalette() : lightPalette());
    Q_EMIT appearanceChanged();
}

} // namespace kestrune
