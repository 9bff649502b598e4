/*
 * Draws a log entry as a card and tells the view how tall its item must be. Sizing, painting and
 * geometry queries all go through layOut, which wraps the texts and places the parts in a given
 * item rectangle, so what was measured is what gets drawn. Only the two fonts are kept between
 * calls; the texts are laid out anew for each request. The height also depends on the row's place
 * in the model, because the first and last rows carry the list's outer padding.
 */
#include "ui/settings/log/ChangeLogEntryDelegate.h"

#include "ui/kit/Icons.h"
#include "ui/settings/log/ChangeLogListModel.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <memory>

namespace kestrune {

namespace {

constexpr int kCardPadding = 12;
constexpr qreal kCornerRadius = 8;
constexpr int kSymbolSize = 20;
constexpr int kSymbolSpacing = 12;
constexpr int kLineSpacing = 4;
constexpr int kRowSpacing = 8;
constexpr qreal kFocusRingWidth = 2;

// Lines of the given width, broken between words, and inside a word only
// where it is wider than a line: a long name never widens the list.
qreal layOutLines(QTextLayout &layout, qreal width)
{
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal y = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width has to come first: it is what fills the line with text, and the line has no
        // height to add up until then.
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
    return y;
}

// The width of the text on one line, as the lines above measure it.
int oneLineWidth(const QString &text, const QFont &font, const QPaintDevice *device)
{
    // With wrapping off, the line just needs more room than the text; naturalTextWidth then counts
    // the part the text takes up, not the room it was given.
    constexpr qreal kUnbounded = 1.0e6;
    QTextLayout layout(text, font, device);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(kUnbounded);
    const qreal width = line.naturalTextWidth();
    layout.endLayout();
    // Rounded up, because a box even a fraction too narrow would wrap the text: a width of 61.2
    // gives 62, while at 61 the last word would move to a second line.
    return int(std::ceil(width));
}

// The text laid out in lines of the width, for the list's device, as it is
// both measured and drawn (on the screen, or in a grab of it).
std::unique_ptr<QTextLayout> laidOut(const QString &text, const QFont &font, int width, const QPaintDevice *device,
                                     int &height)
{
    auto layout = std::make_unique<QTextLayout>(text, font, device);
    height = int(std::ceil(layOutLines(*layout, width)));
    return layout;
}

ChangeLogType kindOf(const QModelIndex &index)
{
    return static_cast<ChangeLogType>(index.data(ChangeLogListModel::KindRole).toInt());
}

// Takes the metric from the widget's own style. Without a widget, or when the style answers with a
// negative value, the fallback stands in; a metric of 0 is a real answer and is kept.
int styleMetric(const QStyleOptionViewItem &option, QStyle::PixelMetric metric, int fallback)
{
    const QStyle *style = option.widget ? option.widget->style() : nullptr;
    const int value = style ? style->pixelMetric(metric, nullptr, option.widget) : -1;
    return value >= 0 ? value : fallback;
}

} // namespace

// The outcome of one layOut call. The unique_ptr members make it movable but not copyable.
struct ChangeLogEntryDelegate::Layout
{
    ChangeLogRowGeometry geometry;
    // The height of the whole item: the card plus the padding or spacing around it.
    int height = 0;
    // The texts as laid out in their places, ready to draw.
    std::unique_ptr<QTextLayout> message;
    std::unique_ptr<QTextLayout> relativeTime;
    std::unique_ptr<QTextLayout> dateTime;
};

ChangeLogEntryDelegate::ChangeLogEntryDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
    , m_messageFont(theme::font(TextStyle::Body))
    , m_captionFont(theme::font(TextStyle::Caption))
{
}

QString ChangeLogEntryDelegate::symbolName(ChangeLogType type)
{
    return type == ChangeLogType::Browser ? QStringLiteral("globe") : QStringLiteral("envelope");
}

ThemeColor ChangeLogEntryDelegate::symbolColor(ChangeLogType type)
{
    return type == ChangeLogType::Browser ? ThemeColor::Blue : ThemeColor::Green;
}

// Works from the left, top and width of item and ignores its height, which is a result here; that
// is why sizeHint can pass 0. The rectangles come out in the same coordinates as item.
ChangeLogEntryDelegate::Layout ChangeLogEntryDelegate::layOut(const QStyleOptionViewItem &option,
                                                              const QModelIndex &index, const QRect &item) const
{
    const QPaintDevice *device = option.widget;
    const int padding = styleMetric(option, QStyle::PM_LayoutLeftMargin, 9);
    const int spacing = styleMetric(option, QStyle::PM_LayoutHorizontalSpacing, 6);
    const int rows = index.model()->rowCount(index.parent());
    // The list's padding lies around all the cards, the row spacing between two.
    const int above = index.row() == 0 ? padding : kRowSpacing;
    // The gap between two cards belongs to the lower one, so it is not counted twice. A sole row
    // is both first and last and gets the padding on both sides.
    const int below = index.row() == rows - 1 ? padding : 0;

    Layout out;
    ChangeLogRowGeometry &g = out.geometry;
    const int cardWidth = std::max(0, item.width() - 2 * padding);
    const QRect content(item.left() + padding + kCardPadding, item.top() + above + kCardPadding,
                        std::max(0, cardWidth - 2 * kCardPadding), 0);
    g.symbol = QRect(content.topLeft(), QSize(kSymbolSize, kSymbolSize));

    const int textLeft = g.symbol.right() + 1 + kSymbolSpacing;
    const int textWidth = std::max(1, content.right() + 1 - textLeft);
    const QString relative = index.data(ChangeLogListModel::RelativeTimeRole).toString();
    // How long ago keeps its one line, unless that would leave the message
    // less than half the row.
    const int relativeWidth = std::min(oneLineWidth(relative, m_captionFont, device), textWidth / 2);
    // For example, an item at 0 and 400 wide, with padding 9 and spacing 6, has its texts from 53
    // to 379, which is 326; a relative time 90 wide leaves the message 326 - 6 - 90 = 230.
    const int messageWidth = std::max(1, textWidth - spacing - relativeWidth);
    int messageHeight = 0;
    out.message = laidOut(index.data(Qt::DisplayRole).toString(), m_messageFont, messageWidth, device, messageHeight);
    int relativeHeight = 0;
    out.relativeTime = laidOut(relative, m_captionFont, std::max(1, relativeWidth), device, relativeHeight);
    g.message = QRect(textLeft, content.top(), messageWidth, messageHeight);
    g.relativeTime = QRect(textLeft + textWidth - relativeWidth, content.top(), relativeWidth, relativeHeight);

    // The date goes below the taller of the two, as a relative time held to half the row can wrap
    // to more lines than the message.
    const int top = std::max(messageHeight, relativeHeight);
    int dateTimeHeight = 0;
    out.dateTime = laidOut(index.data(ChangeLogListModel::DateTimeRole).toString(), m_captionFont, textWidth, device,
                           dateTimeHeight);
    g.dateTime = QRect(textLeft, content.top() + top + kLineSpacing, textWidth, dateTimeHeight);

    // The symbol sets the least height. With a message 34 high and a date 15 high, the content is
    // 34 + 4 + 15 = 53 and the card 77; a row in the middle of the list is then 85 high.
    const int contentHeight = std::max(kSymbolSize, g.dateTime.bottom() + 1 - content.top());
    g.card = QRect(item.left() + padding, item.top() + above, cardWidth, contentHeight + 2 * kCardPadding);
    out.height = above + g.card.height() + below;
    return out;
}

ChangeLogRowGeometry ChangeLogEntryDelegate::geometry(const QStyleOptionViewItem &option,
                                                      const QModelIndex &index) const
{
    return layOut(option, index, option.rect).geometry;
}

QSize ChangeLogEntryDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // An item is as wide as the list shows: its texts wrap in that width.
    const auto *view = qobject_cast<const QAbstractItemView *>(option.widget);
    const int width = view ? view->viewport()->width() : option.rect.width();
    return {width, layOut(option, index, QRect(0, 0, width, 0)).height};
}

void ChangeLogEntryDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                   const QModelIndex &index) const
{
    // Measured and drawn from the one layout of the texts.
    const Layout layout = layOut(option, index, option.rect);
    const ChangeLogRowGeometry &g = layout.geometry;
    const QPalette &palette = option.palette;
    // The view uses this painter for its other items too, so the pen, brush and render hint must
    // not leak out.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    QPainterPath card;
    card.addRoundedRect(QRectF(g.card), kCornerRadius, kCornerRadius);
    painter->fillPath(card, theme::color(ThemeColor::ControlBackground, palette));

    if ((option.state & QStyle::State_HasFocus) && (option.state & QStyle::State_KeyboardFocusChange)) {
        // A pen is centred on its path, so the ring is drawn half its width further in: its outer
        // edge then meets the card's edge instead of spilling over it.
        const qreal inset = kFocusRingWidth / 2;
        painter->setPen(QPen(theme::color(ThemeColor::Accent, palette), kFocusRingWidth));
        painter->setBrush(Qt::NoBrush);
        painter->drawRoundedRect(QRectF(g.card).adjusted(inset, inset, -inset, -inset), kCornerRadius - inset,
                                 kCornerRadius - inset);
    }

    const ChangeLogType kind = kindOf(index);
    // The ratio of the device being painted on, so that the symbol is rendered at that device's
    // resolution.
    const qreal ratio = painter->device()->devicePixelRatioF();
    painter->drawPixmap(
        g.symbol, icons::pixmap(symbolName(kind), g.symbol.size(), theme::color(symbolColor(kind), palette), ratio));

    // A QTextLayout draws in the painter's current pen, so the colour is set before each text;
    // both times share the secondary one.
    painter->setPen(theme::color(ThemeColor::Primary, palette));
    layout.message->draw(painter, g.message.topLeft());
    painter->setPen(theme::color(ThemeColor::Secondary, palette));
    layout.relativeTime->draw(painter, g.relativeTime.topLeft());
    layout.dateTime->draw(painter, g.dateTime.topLeft());
    painter->restore();
}

} // namespace kestrune
