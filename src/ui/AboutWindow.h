#pragma once

#include "core/MakerLinks.h"
#include "ui/WindowController.h"
#include "ui/kit/ClickableRow.h"
#include "ui/kit/UrlOpener.h"

#include <QWidget>

#include <functional>

class QVBoxLayout;

namespace kestrune {

class Clock;
class LanguageManager;
class PlainLabel;

// One row of the About window: a symbol, a title and an arrow pointing out,
// one flat button. A link row takes clicks only where it draws (symbol,
// title, arrow), not across the empty stretch between title and arrow; the
// Feedback row takes them across its whole width.
class AboutRow : public ClickableRow
{
    Q_OBJECT

public:
    AboutRow(const QString &symbol, const QString &title, QWidget *parent = nullptr);

    PlainLabel *titleLabel() const { return m_title; }

    void setClicksOnlyWhereDrawn(bool onlyWhereDrawn) { m_onlyWhereDrawn = onlyWhereDrawn; }

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override;

private:
    PlainLabel *m_title = nullptr;
    QWidget *m_arrow = nullptr;
    bool m_onlyWhereDrawn = false;
};

// The About window: symbol, name and version, a short description, the
// maker's links, a way to the Feedback tab and the rights line.
class AboutWindow : public QWidget, public RebuildableWindow
{
    Q_OBJECT

public:
    static constexpr int kWidth = 450;
    static constexpr int kMinimumHeight = 390;

    enum class Row { Website, Contact, Support, Feedback };

    // openFeedbackTab shows the settings window on its Feedback tab; links
    // go to openUrl.
    AboutWindow(LanguageManager &languageManager, Clock &clock, std::function<void()> openFeedbackTab = {},
                UrlOpener openUrl = desktopUrlOpener(), MakerLinks links = makerLinks(), QWidget *parent = nullptr);

    void rebuildContent() override;
    QWidget *content() const { return m_content; }
    // The row, or null when its link is not available in this build.
    AboutRow *row(Row which) const;

private:
    void buildContent();
    AboutRow *addRow(QVBoxLayout *rows, Row which, const QString &symbol, const QString &titleKey,
                     std::function<void()> action);

    LanguageManager &m_languageManager;
    Clock &m_clock;
    std::function<void()> m_openFeedbackTab;
    UrlOpener m_openUrl;
    MakerLinks m_links;
    QVBoxLayout *m_outer = nullptr;
    QWidget *m_content = nullptr;
};

} // namespace kestrune
