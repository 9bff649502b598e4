#pragma once

#include "core/feedback/FeedbackForm.h"
#include "ui/settings/feedback/ChoiceButton.h"

#include <QList>

namespace kestrune {

class LanguageManager;
class LocalizedText;

// One topic of the feedback form: its label on a rounded chip, tinted with
// the accent colour while chosen. A label too long for one line first shrinks to 90 % of its size, then
// wraps (nothing is cut).
class TopicChip : public ChoiceButton
{
    Q_OBJECT

public:
    static constexpr int kCornerRadius = 10;

    TopicChip(FeedbackTag tag, LanguageManager &languageManager, QWidget *parent = nullptr);

    FeedbackTag tag() const { return m_tag; }
    LocalizedText *label() const { return m_label; }
    QColor fillColor() const;
    QColor borderColor() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QFont fontFor(int width) const;
    void fitLabel();

    FeedbackTag m_tag;
    LocalizedText *m_label = nullptr;
};

// The chips in as many equal columns as fit at 160 points each, 10 apart,
// filled row by row from the leading side.
class ChipGrid : public ChoiceGroup
{
    Q_OBJECT

public:
    static constexpr int kMinColumnWidth = 160;
    static constexpr int kSpacing = 10;

    explicit ChipGrid(QWidget *parent = nullptr);

    void addChip(TopicChip *chip);
    const QList<TopicChip *> &chips() const { return m_chips; }
    int columnsFor(int width) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // Lays the chips out in the width; returns the height it takes.
    int arrange(int width, bool apply);

    QList<TopicChip *> m_chips;
};

} // namespace kestrune
