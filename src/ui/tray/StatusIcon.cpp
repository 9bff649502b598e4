/*
 * Turns a protection status and the colour preference into a tray icon. specFor() settles what to
 * draw as a plain comparable value, render() paints that value at one pixel size, and icon()
 * gathers several renderings into one QIcon. Nothing is kept between calls, so a caller can
 * compare two specs to decide whether drawing again is worthwhile.
 */
#include "ui/tray/StatusIcon.h"
#include "core/Settings.h"

#include "platform/SettingsStore.h"
#include "ui/kit/Icons.h"
#include "ui/kit/Theme.h"

#include <QPainter>
#include <QPixmap>

#include <QtMath>

#include <algorithm>

namespace kestrune::statusicon {

namespace {

const QString kFallbackSymbol = QStringLiteral("shield");

} // namespace

bool coloredRequested(const SettingsStore &settings)
{
    return settings.get(settings::showColoredMenuBarIcon);
}

QColor statusColor(ProtectionStatus status)
{
    switch (status) {
    case ProtectionStatus::Protected:
        return theme::color(ThemeColor::Green);
    case ProtectionStatus::NotProtected:
        return theme::color(ThemeColor::Red);
    case ProtectionStatus::Mismatch:
        return theme::color(ThemeColor::Orange);
    }
    // Reached only by a value outside the enumerators, which is then shown like NotProtected.
    return theme::color(ThemeColor::Red);
}

QColor plainFill()
{
    return QColor(0xF2, 0xF2, 0xF2);
}

QColor plainOutline()
{
    return QColor(0x1C, 0x1C, 0x1C, 0xE0);
}

StatusIconSpec specFor(ProtectionStatus status, bool colored)
{
    StatusIconSpec spec;
    spec.symbol = statusSymbolName(status);
    if (!icons::hasSymbol(spec.symbol)) {
        // The bare shield carries no status colour: it says nothing either way.
        spec.symbol = kFallbackSymbol;
        // colored is still false here even if the caller asked for colour, so render() takes the
        // plain path.
        return spec;
    }
    spec.colored = colored;
    if (colored)
        spec.color = statusColor(status);
    return spec;
}

QImage render(const StatusIconSpec &spec, int sizePx)
{
    QImage image(sizePx, sizePx, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (sizePx <= 0)
        return image;

    QPainter painter(&image);
    if (spec.colored) {
        painter.drawPixmap(0, 0, icons::pixmap(spec.symbol, QSize(sizePx, sizePx), spec.color));
        return image;
    }

    // The outline is the shape stamped around itself; the fill goes on top.
    const int width = std::max(1, qRound(sizePx / 12.0));
    // The outline needs its width free on both sides: at 16 pixels the width is 1 and the glyph
    // 14, at 24 they are 2 and 20.
    const int glyph = sizePx - 2 * width;
    if (glyph <= 0)
        return image;
    const QPixmap outline = icons::pixmap(spec.symbol, QSize(glyph, glyph), plainOutline());
    // Slightly more than width squared, which rounds the stamp pattern: at width 2 the limit is 6,
    // so offset (2,1) with 5 is stamped and (2,2) with 8 is not.
    const int reach = width * width + width;
    for (int dx = -width; dx <= width; ++dx) {
        for (int dy = -width; dy <= width; ++dy) {
            if ((dx != 0 || dy != 0) && dx * dx + dy * dy <= reach)
                painter.drawPixmap(width + dx, width + dy, outline);
        }
    }
    painter.drawPixmap(width, width, icons::pixmap(spec.symbol, QSize(glyph, glyph), plainFill()));
    return image;
}

QIcon icon(const StatusIconSpec &spec)
{
    QIcon result;
    for (int size : {16, 22, 24, 32, 48, 64})
        result.addPixmap(QPixmap::fromImage(render(spec, size)));
    return result;
}

} // namespace kestrune::statusicon
