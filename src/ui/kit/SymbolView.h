#pragma once

#include "ui/kit/Icons.h"

#include <QWidget>

namespace kestrune {

// One symbol, scaled to fit the widget (aspect kept, centred) and tinted.
// A theme colour is taken again whenever the palette changes.
class SymbolView : public QWidget
{
    Q_OBJECT

public:
    explicit SymbolView(const QString &symbol, SymbolColor color = ThemeColor::Primary, QWidget *parent = nullptr);

    QString symbol() const { return m_symbol; }
    void setSymbol(const QString &symbol);
    SymbolColor symbolColor() const { return m_color; }
    void setSymbolColor(const SymbolColor &color);
    // The colour the symbol is drawn in now.
    QColor currentColor() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QString m_symbol;
    SymbolColor m_color;
};

} // namespace kestrune
