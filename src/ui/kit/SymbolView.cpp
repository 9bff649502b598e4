/*
 * Paints one tinted symbol over the widget's area. The setters and palette or enabled changes only
 * request a repaint; the paint handler then resolves the colour afresh, so no resolved colour is
 * stored that could go stale.
 */
#include "ui/kit/SymbolView.h"

#include <QEvent>
#include <QPainter>

namespace kestrune {

SymbolView::SymbolView(const QString &symbol, SymbolColor color, QWidget *parent)
    : QWidget(parent)
    , m_symbol(symbol)
    , m_color(std::move(color))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void SymbolView::setSymbol(const QString &symbol)
{
    m_symbol = symbol;
    update();
}

void SymbolView::setSymbolColor(const SymbolColor &color)
{
    m_color = color;
    update();
}

QColor SymbolView::currentColor() const
{
    // The 0.4 multiplies the resolved colour's own alpha, so a disabled symbol in a colour of
    // alpha 0.5 is drawn at 0.2.
    QColor c = icons::resolve(m_color, palette());
    return isEnabled() ? c : theme::withOpacity(c, 0.4);
}

QSize SymbolView::sizeHint() const
{
    // A square as tall as a line of the widget's font; with the fixed size policy, layouts keep to
    // it unless the owner sets another size.
    const int side = fontMetrics().height();
    return {side, side};
}

void SymbolView::paintEvent(QPaintEvent *)
{
    const QPixmap pm = icons::pixmap(m_symbol, size(), currentColor(), devicePixelRatioF());
    if (pm.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, pm);
}

void SymbolView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::EnabledChange)
        update();
    QWidget::changeEvent(event);
}

} // namespace kestrune
