#pragma once

#include "ui/kit/Theme.h"

#include <QLabel>

#include <optional>

namespace kestrune {

// A label that never interprets its text: names from desktop files, feed
// text and looked-up texts are shown exactly as they are, never as markup.
// Optionally in a text style and a theme colour that follows the palette.
// It paints with the window-text role wherever it sits (also inside a
// button), so a colour set on that role, or by setForeground(), shows.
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

    // Word wrap that asks for the width of the text's one line: beside
    // stretches (a centred row) the label stays on one line where that fits
    // and wraps where it does not. Plain word wrap asks for a narrower,
    // guessed width and wraps a short text that would have fitted.
    void setWrapOnlyWhenNarrow();

    // Word wrap in all the width its row leaves free: the label expands, its
    // text starts at the left and breaks only where the row really ends.
    void setWrapInFreeWidth();

    QSize sizeHint() const override;

protected:
    void changeEvent(QEvent *event) override;

private:
    void applyForeground();
    std::optional<ThemeColor> m_foreground;
    bool m_applying = false;
    bool m_oneLineHint = false;
};

} // namespace kestrune
