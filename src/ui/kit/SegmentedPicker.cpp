#include "ui/kit/SegmentedPicker.h"

#include "ui/kit/ChosenTabStop.h"
#include "ui/kit/KitAccessibility.h"
#include "ui/kit/Theme.h"

#include <QButtonGroup>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>

namespace kestrune {

namespace {

// Air on each side of a segment's text.
constexpr int kTextPadding = 10;
constexpr qreal kCornerRadius = 5.0;
constexpr int kPressedDarker = 112;

} // namespace

PickerSegment::PickerSegment(const QString &text, QWidget *parent)
    : QAbstractButton(parent)
{
    setText(text);
    setCheckable(true);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize PickerSegment::sizeHint() const
{
    // As high as a push button of the style; as wide as the text and its air.
    QStyleOptionButton option;
    option.initFrom(this);
    option.text = text();
    const QSize button = style()->sizeFromContents(
        QStyle::CT_PushButton, &option, QSize(fontMetrics().horizontalAdvance(text()), fontMetrics().height()), this);
    return {fontMetrics().horizontalAdvance(text()) + 2 * kTextPadding, button.height()};
}

QSize PickerSegment::minimumSizeHint() const
{
    return sizeHint();
}

QColor PickerSegment::fillColor() const
{
    const QPalette &p = palette();
    return isChecked() ? theme::color(ThemeColor::Accent, p) : p.color(QPalette::Active, QPalette::Button);
}

QColor PickerSegment::textColor() const
{
    return isChecked() ? theme::textOnFill(fillColor()) : palette().color(QPalette::Active, QPalette::ButtonText);
}

void PickerSegment::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled())
        painter.setOpacity(0.45);

    // The picker's whole face in this segment's coordinates: each segment
    // paints its part of it.
    const QWidget *picker = parentWidget();
    const QRectF face = QRectF(-x(), 0, picker ? picker->width() : width(), height()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(face, kCornerRadius, kCornerRadius);
    painter.setClipRect(rect());

    QColor fill = fillColor();
    if (isDown())
        fill = fill.darker(kPressedDarker);
    painter.fillPath(shape, fill);
    const QColor line = palette().color(QPalette::Active, QPalette::Mid);
    painter.setPen(QPen(line, 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(shape);

    // A divider at the right edge between two segments neither of which is
    // chosen; the chosen fill marks its own edges.
    if (picker && x() + width() < picker->width() && !isChecked()) {
        const auto *next = qobject_cast<const QAbstractButton *>(picker->childAt(x() + width() + 1, height() / 2));
        if (!next || !next->isChecked())
            painter.drawLine(QPointF(width() - 0.5, 4), QPointF(width() - 0.5, height() - 4));
    }

    if (m_focusVisible && hasFocus()) {
        painter.setPen(QPen(theme::color(ThemeColor::Primary, palette()), 1.5));
        painter.drawRoundedRect(QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5), kCornerRadius - 2, kCornerRadius - 2);
    }

    painter.setClipping(false);
    painter.setPen(textColor());
    painter.setFont(font());
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, text());
}

void PickerSegment::focusInEvent(QFocusEvent *event)
{
    // The frame shows for keyboard focus only, not where a click put it.
    m_focusVisible = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    QAbstractButton::focusInEvent(event);
}

void PickerSegment::focusOutEvent(QFocusEvent *event)
{
    m_focusVisible = false;
    QAbstractButton::focusOutEvent(event);
}

void PickerSegment::mousePressEvent(QMouseEvent *event)
{
    m_focusVisible = false;
    QAbstractButton::mousePressEvent(event);
}

SegmentedPicker::SegmentedPicker(QWidget *parent)
    : QWidget(parent)
    , m_group(new QButtonGroup(this))
    , m_row(new QHBoxLayout(this))
{
    installKitAccessibility();
    m_group->setExclusive(true);
    m_row->setContentsMargins(0, 0, 0, 0);
    m_row->setSpacing(0);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    // The checked change, not the click: assistive technology toggles a
    // segment without clicking it. Filling by code blocks the group.
    connect(m_group, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked) {
            updateTabStop();
            Q_EMIT activated(id);
        }
        for (QAbstractButton *s : std::as_const(m_segments))
            s->update();
    });
}

QAbstractButton *SegmentedPicker::addSegment(const QString &text)
{
    auto *button = new PickerSegment(text, this);
    button->setAccessibleName(text);
    button->setAccessibleDescription(m_title);
    const int index = count();
    {
        const QSignalBlocker quiet(m_group);
        m_group->addButton(button, index);
        if (index == 0)
            button->setChecked(true);
    }
    m_row->addWidget(button, 1);
    m_segments.append(button);
    updateTabStop();
    button->installEventFilter(this);
    updateGeometry();
    return button;
}

void SegmentedPicker::setTitle(const QString &title)
{
    m_title = title;
    setAccessibleName(title);
    for (QAbstractButton *button : std::as_const(m_segments))
        button->setAccessibleDescription(title);
}

void SegmentedPicker::setWidth(int width)
{
    m_width = width;
    updateGeometry();
}

int SegmentedPicker::neededWidth() const
{
    // Each segment as wide as its own text needs: a long one takes room
    // from the short ones before the picker grows.
    int needed = 0;
    for (const QAbstractButton *s : m_segments)
        needed += s->sizeHint().width();
    return needed;
}

QSize SegmentedPicker::sizeHint() const
{
    int height = 0;
    for (const QAbstractButton *s : m_segments)
        height = std::max(height, s->sizeHint().height());
    return {std::max(m_width, neededWidth()), height};
}

QSize SegmentedPicker::minimumSizeHint() const
{
    // Short of room (a long language beside other controls), the asked
    // width gives way down to what the texts need.
    return {neededWidth(), sizeHint().height()};
}

bool SegmentedPicker::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        const int step = key == Qt::Key_Left || key == Qt::Key_Up      ? -1
                         : key == Qt::Key_Right || key == Qt::Key_Down ? 1
                                                                       : 0;
        const int from = m_segments.indexOf(static_cast<QAbstractButton *>(watched));
        // Past either end segment() returns null and the choice stays where it is, without
        // wrapping round. The key is still consumed, or the button's own arrow-key handling would
        // run as well.
        if (step != 0 && from >= 0) {
            // As in a group of radio buttons: the arrow keys move the choice.
            if (QAbstractButton *next = segment(from + step)) {
                next->setFocus(Qt::TabFocusReason);
                next->click();
            }
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

int SegmentedPicker::currentIndex() const
{
    // The group answers -1 while nothing is checked, as in a picker without segments.
    return m_group->checkedId();
}

void SegmentedPicker::setCurrentIndex(int index)
{
    if (QAbstractButton *button = segment(index)) {
        const QSignalBlocker quiet(m_group);
        button->setChecked(true);
    }
    updateTabStop();
    for (QAbstractButton *s : std::as_const(m_segments))
        s->update();
}

void SegmentedPicker::updateTabStop()
{
    makeChosenTheTabStop(m_segments, m_group->checkedButton(), Qt::StrongFocus, Qt::ClickFocus);
}

} // namespace kestrune
