#include "ui/kit/TintedButton.h"

#include <QEvent>

namespace kestrune {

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

void TintedButton::applyColours()
{
    if (m_applying)
        return;
    m_applying = true;
    const QPalette inherited = theme::inheritedPalette(this);
    QPalette p = inherited;
    if (m_look == Look::Prominent) {
        const QColor fill = theme::color(m_tint.value_or(ThemeColor::Accent), inherited);
        for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
            p.setColor(g, QPalette::Button, fill);
            p.setColor(g, QPalette::ButtonText, QColor(Qt::white));
        }
        p.setColor(QPalette::Disabled, QPalette::Button, theme::withOpacity(fill, 0.4));
        p.setColor(QPalette::Disabled, QPalette::ButtonText, theme::withOpacity(QColor(Qt::white), 0.7));
    } else if (m_tint) {
        const QColor text = theme::color(*m_tint, inherited);
        for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive})
            p.setColor(g, QPalette::ButtonText, text);
        p.setColor(QPalette::Disabled, QPalette::ButtonText, theme::withOpacity(text, 0.4));
    }
    setPalette(p);
    m_applying = false;
}

void TintedButton::changeEvent(QEvent *event)
{
    QPushButton::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ParentChange)
        applyColours();
}

} // namespace kestrune
