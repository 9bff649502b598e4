#pragma once

#include <QColor>
#include <QFont>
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

QFont font(TextStyle style);
QFont font(TextStyle style, QFont::Weight weight);
// A font given in the layout's design points, where 13 points are the
// desktop's normal text size.
QFont systemFont(qreal designPoints, QFont::Weight weight = QFont::Normal);

// The colour with its alpha multiplied, for tinted backgrounds.
QColor withOpacity(const QColor &color, qreal opacity);

// The palette a widget inherits (its parent's, or the application's for its
// class), not its own override: what a theme colour it sets on itself is
// resolved against, so that setting it never feeds back.
QPalette inheritedPalette(const QWidget *widget);

} // namespace theme

} // namespace kestrune
