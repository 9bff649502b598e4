#pragma once

#include "core/handlers/ProtectionStatus.h"

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QString>

namespace kestrune {

class SettingsStore;

// The tray icon: the shield of the overall status, either plain or filled
// with the status colour.
//
// A tray icon is not recoloured by the panel it sits on, and the panel may be
// light or dark, so the plain variant is a light shield inside a dark
// outline: it stays visible on either.
struct StatusIconSpec
{
    QString symbol; // the symbol drawn
    bool colored = false;
    QColor color; // fill of the coloured variant; unused for the plain one

    bool operator==(const StatusIconSpec &) const = default;
};

namespace statusicon {

// The stored choice of the coloured variant (settings::showColoredMenuBarIcon).
bool coloredRequested(const SettingsStore &settings);

// Green, red or orange, as the interface draws them.
QColor statusColor(ProtectionStatus status);

// What to draw for a status. A symbol missing from the resources falls back
// to the bare shield.
StatusIconSpec specFor(ProtectionStatus status, bool colored);

// The icon at one size in device pixels, on a transparent ground.
QImage render(const StatusIconSpec &spec, int sizePx);

// Pixmaps at the sizes tray hosts ask for.
QIcon icon(const StatusIconSpec &spec);

// The colours of the plain variant.
QColor plainFill();
QColor plainOutline();

} // namespace statusicon

} // namespace kestrune
