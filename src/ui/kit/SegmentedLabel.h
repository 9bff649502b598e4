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
// between pieces, and inside a piece only when that piece alone is wider
// than the line. Every piece keeps its colour. The texts are never read as
// markup; the colours (with their transparency) follow the palette.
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

    int heightForWidth(int width) const override;

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The text for a line of the given width: the spaces of each piece
    // that fits on a line of its own do not break.
    QString htmlFor(int textWidth) const;
    int textWidthFor(int width) const;
    void render();

    QList<LabelSegment> m_segments;
    bool m_rendering = false;
};

} // namespace kestrune
