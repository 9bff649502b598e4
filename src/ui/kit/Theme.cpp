/*
 * Turns colour roles and text styles into concrete colours and fonts, using a palette and the
 * application's font. Nothing is cached, so a caller that keeps a result has to ask again after a
 * palette or font change. Neutral roles read palette entries, some thinned by withOpacity(), while
 * signal roles pick a fixed value through isDark(). The text styles all end in systemFont(), which
 * scales design points to the desktop's text size.
 */
#include "ui/kit/Theme.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>

namespace kestrune::theme {

namespace {

// The design's body size; every size in the layout is relative to it.
constexpr qreal kDesignBodyPoints = 13.0;

struct SignalColor
{
    QRgb light;
    QRgb dark;
};

SignalColor signalColor(ThemeColor which)
{
    switch (which) {
    case ThemeColor::Green:
        return {qRgb(0x34, 0xC7, 0x59), qRgb(0x30, 0xD1, 0x58)};
    case ThemeColor::Orange:
        return {qRgb(0xFF, 0x95, 0x00), qRgb(0xFF, 0x9F, 0x0A)};
    case ThemeColor::Red:
        return {qRgb(0xFF, 0x3B, 0x30), qRgb(0xFF, 0x45, 0x3A)};
    case ThemeColor::Blue:
    default:
        return {qRgb(0x00, 0x7A, 0xFF), qRgb(0x0A, 0x84, 0xFF)};
    }
}

qreal bodyPoints()
{
    // QFont reports a point size of -1 when its size was set in pixels, which is why both units
    // are tried: 16 px gives 16 * 72 / 96 = 12 points.
    const QFont base = QApplication::font();
    if (base.pointSizeF() > 0)
        return base.pointSizeF();
    // A font set in pixels: assume the common 96 dpi.
    if (base.pixelSize() > 0)
        return base.pixelSize() * 72.0 / 96.0;
    return 10.0;
}

} // namespace

bool isDark(const QPalette &palette)
{
    // Lightness runs from 0 to 255, so 128 splits it in the middle. Naming the Active group keeps
    // the answer the same for a disabled widget or an inactive window.
    return palette.color(QPalette::Active, QPalette::Window).lightness() < 128;
}

QColor color(ThemeColor which, const QPalette &palette)
{
    switch (which) {
    case ThemeColor::Primary:
        return palette.color(QPalette::WindowText);
    case ThemeColor::Secondary: {
        // Placeholder text is the palette's own dimmed text; when a style
        // leaves it equal to normal text, dim by hand.
        const QColor placeholder = palette.color(QPalette::PlaceholderText);
        if (placeholder.isValid() && placeholder != palette.color(QPalette::WindowText))
            return placeholder;
        return withOpacity(palette.color(QPalette::WindowText), 0.55);
    }
    case ThemeColor::Accent:
        // Taken from the Active group so that the accent stays the same when the window loses
        // focus.
        return palette.color(QPalette::Active, QPalette::Highlight);
    case ThemeColor::ControlBackground:
        return palette.color(QPalette::Base);
    case ThemeColor::Separator:
        return withOpacity(palette.color(QPalette::WindowText), 0.15);
    case ThemeColor::Green:
    case ThemeColor::Orange:
    case ThemeColor::Red:
    case ThemeColor::Blue: {
        const SignalColor c = signalColor(which);
        return QColor::fromRgb(isDark(palette) ? c.dark : c.light);
    }
    }
    // Reached only by a value outside the enumerators, since every case above returns.
    return palette.color(QPalette::WindowText);
}

QColor color(ThemeColor which)
{
    return color(which, QApplication::palette());
}

QFont systemFont(qreal designPoints, QFont::Weight weight)
{
    QFont f = QApplication::font();
    // With a 10-point desktop font, 26 design points become 26 * 10 / 13 = 20. The floor matters
    // for small fonts: 10.5 design points at a 7-point body would be about 5.7 and are raised to
    // 6.
    f.setPointSizeF(std::max<qreal>(6.0, designPoints * bodyPoints() / kDesignBodyPoints));
    f.setWeight(weight);
    return f;
}

QFont font(TextStyle style)
{
    switch (style) {
    case TextStyle::Caption2:
        return systemFont(10.5);
    case TextStyle::Caption:
        return systemFont(11.0);
    case TextStyle::Footnote:
        return systemFont(11.0);
    case TextStyle::Subheadline:
        return systemFont(11.5);
    case TextStyle::Callout:
        return systemFont(12.0);
    case TextStyle::Body:
        return systemFont(13.0);
    case TextStyle::Headline:
        return systemFont(13.0, QFont::Bold);
    case TextStyle::Title3:
        return systemFont(15.0);
    case TextStyle::Title2:
        return systemFont(17.0);
    case TextStyle::Title:
        return systemFont(22.0);
    case TextStyle::LargeTitle:
        return systemFont(26.0);
    }
    return systemFont(13.0);
}

QFont font(TextStyle style, QFont::Weight weight)
{
    // The given weight replaces the style's own, so a Headline asked for in Normal is not bold.
    QFont f = font(style);
    f.setWeight(weight);
    return f;
}

QColor withOpacity(const QColor &color, qreal opacity)
{
    QColor c = color;
    c.setAlphaF(std::clamp<qreal>(c.alphaF() * opacity, 0.0, 1.0));
    return c;
}

QPalette inheritedPalette(const QWidget *widget)
{
    return widget->parentWidget() ? widget->parentWidget()->palette() : QApplication::palette(widget);
}

} // namespace kestrune::theme
