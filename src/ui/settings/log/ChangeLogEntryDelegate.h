#pragma once

#include "core/handlers/ChangeLog.h"
#include "ui/kit/Theme.h"

#include <QFont>
#include <QRect>
#include <QStyledItemDelegate>

namespace kestrune {

// Where the parts of one entry go inside its item.
struct ChangeLogRowGeometry
{
    QRect card; // the rounded background
    QRect symbol;
    QRect message;
    QRect relativeTime;
    QRect dateTime;
};

// Paints one entry of the Log tab's list, as a card with rounded corners:
// its kind's symbol, the message (wrapped at word boundaries, and inside a
// word only where the word is wider than the line), how long ago it was on
// the right, and the date and time below. Asked the item's size, it gives
// the width of the list's viewport and the height the texts need in it.
// The focus ring shows on the current entry when the view marks its focus
// as a keyboard one (State_KeyboardFocusChange).
class ChangeLogEntryDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit ChangeLogEntryDelegate(QObject *parent = nullptr);

    static QString symbolName(ChangeLogType type);
    static ThemeColor symbolColor(ChangeLogType type);

    // The parts of the entry at index when its item fills option.rect.
    ChangeLogRowGeometry geometry(const QStyleOptionViewItem &option, const QModelIndex &index) const;

    QFont messageFont() const { return m_messageFont; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    struct Layout;
    Layout layOut(const QStyleOptionViewItem &option, const QModelIndex &index, const QRect &item) const;

    QFont m_messageFont;
    QFont m_captionFont;
};

} // namespace kestrune
