#pragma once

#include "ui/kit/ClickableRow.h"

#include <QList>
#include <QString>
#include <QWidget>

class QVBoxLayout;

namespace kestrune {

class LanguageManager;
class LocalizedText;
class SymbolView;

// One entry of the settings sidebar: symbol and looked-up title (wrapping
// when it is long), a full-width band in the accent colour while its tab is
// selected, a frame while the keyboard has brought focus here.
class TabButton : public ClickableRow
{
    Q_OBJECT

public:
    TabButton(LanguageManager &languageManager, const QString &titleKey, const QString &symbol, const QString &tag,
              QWidget *parent = nullptr);

    QString tag() const { return m_tag; }
    QString titleKey() const { return m_titleKey; }
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);
    // The colour the title is drawn in now (the symbol takes the theme
    // colour itself).
    QColor foregroundColor() const;
    LocalizedText *titleLabel() const { return m_title; }
    // Whether the keyboard focus frame is drawn now.
    bool showsFocusFrame() const { return hasKeyboardFocus(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void applyColors();
    void centreSymbolOnTitle();

    QString m_titleKey;
    QString m_tag;
    bool m_selected = false;
    SymbolView *m_symbol = nullptr;
    QVBoxLayout *m_symbolColumn = nullptr;
    LocalizedText *m_title = nullptr;
};

// The sidebar's column of entries, on the theme's control background. Read
// as a list of page tabs, the selected entry as selected. Only the selected
// entry is a Tab stop (every entry while none is); Up and Down go to the
// entry above or below and select it, as a settings sidebar does.
class TabSidebar : public QWidget
{
    Q_OBJECT

public:
    explicit TabSidebar(QWidget *parent = nullptr);

    void addEntry(TabButton *button);
    // After the selection changed.
    void updateTabStops();

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QList<TabButton *> m_entries;
};

} // namespace kestrune
