#pragma once

#include <QComboBox>

namespace kestrune {

// A pop-up picker that shows its current text cut with "…" where the box is
// narrower than the text (the style would clip it mid-letter), with the whole
// text as its tool tip then. The list, the accessible value and currentText()
// keep the whole text.
class ElidingComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit ElidingComboBox(QWidget *parent = nullptr);

    // The shown text is the placeholder while no entry is chosen.
    void setPlaceholderText(const QString &text);

    // The text as it is drawn in the box now.
    QString shownText() const;
    bool isElided() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QString fullText() const;
    int textRoom() const;
    void updateToolTip();
};

} // namespace kestrune
