#pragma once

#include <QString>
#include <QWidget>

class QVBoxLayout;

namespace kestrune {

class PlainLabel;
class SymbolView;

// A section frame: a rounded box in the palette's control background with
// a thin separator-coloured outline, its title with a symbol at the top and
// the section's content below, 8 px in from every edge. The title is plain
// text and wraps; assistive technology sees a grouping named by it.
class SymbolGroupBox : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kContentMargin = 8;
    static constexpr int kCornerRadius = 8;

    SymbolGroupBox(const QString &symbol, const QString &title, QWidget *parent = nullptr);

    QString title() const;
    void setTitle(const QString &title);
    QString symbol() const;

    // Where the section's children go: a column, leading-aligned, with the
    // content margin; the caller sets its spacing.
    QVBoxLayout *contentLayout() const { return m_content; }

    PlainLabel *titleLabel() const { return m_title; }
    SymbolView *symbolView() const { return m_symbol; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void sizeSymbol();

    SymbolView *m_symbol = nullptr;
    PlainLabel *m_title = nullptr;
    QVBoxLayout *m_content = nullptr;
};

} // namespace kestrune
