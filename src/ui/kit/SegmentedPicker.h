#pragma once

#include <QList>
#include <QWidget>

class QAbstractButton;
class QButtonGroup;
class QHBoxLayout;

namespace kestrune {

// A choice of one among a few, shown as a row of joined toggle buttons. Each
// segment is a button of its own, read by screen readers as a toggle button
// with its text. Tab reaches the chosen segment, the arrow keys move the
// choice (as in a group of radio buttons), Space or a click chooses. The
// title is the picker's accessible name and each segment's description, so a
// screen reader that lands on a segment says which choice it belongs to.
// activated() reports a choice by the user only; setCurrentIndex() reports
// nothing.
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

Q_SIGNALS:
    void activated(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QButtonGroup *m_group = nullptr;
    QHBoxLayout *m_row = nullptr;
    QList<QAbstractButton *> m_segments;
    QString m_title;
};

} // namespace kestrune
