/*
 * Lays out checkable buttons in a row and lets an exclusive button group keep one of them chosen.
 * A segment's index is both its place in the list and its id in the group, so the two must stay in
 * step. The mouse and the arrow keys both end in a button click, which the group reports and
 * activated() passes on.
 */
#include "ui/kit/SegmentedPicker.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>

namespace kestrune {

SegmentedPicker::SegmentedPicker(QWidget *parent)
    : QWidget(parent)
    , m_group(new QButtonGroup(this))
    , m_row(new QHBoxLayout(this))
{
    m_group->setExclusive(true);
    m_row->setContentsMargins(0, 0, 0, 0);
    m_row->setSpacing(0);
    connect(m_group, &QButtonGroup::idClicked, this, [this](int id) { Q_EMIT activated(id); });
}

QAbstractButton *SegmentedPicker::addSegment(const QString &text)
{
    auto *button = new QPushButton(text, this);
    button->setCheckable(true);
    // In a dialog an auto-default button would answer the Enter key.
    button->setAutoDefault(false);
    button->setAccessibleName(text);
    button->setAccessibleDescription(m_title);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Shared room never squeezes a segment below its text, and the text
    // keeps some air on each side: the style's button margins are thin.
    constexpr int kTextPadding = 8;
    // A size hint of 50 gives a minimum width of 66.
    button->setMinimumWidth(button->sizeHint().width() + 2 * kTextPadding);
    // Read before the button joins the list, so the first segment gets 0.
    const int index = count();
    m_group->addButton(button, index);
    m_row->addWidget(button, 1);
    m_segments.append(button);
    button->installEventFilter(this);
    // Checked without a click, so activated() is not emitted.
    if (index == 0)
        button->setChecked(true);
    return button;
}

void SegmentedPicker::setTitle(const QString &title)
{
    m_title = title;
    setAccessibleName(title);
    for (QAbstractButton *button : std::as_const(m_segments))
        button->setAccessibleDescription(title);
}

bool SegmentedPicker::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        const int step = key == Qt::Key_Left || key == Qt::Key_Up      ? -1
                         : key == Qt::Key_Right || key == Qt::Key_Down ? 1
                                                                       : 0;
        const int from = m_segments.indexOf(static_cast<QAbstractButton *>(watched));
        // Past either end segment() returns null and the choice stays where it is, without
        // wrapping round. The key is still consumed, or the button's own arrow-key handling would
        // run as well.
        if (step != 0 && from >= 0) {
            // As in a group of radio buttons: the arrow keys move the choice.
            if (QAbstractButton *next = segment(from + step)) {
                next->setFocus(Qt::TabFocusReason);
                next->click();
            }
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

int SegmentedPicker::currentIndex() const
{
    // The group answers -1 while nothing is checked, as in a picker without segments.
    return m_group->checkedId();
}

void SegmentedPicker::setCurrentIndex(int index)
{
    // An index out of range leaves the choice as it was.
    if (QAbstractButton *button = segment(index))
        button->setChecked(true);
}

} // namespace kestrune
