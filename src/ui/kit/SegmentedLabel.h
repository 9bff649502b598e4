#pragma once

#include "ui/kit/Theme.h"

#include <QLabel>
#include <QList>
#include <QString>

namespace kestrune {

// One piece of a SegmentedLabel: a text shown as it is, in a theme colour.
struct LabelSegment
{
    QString text;
    ThemeColor color;
    bool operator==(const LabelSegment &) const = default;
};

// A line of text pieces, each in its own theme colour, that wraps as one
// text: where the pieces do not fit beside each other, the line breaks
// between words and every piece keeps its colour. The texts are never read
// as markup; the colours follow the palette.
class SegmentedLabel : public QLabel
{
    Q_OBJECT

public:
    explicit SegmentedLabel(QWidget *parent = nullptr);

    void setSegments(const QList<LabelSegment> &segments);
    QList<LabelSegment> segments() const { return m_segments; }
    // The colour a piece is drawn in now.
    QColor colorOf(qsizetype index) const;
    // The pieces' texts one after another, as assistive technology reads them.
    QString plainText() const;

protected:
    void changeEvent(QEvent *event) override;

private:
    void render();

    QList<LabelSegment> m_segments;
    bool m_rendering = false;
};

} // namespace kestrune
