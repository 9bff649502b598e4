#include "ui/kit/PlainLabel.h"

#include <QEvent>

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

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
    // Inside a button a label would paint with the button-text role; ours
    // always paint with window text, the role their colour is set on.
    setForegroundRole(QPalette::WindowText);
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

void PlainLabel::setWrapOnlyWhenNarrow()
{
    m_oneLineHint = true;
    setWordWrap(true);
    QSizePolicy policy = sizePolicy();
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    updateGeometry();
}

void PlainLabel::setWrapInFreeWidth()
{
    setWordWrap(true);
    // A policy set by hand drops the height for width word wrap asked for.
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QSize PlainLabel::sizeHint() const
{
    if (!m_oneLineHint || !wordWrap())
        return QLabel::sizeHint();
    const QMargins margins = contentsMargins();
    const int extra = margins.left() + margins.right() + 2 * margin() + std::max(0, indent());
    // Rounded up from the text's exact width: given the rounded-down width,
    // the line would break.
    const QRectF line =
        QFontMetricsF(font()).boundingRect(QRectF(0, 0, QWIDGETSIZE_MAX, QWIDGETSIZE_MAX), Qt::AlignLeft, text());
    const int oneLine = int(std::ceil(line.width())) + extra;
    return {oneLine, heightForWidth(oneLine)};
}

void PlainLabel::applyForeground()
{
    if (!m_foreground || m_applying)
        return;
    m_applying = true;
    QPalette p = palette();
    p.setColor(QPalette::WindowText, theme::textColor(*m_foreground, theme::inheritedPalette(this)));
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
