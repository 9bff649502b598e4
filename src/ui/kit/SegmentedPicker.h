#pragma once

#include <QAbstractButton>
#include <QList>
#include <QWidget>

class QButtonGroup;
class QHBoxLayout;

namespace kestrune {

// One segment of a SegmentedPicker: a radio button drawn as a part of the
// picker's joined face. The chosen one is filled with the accent colour.
class PickerSegment : public QAbstractButton
{
    Q_OBJECT

public:
    explicit PickerSegment(const QString &text, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The fill and text colours it paints with now.
    QColor fillColor() const;
    QColor textColor() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    bool m_focusVisible = false;
};

// A choice of one among a few, shown as a row of joined segments. Each
// segment is a radio button to assistive technology, with its text as name;
// its default action chooses it, as a click does. Tab reaches the chosen
// segment, the arrow keys move the choice (as in a group of radio buttons),
// Space or a click chooses. The title is the picker's accessible name and
// each segment's description, so a screen reader that lands on a segment
// says which choice it belongs to.
//
// activated() reports a change of the choice made by the user, whichever way
// it came (click, key, assistive technology); setCurrentIndex() reports
// nothing.
//
// The picker is as wide as setWidth() asks, or as wide as its segments'
// texts need together when that is more: the segments share the width
// equally unless a text needs more than its share. Where a layout has less
// room than asked, it may narrow down to what the texts need.
class SegmentedPicker : public QWidget
{
    Q_OBJECT

public:
    explicit SegmentedPicker(QWidget *parent = nullptr);

    void setTitle(const QString &title);
    QString title() const { return m_title; }

    // Appends a segment; the first one added starts chosen.
    QAbstractButton *addSegment(const QString &text);
    int count() const { return int(m_segments.size()); }
    QAbstractButton *segment(int index) const { return m_segments.value(index); }

    int currentIndex() const;
    void setCurrentIndex(int index);

    // The width it keeps unless its texts need more.
    void setWidth(int width);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void activated(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int neededWidth() const;
    void updateTabStop();

    QButtonGroup *m_group = nullptr;
    QHBoxLayout *m_row = nullptr;
    QList<QAbstractButton *> m_segments;
    QString m_title;
    int m_width = 0;
};

} // namespace kestrune
