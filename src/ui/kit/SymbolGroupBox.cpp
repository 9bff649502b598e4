/*
 * Paints a rounded panel with a symbol and a title above a layout for the content. The title's
 * text is kept in its label alone, where title() and setTitle() find it. The symbol's size follows
 * the title's font, while the panel's colours are looked up at each paint.
 */
#include "ui/kit/SymbolGroupBox.h"

#include "ui/kit/KitAccessibility.h"
#include "ui/kit/PlainLabel.h"
#include "ui/kit/SymbolView.h"
#include "ui/kit/Theme.h"

#include <QAccessible>
#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace kestrune {

SymbolGroupBox::SymbolGroupBox(const QString &symbol, const QString &title, QWidget *parent)
    : QWidget(parent)
{
    installKitAccessibility();
    // With Maximum the box grows no taller than its content asks for, and spare height goes
    // elsewhere in the layout.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(kContentMargin, kContentMargin, kContentMargin, kContentMargin);
    outer->setSpacing(6);

    auto *header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    header->setSpacing(6);
    m_symbol = new SymbolView(symbol, ThemeColor::Primary, this);
    m_title = new PlainLabel(title, this);
    m_title->setTextStyle(TextStyle::Headline);
    m_title->setWordWrap(true);
    m_title->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    header->addWidget(m_symbol, 0, Qt::AlignTop);
    header->addWidget(m_title, 1);
    outer->addLayout(header);
    // Comes after the headline style is set, because the symbol is measured from the title's font.
    sizeSymbol();

    m_content = new QVBoxLayout;
    m_content->setContentsMargins(0, 0, 0, 0);
    m_content->setAlignment(Qt::AlignTop);
    outer->addLayout(m_content);
}

QString SymbolGroupBox::title() const
{
    return m_title->text();
}

void SymbolGroupBox::setTitle(const QString &title)
{
    // An unchanged title sends no notice to screen readers.
    if (title == m_title->text())
        return;
    m_title->setText(title);
    // The title serves as the accessible name where none is set on the box, so a screen reader has
    // to hear of the change.
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

QString SymbolGroupBox::symbol() const
{
    return m_symbol->symbol();
}

void SymbolGroupBox::sizeSymbol()
{
    // The symbol stands as tall as one line of the title.
    const int side = m_title->fontMetrics().height();
    m_symbol->setFixedSize(side, side);
}

void SymbolGroupBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(theme::color(ThemeColor::Separator, palette()), 1.0));
    p.setBrush(theme::color(ThemeColor::ControlBackground, palette()));
    // Moved in by half the pen's width: in a box 200 wide the line's centre runs from 0.5 to
    // 199.5, so the 1 px stroke is not cut off at the edge.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kCornerRadius, kCornerRadius);
}

void SymbolGroupBox::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        sizeSymbol();
    // The panel stores no colours, so a repaint is enough to pick up the new palette.
    if (event->type() == QEvent::PaletteChange)
        update();
}

} // namespace kestrune
