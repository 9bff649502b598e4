#pragma once

#include "ui/kit/Theme.h"

#include <QPushButton>

#include <optional>

namespace kestrune {

// A push button in one of the two looks the windows use: bordered (the
// normal button; a tint colours its text) or prominent (filled with the tint,
// the accent colour by default, with white text), at the regular or the
// small control size. The colours are taken again when the palette changes.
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

protected:
    void changeEvent(QEvent *event) override;

private:
    void applyColours();

    Look m_look;
    std::optional<ThemeColor> m_tint;
    bool m_applying = false;
};

} // namespace kestrune
