#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QPalette>

class QWidget;

namespace kestrune {

// Colours of the interface. Neutral ones come from the palette, so they
// follow the desktop's light or dark theme; the four signal colours have
// fixed light and dark values chosen by the palette's brightness.
enum class ThemeColor {
    Primary,           // normal text
    Secondary,         // captions, hints, shortcut texts
    Accent,            // selection and hover
    ControlBackground, // the settings sidebar, list backgrounds
    Separator,         // thin outlines and dividers
    Green,
    Orange,
    Red,
    Blue,
};

// Text styles, sized from the desktop's font so that the interface keeps the
// user's chosen size.
enum class TextStyle {
    Caption2,
    Caption,
    Footnote,
    Subheadline,
    Callout,
    Body,
    Headline,
    Title3,
    Title2,
    Title,
    LargeTitle,
};

namespace theme {

// True when the palette's window background is dark.
bool isDark(const QPalette &palette);

QColor color(ThemeColor which, const QPalette &palette);
// The same, against the application's current palette.
QColor color(ThemeColor which);

// The least contrast a text needs against what it is drawn on.
constexpr qreal kTextContrast = 4.5;

// The most of its own colour a control's background takes when it is
// selected or hovered (the action rows' hover fill).
constexpr qreal kHoverTint = 0.16;

// The contrast ratio of two colours (1 to 21), from their relative luminance;
// alpha is ignored.
qreal contrastRatio(const QColor &a, const QColor &b);

// The colour for text in that theme colour: the colour itself where it reads
// (kTextContrast) on the backgrounds labels sit on (window and base, also
// tinted lightly with the colour itself, as a selected or hovered control
// is), otherwise a deeper shade of its hue in a light palette and a brighter one
// in a dark palette that does.
QColor textColor(ThemeColor which, const QPalette &palette);
// The same shading for any colour, against the given backgrounds.
QColor readableOn(const QColor &color, const QList<QColor> &backgrounds);

// White or black, whichever reads better on a fill: a label on a filled
// control keeps the fill in its asked colour.
QColor textOnFill(const QColor &fill);

QFont font(TextStyle style);
QFont font(TextStyle style, QFont::Weight weight);
// A font given in the layout's design points, where 13 points are the
// desktop's normal text size.
QFont systemFont(qreal designPoints, QFont::Weight weight = QFont::Normal);

// The colour with its alpha multiplied, for tinted backgrounds.
QColor withOpacity(const QColor &color, qreal opacity);
// The colour t of the way from one colour to the other, channel by channel
// (alpha too).
QColor mix(const QColor &from, const QColor &to, qreal t);

// The palette a widget inherits (its parent's, or the application's for its
// class), not its own override: what a theme colour it sets on itself is
// resolved against, so that setting it never feeds back.
QPalette inheritedPalette(const QWidget *widget);

} // namespace theme

} // namespace kestrune
