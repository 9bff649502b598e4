#include "ui/kit/TintedButton.h"

#include <QEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace kestrune {

namespace {

constexpr qreal kCornerRadius = 5.0;
// How much of the fill a press and a disabled button keep.
constexpr int kPressedDarker = 115;
constexpr qreal kDisabledOpacity = 0.4;
constexpr int kFaceLighter = 140;

} // namespace

TintedButton::TintedButton(Look look, QWidget *parent)
    : QPushButton(parent)
    , m_look(look)
{
    // Enter in a window must not press it: only a click, Space or its shortcut.
    setAutoDefault(false);
    // As wide as its title, never stretched across a row; titles do not wrap,
    // so it never shrinks below that either.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    applyColours();
}

void TintedButton::setTint(std::optional<ThemeColor> tint)
{
    m_tint = tint;
    applyColours();
}

void TintedButton::setControlSize(Size size)
{
    setFont(size == Size::Small ? theme::font(TextStyle::Subheadline) : theme::font(TextStyle::Body));
}

QColor TintedButton::fillColor() const
{
    return theme::color(m_tint.value_or(ThemeColor::Accent), theme::inheritedPalette(this));
}

QColor TintedButton::labelColor() const
{
    return theme::textOnFill(fillColor());
}

void TintedButton::applyColours()
{
    if (m_applying)
        return;
    m_applying = true;
    const QPalette inherited = theme::inheritedPalette(this);
    QPalette p = inherited;
    if (m_look == Look::Prominent) {
        // What the style still draws itself (the label, through the button
        // text role) takes the colour that reads on the fill.
        const QColor text = labelColor();
        for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive})
            p.setColor(g, QPalette::ButtonText, text);
        p.setColor(QPalette::Disabled, QPalette::ButtonText, theme::withOpacity(text, 0.7));
    } else if (m_tint) {
        // On the button's face, which the style paints up to a good deal
        // lighter than the button colour in a dark palette.
        const QColor face = inherited.color(QPalette::Active, QPalette::Button);
        const QColor text = theme::readableOn(theme::color(*m_tint, inherited),
                                              {face, face.lighter(kFaceLighter), inherited.color(QPalette::Window)});
        for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive})
            p.setColor(g, QPalette::ButtonText, text);
        p.setColor(QPalette::Disabled, QPalette::ButtonText, theme::withOpacity(text, 0.4));
    }
    setPalette(p);
    m_applying = false;
}

void TintedButton::paintEvent(QPaintEvent *event)
{
    if (m_look != Look::Prominent) {
        QPushButton::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);

    QColor fill = fillColor();
    if (!isEnabled())
        fill = theme::withOpacity(fill, kDisabledOpacity);
    else if (isDown())
        fill = fill.darker(kPressedDarker);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    const QRectF face = QRectF(rect()).adjusted(1, 1, -1, -1);
    painter.drawRoundedRect(face, kCornerRadius, kCornerRadius);
    // The style's focus frame shows for keyboard focus only, as on its own
    // buttons.
    if ((option.state & QStyle::State_HasFocus) && (option.state & QStyle::State_KeyboardFocusChange)) {
        QPen ring(theme::color(ThemeColor::Primary, palette()), 1.5);
        painter.setPen(ring);
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(face.adjusted(1.5, 1.5, -1.5, -1.5), kCornerRadius - 1.5, kCornerRadius - 1.5);
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.drawControl(QStyle::CE_PushButtonLabel, option);
}

void TintedButton::changeEvent(QEvent *event)
{
    QPushButton::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ParentChange)
        applyColours();
}

} // namespace kestrune
