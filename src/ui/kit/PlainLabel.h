#pragma once

#include "ui/kit/Theme.h"

#include <QLabel>

#include <optional>

namespace kestrune {

// A label that never interprets its text: names from desktop files, feed
// text and looked-up texts are shown exactly as they are, never as markup.
// Optionally in a text style and a theme colour that follows the palette.
class PlainLabel : public QLabel
{
    Q_OBJECT

public:
    explicit PlainLabel(QWidget *parent = nullptr);
    explicit PlainLabel(const QString &text, QWidget *parent = nullptr);

    void setTextStyle(TextStyle style);
    void setTextStyle(TextStyle style, QFont::Weight weight);
    void setForeground(ThemeColor color);
    std::optional<ThemeColor> foreground() const { return m_foreground; }

    // Word wrap that a layout uses only when it must: the label asks for its
    // text on one line and wraps when given less. (A wrapping QLabel asks
    // for a narrow block of a few lines even where one line would fit.)
    void setWrapsWhenNeeded(bool on);
    QSize sizeHint() const override;

protected:
    void changeEvent(QEvent *event) override;

private:
    void applyForeground();
    std::optional<ThemeColor> m_foreground;
    bool m_applying = false;
    bool m_wrapsWhenNeeded = false;
};

} // namespace kestrune
