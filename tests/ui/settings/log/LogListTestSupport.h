#pragma once

// Waiting for the Log tab's list and reading what it drew.

#include "ui/kit/Theme.h"
#include "ui/settings/log/ChangeLogList.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QImage>
#include <QRect>
#include <QRegion>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace kestrune::test {

// Turns the event loop until every entry of the list is laid out (the list
// does it a batch a turn); false if that did not happen in a few hundred.
inline bool layOut(ChangeLogList &list)
{
    for (int turn = 0; turn < 400; ++turn) {
        QCoreApplication::processEvents();
        const int rows = list.model()->rowCount();
        if (rows == 0 || list.visualRect(list.model()->index(rows - 1, 0)).isValid()) {
            QCoreApplication::processEvents();
            return true;
        }
    }
    return false;
}

// Whether some pixel of the image inside rect (in the widget's coordinates,
// the image at its device pixel ratio) is within, or beyond, the tolerance
// of the colour: the largest difference of a channel counts.
inline bool somePixel(const QImage &image, const QRect &rect, const QColor &colour, int tolerance, bool within)
{
    const qreal ratio = image.devicePixelRatio();
    const QRect area = QRect(QPoint(int(rect.left() * ratio), int(rect.top() * ratio)),
                             QPoint(int((rect.right() + 1) * ratio) - 1, int((rect.bottom() + 1) * ratio) - 1))
                       & image.rect();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const int distance = std::max({std::abs(c.red() - colour.red()), std::abs(c.green() - colour.green()),
                                           std::abs(c.blue() - colour.blue())});
            if ((distance <= tolerance) == within)
                return true;
        }
    }
    return false;
}

// Whether some pixel of the image inside rect is within tolerance of the
// colour on each channel.
inline bool hasColour(const QImage &image, const QRect &rect, const QColor &colour, int tolerance = 24)
{
    return somePixel(image, rect, colour, tolerance, true);
}

// Whether something is drawn inside rect on a plain background: a pixel
// further than tolerance from it on some channel.
inline bool hasInk(const QImage &image, const QRect &rect, const QColor &background, int tolerance = 40)
{
    return somePixel(image, rect, background, tolerance, false);
}

// Whether every entry in view is drawn whole: its card inside the list's
// viewport and the item's room, above the next item, its texts inside the
// card, and nothing of them drawn outside their places (a text too long for
// its line would be).
inline ::testing::AssertionResult drawsEntriesWhole(ChangeLogList &list)
{
    const QImage shot = list.viewport()->grab().toImage();
    const QColor card = theme::color(ThemeColor::ControlBackground, list.palette());
    const QRect viewport = list.viewport()->rect();
    int seen = 0;
    for (int row = 0; row < list.model()->rowCount(); ++row) {
        const auto g = list.rowGeometry(row);
        if (!g || !viewport.contains(g->card)) {
            if (g && g->card.intersects(viewport) && (g->card.left() < 0 || g->card.right() > viewport.right()))
                return ::testing::AssertionFailure() << "row " << row << " is wider than the list";
            continue;
        }
        ++seen;
        const QRect item = list.visualRect(list.model()->index(row, 0));
        if (!item.contains(g->card))
            return ::testing::AssertionFailure() << "row " << row << " is taller than the room it was given";
        if (row + 1 < list.model()->rowCount()
            && list.visualRect(list.model()->index(row + 1, 0)).top() <= item.bottom())
            return ::testing::AssertionFailure() << "row " << row + 1 << " lies over row " << row;
        QRegion rest(g->card.adjusted(8, 8, -8, -8));
        for (const QRect &part : {g->symbol, g->message, g->relativeTime, g->dateTime}) {
            if (!g->card.contains(part))
                return ::testing::AssertionFailure() << "row " << row << ": a part lies outside its card";
            rest -= part.adjusted(-1, -1, 1, 1);
        }
        for (const QRect &r : rest) {
            if (hasInk(shot, r, card))
                return ::testing::AssertionFailure()
                       << "row " << row << " draws outside its texts' places, at " << r.x() << "," << r.y();
        }
    }
    if (seen == 0 && list.model()->rowCount() > 0)
        return ::testing::AssertionFailure() << "no entry is in view";
    return ::testing::AssertionSuccess();
}

} // namespace kestrune::test
