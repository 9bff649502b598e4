#pragma once

#include "ui/kit/Theme.h"

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>

#include <variant>

namespace kestrune {

// A colour either fixed or taken from the current theme when drawn, so that
// a symbol follows a switch between light and dark.
using SymbolColor = std::variant<ThemeColor, QColor>;

// Monochrome symbols of our own (SVG in the resources), tinted when drawn.
// Names are the symbol names the interface uses ("checkmark.shield.fill",
// "gear", ...).
namespace icons {

// Every symbol shipped, sorted.
QStringList availableSymbols();
bool hasSymbol(const QString &name);

QColor resolve(const SymbolColor &color, const QPalette &palette);

// The symbol scaled to fit logicalSize (aspect kept, centred), every opaque
// pixel in color. Null for an unknown name.
QPixmap pixmap(const QString &name, const QSize &logicalSize, const QColor &color, qreal devicePixelRatio = 1.0);

// An icon for buttons and menus, drawn sharp at any size; disabled it is
// drawn faded. The colour is resolved against the application palette each
// time it is painted.
QIcon icon(const QString &name, const SymbolColor &color = ThemeColor::Primary);

} // namespace icons

} // namespace kestrune
