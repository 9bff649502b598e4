/*
 * Shows coloured text pieces as one rich-text label by turning the stored segments into HTML. New
 * segments, a resize and a palette or parent change lead to render(), because the markup depends
 * on both the text width and the resolved colours. heightForWidth() builds the markup for the
 * width it is asked about and measures it in a separate document, so a layout query leaves the
 * label's own text alone.
 */
#include "ui/kit/SegmentedLabel.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace kestrune {

SegmentedLabel::SegmentedLabel(QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::RichText);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setOpenExternalLinks(false);
    setWordWrap(true);
    setForegroundRole(QPalette::WindowText);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void SegmentedLabel::setSegments(const QList<LabelSegment> &segments)
{
    m_segments = segments;
    render();
}

// An index out of range yields a value-initialised segment, so the answer is then the Primary text
// colour.
QColor SegmentedLabel::colorOf(qsizetype index) const
{
    return theme::textColor(m_segments.value(index).color, theme::inheritedPalette(this));
}

QString SegmentedLabel::plainText() const
{
    QString text;
    for (const LabelSegment &segment : m_segments)
        text += segment.text;
    return text;
}

int SegmentedLabel::textWidthFor(int width) const
{
    const QMargins m = contentsMargins();
    return std::max(0, width - m.left() - m.right() - 2 * margin());
}

QString SegmentedLabel::htmlFor(int textWidth) const
{
    const QFontMetricsF metrics(font());
    // Spaces kept as they are (pre-wrap), so a piece's own spacing and its
    // no-break spaces hold.
    QString html = QStringLiteral("<span style=\"white-space:pre-wrap\">");
    for (qsizetype i = 0; i < m_segments.size(); ++i) {
        QString text = m_segments[i].text;
        const QString word = text.trimmed();
        // A piece that fits on a whole line moves down in one go; a wider one keeps its normal
        // spaces and can wrap inside. For " a b " the word is "a b" at index 1, and only the space
        // between the letters is replaced.
        if (!word.isEmpty() && metrics.horizontalAdvance(word) <= textWidth) {
            // Only the inner spaces: the piece may still end a line.
            const qsizetype start = text.indexOf(word);
            QString glued = word;
            glued.replace(QLatin1Char(' '), QChar(0x00A0));
            text.replace(start, word.size(), glued);
        }
        // Escaped only after measuring, which needs the real characters. HexArgb carries the alpha
        // of dimmed colours into the markup.
        html += QStringLiteral("<span style=\"color:") + colorOf(i).name(QColor::HexArgb) + QStringLiteral("\">")
                + text.toHtmlEscaped() + QStringLiteral("</span>");
    }
    html += QStringLiteral("</span>");
    return html;
}

int SegmentedLabel::heightForWidth(int width) const
{
    QTextDocument document;
    document.setDefaultFont(font());
    document.setDocumentMargin(0);
    const int textWidth = textWidthFor(width);
    document.setHtml(htmlFor(textWidth));
    document.setTextWidth(textWidth);
    const QMargins m = contentsMargins();
    // Rounded up so that a fractional height does not cut the last line.
    return int(std::ceil(document.size().height())) + m.top() + m.bottom() + 2 * margin();
}

void SegmentedLabel::render()
{
    // Stops a nested call, should setting the text bring on an event that renders again.
    if (m_rendering)
        return;
    m_rendering = true;
    const QString html = htmlFor(textWidthFor(width()));
    if (html != text())
        setText(html);
    setAccessibleName(plainText());
    m_rendering = false;
}

void SegmentedLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    render();
}

void SegmentedLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ParentChange)
        render();
}

} // namespace kestrune
