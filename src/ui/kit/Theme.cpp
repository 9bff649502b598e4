/*
 * Resolves theme colours against a palette, shades them until they read as text, and scales fonts
 * from the application's font. For text, textColor() takes the plain colour from color(), gathers
 * the backgrounds it may sit on, tinted ones included, and has readableOn() move its lightness
 * until contrastRatio() is high enough on the worst of them. No result is cached: a colour or font
 * already handed out does not follow a later palette or font change, so callers ask again.
 */
#include "ui/kit/Theme.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace kestrune::theme {

namespace {

// The design's body size; every size in the layout is relative to it.
constexpr qreal kDesignBodyPoints = 13.0;

struct SignalColor
{
    QRgb light;
    QRgb dark;
};

// Blue doubles as the default, so a value other than the signal colours would come out blue;
// color() passes in just the four.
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

// pointSizeF() is not positive for a font set in pixels, hence the second try: 16 pixels count as
// 12 points. The last fallback keeps the scale in systemFont() above zero.
qreal bodyPoints()
{
    const QFont base = QApplication::font();
    if (base.pointSizeF() > 0)
        return base.pointSizeF();
    // A font set in pixels: assume the common 96 dpi.
    if (base.pixelSize() > 0)
        return base.pixelSize() * 72.0 / 96.0;
    return 10.0;
}

} // namespace

// Reads the Active group, so the answer does not depend on the palette's current group. Lightness
// runs from 0 to 255: 127 is dark, 128 is light.
bool isDark(const QPalette &palette)
{
    return palette.color(QPalette::Active, QPalette::Window).lightness() < 128;
}

// Accent names the Active group and so stays the same in an inactive window or a disabled widget.
// The neutral colours use the palette's current group and can change with it.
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
    return palette.color(QPalette::WindowText);
}

// Channels are made linear before they are weighted, as luminance is defined on linear light. The
// order of the arguments does not matter. White on black gives 1.05 / 0.05 = 21, and the 0.05 also
// prevents a division by zero.
qreal contrastRatio(const QColor &a, const QColor &b)
{
    const auto luminance = [](const QColor &c) {
        const auto channel = [](qreal v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        const QColor rgb = c.toRgb();
        return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) + 0.0722 * channel(rgb.blueF());
    };
    const qreal la = luminance(a);
    const qreal lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Returns the colour unchanged when it already reads on each background or when there are none,
// which also keeps the average below from dividing by zero.
QColor readableOn(const QColor &color, const QList<QColor> &backgrounds)
{
    const auto worst = [&backgrounds](const QColor &c) {
        qreal least = 21.0;
        for (const QColor &b : backgrounds)
            least = std::min(least, contrastRatio(c, b));
        return least;
    };
    if (backgrounds.isEmpty() || worst(color) >= kTextContrast)
        return color;
    qreal lightness = 0;
    for (const QColor &b : backgrounds)
        lightness += b.toHsl().lightnessF();
    // Away from the backgrounds: darker on light ones, brighter on dark ones.
    const bool onLight = lightness / backgrounds.size() >= 0.5;
    const QColor hsl = color.toHsl();
    // The hue is -1 for greys. It is raised to 0 below, which adds no tint because a grey's
    // saturation is 0.
    const qreal hue = hsl.hslHueF();
    const qreal saturation = hsl.hslSaturationF();
    QColor best = color;
    // Each step goes one hundredth of the way to black or white, and the first that passes wins,
    // so the colour moves no further than needed. From lightness 0.5, step 20 gives 0.4 on light
    // backgrounds and 0.6 on dark ones. If none passes, the result is the last step, black or
    // white with the original alpha.
    for (int step = 1; step <= 100; ++step) {
        const qreal l = onLight ? hsl.lightnessF() * (1.0 - step / 100.0)
                                : hsl.lightnessF() + (1.0 - hsl.lightnessF()) * step / 100.0;
        // Judged as it reaches the screen, in whole channel steps.
        best = QColor::fromRgba(QColor::fromHslF(std::max<qreal>(hue, 0.0), saturation, l, color.alphaF()).rgba());
        if (worst(best) >= kTextContrast)
            break;
    }
    return best;
}

QColor textColor(ThemeColor which, const QPalette &palette)
{
    // Labels sit on the window or on a list or group background; a base of
    // the other brightness (a palette made in part) is not where they sit.
    const QColor window = palette.color(QPalette::Active, QPalette::Window);
    const QColor base = palette.color(QPalette::Active, QPalette::Base);
    QList<QColor> plain{window};
    if ((window.lightness() < 128) == (base.lightness() < 128))
        plain.append(base);
    // A selected or hovered control is tinted with its own colour (up to
    // kHoverTint of it): the text reads on that too.
    const QColor asked = color(which, palette);
    // A copy, so that the loop can append while it walks the plain list. The tints use the asked
    // colour, not the shade finally chosen: light Red on white takes the green channel from 255 to
    // about 224.
    QList<QColor> backgrounds = plain;
    for (const QColor &b : plain)
        backgrounds.append(mix(b, asked, kHoverTint));
    return readableOn(asked, backgrounds);
}

// A tie goes to white. On the light Blue, white reaches a ratio of about 4.0 and black about 5.2,
// so the label is black.
QColor textOnFill(const QColor &fill)
{
    const QColor white(Qt::white);
    const QColor black(Qt::black);
    return contrastRatio(white, fill) >= contrastRatio(black, fill) ? white : black;
}

QColor color(ThemeColor which)
{
    return color(which, QApplication::palette());
}

// With a 10 point desktop font, 26 design points become 26 * 10 / 13 = 20. The floor of 6 points
// keeps small styles legible when the desktop font is tiny.
QFont systemFont(qreal designPoints, QFont::Weight weight)
{
    QFont f = QApplication::font();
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

// Replaces the style's own weight, including the bold of Headline.
QFont font(TextStyle style, QFont::Weight weight)
{
    QFont f = font(style);
    f.setWeight(weight);
    return f;
}

// Scales the alpha the colour already has: 0.5 at opacity 0.5 becomes 0.25.
QColor withOpacity(const QColor &color, qreal opacity)
{
    QColor c = color;
    c.setAlphaF(std::clamp<qreal>(c.alphaF() * opacity, 0.0, 1.0));
    return c;
}

// t is not clamped; 0 gives the first colour and 1 the second.
QColor mix(const QColor &from, const QColor &to, qreal t)
{
    const auto channel = [t](qreal a, qreal b) { return a + (b - a) * t; };
    return QColor::fromRgbF(channel(from.redF(), to.redF()), channel(from.greenF(), to.greenF()),
                            channel(from.blueF(), to.blueF()), channel(from.alphaF(), to.alphaF()));
}

// The widget must not be null. The result depends on the parent, so a widget that sets colours
// from it has to resolve them again after a parent change.
QPalette inheritedPalette(const QWidget *widget)
{
    return widget->parentWidget() ? widget->parentWidget()->palette() : QApplication::palette(widget);
}

} // namespace kestrune::theme
