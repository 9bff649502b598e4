#pragma once

#include "ui/settings/log/ChangeLogEntryDelegate.h"

#include <QListView>

#include <optional>

namespace kestrune {

class ChangeLogListModel;

// The Log tab's list: one item per entry, painted by ChangeLogEntryDelegate
// and laid out only as far as it is needed, a batch at a time, so that a
// full log never holds the event loop. Assistive technology reads it as a
// list with an item per entry; Up and Down move between them. The current
// entry shows a focus ring while the keyboard brought or moved the focus.
// Its relative times follow the clock while it is shown.
class ChangeLogList : public QListView
{
    Q_OBJECT

public:
    explicit ChangeLogList(ChangeLogListModel &model, QWidget *parent = nullptr);

    // Whether the focus ring shows now.
    bool hasKeyboardFocus() const { return m_keyboardFocus && hasFocus(); }
    // Where the parts of the entry in this row are drawn now, in the
    // viewport's coordinates; nothing while it is not laid out.
    std::optional<ChangeLogRowGeometry> rowGeometry(int row) const;

protected:
    void initViewItemOption(QStyleOptionViewItem *option) const override;
    void dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                     const QList<int> &roles = QList<int>()) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void setKeyboardFocus(bool keyboard);

    ChangeLogListModel &m_model;
    bool m_keyboardFocus = false;
};

} // namespace kestrune
