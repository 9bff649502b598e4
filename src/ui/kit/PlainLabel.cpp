#include "ui/kit/PlainLabel.h"

#include <QApplication>
#include <QEvent>

namespace kestrune {

PlainLabel::PlainLabel(QWidget *parent)
    : PlainLabel(QString(), parent)
{
}

PlainLabel::PlainLabel(const QString &text, QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setOpenExternalLinks(false);
    setText(text);
}

void PlainLabel::setTextStyle(TextStyle style)
{
    setFont(theme::font(style));
}

void PlainLabel::setTextStyle(TextStyle style, QFont::Weight weight)
{
    setFont(theme::font(style, weight));
}

void PlainLabel::setForeground(ThemeColor color)
{
    m_foreground = color;
    applyForeground();
}

void PlainLabel::setWrapsWhenNeeded(bool on)
{
    m_wrapsWhenNeeded = on;
    setWordWrap(on);
    updateGeometry();
}

QSize PlainLabel::sizeHint() const
{
    if (!m_wrapsWhenNeeded || text().isEmpty())
        return QLabel::sizeHint();
    const QMargins m = contentsMargins();
    const int extra = m.left() + m.right() + 2 * margin();
    const int line = fontMetrics().boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignLeft, text()).width() + extra;
    return {line, heightForWidth(line)};
}

void PlainLabel::applyForeground()
{
    if (!m_foreground || m_applying)
        return;
    m_applying = true;
    // Resolve against the palette the label inherits, not its own override.
    const QPalette inherited = parentWidget() ? parentWidget()->palette() : QApplication::palette(this);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, theme::color(*m_foreground, inherited));
    setPalette(p);
    m_applying = false;
}

void PlainLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ParentChange)
        applyForeground();
}

} // namespace kestrune
