/*
 * Cuts the current text to the room inside the box and uses that one result for drawing, for
 * isElided() and for the tool tip, so the three agree. The tool tip is worked out again when the
 * choice, placeholder, size, font or style changes.
 */
#include "ui/kit/ElidingComboBox.h"

#include <QEvent>
#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace kestrune {

ElidingComboBox::ElidingComboBox(QWidget *parent)
    : QComboBox(parent)
{
    connect(this, &QComboBox::currentIndexChanged, this, &ElidingComboBox::updateToolTip);
}

// The base method is not virtual: called through a QComboBox pointer, it would leave the tool tip
// as it was.
void ElidingComboBox::setPlaceholderText(const QString &text)
{
    QComboBox::setPlaceholderText(text);
    updateToolTip();
}

QString ElidingComboBox::fullText() const
{
    return currentIndex() < 0 ? placeholderText() : currentText();
}

int ElidingComboBox::textRoom() const
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // With a field 120 wide and an icon 16 wide, the text gets 120 - 20 - 2 = 98. A box too narrow
    // for that gives 0, not a negative width.
    QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    if (!option.currentIcon.isNull())
        field.setLeft(field.left() + option.iconSize.width() + 4);
    // The style leaves a pixel on each side of the label.
    return std::max(0, field.width() - 2);
}

QString ElidingComboBox::shownText() const
{
    return fontMetrics().elidedText(fullText(), Qt::ElideRight, textRoom());
}

bool ElidingComboBox::isElided() const
{
    return shownText() != fullText();
}

void ElidingComboBox::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    // The placeholder, while no entry is chosen, in its own colour.
    if (currentIndex() < 0 && !placeholderText().isEmpty())
        option.palette.setBrush(QPalette::ButtonText, option.palette.placeholderText());
    // Has to follow initStyleOption(), which fills in the uncut text.
    option.currentText = shownText();
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

void ElidingComboBox::resizeEvent(QResizeEvent *event)
{
    QComboBox::resizeEvent(event);
    updateToolTip();
}

void ElidingComboBox::changeEvent(QEvent *event)
{
    QComboBox::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        updateToolTip();
}

void ElidingComboBox::updateToolTip()
{
    setToolTip(isElided() ? fullText() : QString());
}

} // namespace kestrune
