#include "ui/settings/log/ChangeLogList.h"

#include "ui/kit/ClickableRow.h"
#include "ui/settings/log/ChangeLogEntryDelegate.h"
#include "ui/settings/log/ChangeLogListModel.h"

#include <QFocusEvent>
#include <QScrollBar>

namespace kestrune {

namespace {

// Rows laid out in one turn of the event loop: a few milliseconds' work.
constexpr int kLayoutBatch = 50;
// A tick changes a few rows; a longer run of changed rows is laid out again
// without measuring each.
constexpr int kRowsMeasuredOnChange = 32;
constexpr int kScrollStep = 20;

} // namespace

ChangeLogList::ChangeLogList(ChangeLogListModel &model, QWidget *parent)
    : QListView(parent)
    , m_model(model)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Always there, so that the items' width (and their wrapping) does not
    // change when the list grows longer than the tab.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // A wheel notch moves as far as on the other settings pages (a scroll
    // area's step), not by most of an item.
    verticalScrollBar()->setSingleStep(kScrollStep);
    setLayoutMode(QListView::Batched);
    setBatchSize(kLayoutBatch);
    setResizeMode(QListView::Adjust);
    setUniformItemSizes(false);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFocusPolicy(Qt::StrongFocus);
    setSpacing(0);
    // The tab's background shows between the cards, as around them.
    viewport()->setBackgroundRole(QPalette::Window);
    setItemDelegate(new ChangeLogEntryDelegate(this));
    setModel(&m_model);
}

std::optional<ChangeLogRowGeometry> ChangeLogList::rowGeometry(int row) const
{
    const QModelIndex index = m_model.index(row);
    const QRect item = visualRect(index);
    if (!item.isValid())
        return std::nullopt;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = item;
    return static_cast<const ChangeLogEntryDelegate *>(itemDelegate())->geometry(option, index);
}

void ChangeLogList::initViewItemOption(QStyleOptionViewItem *option) const
{
    QListView::initViewItemOption(option);
    option->state.setFlag(QStyle::State_KeyboardFocusChange, m_keyboardFocus);
}

void ChangeLogList::dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles)
{
    // QListView lays all items out again on any change of data: on every
    // tick of a relative time, a thousand entries, a batch a turn, the rows
    // further down blank meanwhile. Only a change of an entry's height
    // needs that (a relative time of another length can wrap the message
    // differently); the view repaints the rest.
    QAbstractItemView::dataChanged(topLeft, bottomRight, roles);
    if (!roles.isEmpty() && !roles.contains(ChangeLogListModel::RelativeTimeRole))
        return;
    if (bottomRight.row() - topLeft.row() >= kRowsMeasuredOnChange || bottomRight.row() + 1 >= m_model.rowCount()) {
        scheduleDelayedItemsLayout();
        return;
    }
    // An item's rectangle has its new height where the layout placed it;
    // the next item is still where the old height put it.
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        const QRect here = visualRect(m_model.index(row));
        const QRect next = visualRect(m_model.index(row + 1));
        if (here.isValid() && (!next.isValid() || here.bottom() + 1 != next.top())) {
            scheduleDelayedItemsLayout();
            return;
        }
    }
}

void ChangeLogList::showEvent(QShowEvent *event)
{
    QListView::showEvent(event);
    m_model.setTicking(true);
}

void ChangeLogList::hideEvent(QHideEvent *event)
{
    m_model.setTicking(false);
    QListView::hideEvent(event);
}

void ChangeLogList::setKeyboardFocus(bool keyboard)
{
    if (keyboard == m_keyboardFocus)
        return;
    m_keyboardFocus = keyboard;
    if (currentIndex().isValid())
        update(currentIndex());
}

void ChangeLogList::focusInEvent(QFocusEvent *event)
{
    setKeyboardFocus(ClickableRow::isKeyboardReason(event->reason()));
    QListView::focusInEvent(event);
}

void ChangeLogList::focusOutEvent(QFocusEvent *event)
{
    setKeyboardFocus(false);
    QListView::focusOutEvent(event);
}

void ChangeLogList::keyPressEvent(QKeyEvent *event)
{
    setKeyboardFocus(true);
    QListView::keyPressEvent(event);
}

void ChangeLogList::mousePressEvent(QMouseEvent *event)
{
    setKeyboardFocus(false);
    QListView::mousePressEvent(event);
}

} // namespace kestrune
