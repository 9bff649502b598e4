#pragma once

#include "ui/kit/Theme.h"

#include <QPushButton>

#include <optional>

namespace kestrune {

// A push button in one of the two looks the windows use: bordered (the
// normal button; a tint colours its text, in a shade that reads) or prominent
// (filled with the tint, the accent colour by default, with white or black
// text, whichever reads on it), at the regular or the small control size. The
// colours are taken again when the palette changes.
//
// The prominent fill is painted here: the style lightens and shades the
// palette's button colour, and the asked colour would not reach the screen.
class TintedButton : public QPushButton
{
    Q_OBJECT

public:
    enum class Look { Bordered, Prominent };
    enum class Size { Regular, Small };

    explicit TintedButton(Look look = Look::Bordered, QWidget *parent = nullptr);

    Look look() const { return m_look; }
    std::optional<ThemeColor> tint() const { return m_tint; }
    void setTint(std::optional<ThemeColor> tint);
    void setControlSize(Size size);

    // The prominent look's fill and text colours as painted now.
    QColor fillColor() const;
    QColor labelColor() const;

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void applyColours();

    Look m_look;
    std::optional<ThemeColor> m_tint;
    bool m_applying = false;
};

} // namespace kestrune
