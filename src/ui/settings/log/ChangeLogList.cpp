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
// A ticking time changes a few rows at once; a longer run of changed rows is
// laid out again without asking each.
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
    QListView::dataChanged(topLeft, bottomRight, roles);
    // A relative time of another length may wrap the message differently.
    if (!roles.isEmpty() && !roles.contains(ChangeLogListModel::RelativeTimeRole))
        return;
    if (bottomRight.row() - topLeft.row() >= kRowsMeasuredOnChange) {
        scheduleDelayedItemsLayout();
        return;
    }
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        const QModelIndex index = m_model.index(row);
        const QRect shown = visualRect(index);
        if (shown.isValid() && itemDelegate()->sizeHint(option, index).height() != shown.height()) {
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
