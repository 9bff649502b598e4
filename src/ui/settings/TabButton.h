#pragma once

#include <QAbstractButton>
#include <QString>

namespace kestrune {

class LanguageManager;
class LocalizedText;
class SymbolView;

// One entry of the settings sidebar: symbol and looked-up title, a
// full-width band in the accent colour while its tab is selected.
class TabButton : public QAbstractButton
{
    Q_OBJECT

public:
    TabButton(LanguageManager &languageManager, const QString &titleKey, const QString &symbol, const QString &tag,
              QWidget *parent = nullptr);

    QString tag() const { return m_tag; }
    QString titleKey() const { return m_titleKey; }
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);
    // The colour the title and symbol are drawn in now.
    QColor foregroundColor() const;
    LocalizedText *titleLabel() const { return m_title; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void applyColors();

    QString m_titleKey;
    QString m_tag;
    bool m_selected = false;
    bool m_applying = false;
    SymbolView *m_symbol = nullptr;
    LocalizedText *m_title = nullptr;
};

} // namespace kestrune
