#include "ui/kit/SegmentedLabel.h"

#include <QApplication>
#include <QEvent>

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

QColor SegmentedLabel::colorOf(qsizetype index) const
{
    const QPalette inherited = parentWidget() ? parentWidget()->palette() : QApplication::palette(this);
    return theme::color(m_segments.value(index).color, inherited);
}

QString SegmentedLabel::plainText() const
{
    QString text;
    for (const LabelSegment &segment : m_segments)
        text += segment.text;
    return text;
}

void SegmentedLabel::render()
{
    if (m_rendering)
        return;
    m_rendering = true;
    // Each piece escaped and in a span of its colour; spaces kept as they
    // are (pre-wrap), so a piece's own spacing and no-break spaces hold.
    QString html = QStringLiteral("<span style=\"white-space:pre-wrap\">");
    for (qsizetype i = 0; i < m_segments.size(); ++i) {
        html += QStringLiteral("<span style=\"color:") + colorOf(i).name(QColor::HexRgb) + QStringLiteral("\">")
                + m_segments[i].text.toHtmlEscaped() + QStringLiteral("</span>");
    }
    html += QStringLiteral("</span>");
    setText(html);
    setAccessibleName(plainText());
    m_rendering = false;
}

void SegmentedLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ParentChange)
        render();
}

} // namespace kestrune
