/*
 * Renders the Log tab in every language and font that forEachLanguageAndFont supplies, with an
 * empty log and with three entries, and checks that no text is cut off. One ShellEnv serves all
 * passes, so each pass clears and refills the log before it builds a new view. The view sits in a
 * TabFrame of the settings window's content size, where the header's layout and then the clear
 * question are measured.
 */
#include "ui/kit/SegmentedPicker.h"
#include "ui/settings/SettingsWindow.h"
#include "ui/settings/log/ChangeLogList.h"
#include "ui/settings/log/LogView.h"

#include "core/handlers/ChangeLog.h"

#include "LogListTestSupport.h"
#include "RenderCheck.h"
#include "SettingsTabArea.h"
#include "ShellTestSupport.h"

#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace kestrune;
using namespace std::chrono_literals;

namespace {

// The Log tab at the size the settings window gives its content.
struct TabFrame
{
    // Owns the content through Qt's parent link: the view made with new goes when the frame leaves
    // scope at the end of a pass.
    QWidget window;
    TabFrame(QWidget *content, const QSize &room)
    {
        window.setFixedSize(room);
        auto *column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        content->setParent(&window);
        column->addWidget(content);
    }
};

TEST(LogViewRender, ShowsAllItsTextsInEveryLanguageAndAt11Points)
{
    test::ShellEnv env;
    env.build({}, {});
    test::forEachLanguageAndFont(env.language, env.clock, [&](const test::RenderCase &c) {
        for (const bool withEntries : {false, true}) {
            SCOPED_TRACE(withEntries ? "entries" : "empty");
            env.log.clearAllLogs();
            if (withEntries) {
                env.log.logBrowserChange(QStringLiteral("Alpha Browser"), QStringLiteral("Beta Browser"));
                // The pauses give the rows different ages: when the view is built the newest entry
                // is 0 s old, the mail entry 40 s and the first 130 s.
                env.clock.advance(90s);
                env.log.logEmailChange(QStringLiteral("A mail client with a very long name indeed, as some are"),
                                       QStringLiteral("Quill Mail"));
                env.clock.advance(40s);
                env.log.logBrowserChange(
                    QStringLiteral("Beta Browser"),
                    QStringLiteral("Averyveryverylongunbrokennameofabrowserthatgoesonandonforever"));
            }
            auto *view =
                new LogView(env.log, env.language, env.console, env.clock, [](QWidget *, const QString &, auto) {});
            TabFrame frame(view, test::tabRoom(env.language));
            EXPECT_TRUE(test::showsAllTexts(&frame.window));
            // The filter keeps its width where its texts fit, and the header
            // is one row wherever the tab has room for the filter's texts
            // beside the buttons (at the default font in every language).
            QWidget *filter = view->filterPicker();
            QWidget *header = filter->parentWidget();
            auto *grid = qobject_cast<QGridLayout *>(header->layout());
            ASSERT_NE(grid, nullptr);
            const QMargins m = grid->contentsMargins();
            // The narrowest width that holds filter and buttons side by side: both margins, the
            // filter's minimum, one gap and the button group's preferred width.
            const int oneRow = m.left() + filter->minimumSizeHint().width() + grid->horizontalSpacing()
                               + view->refreshButton()->parentWidget()->sizeHint().width() + m.right();
            if (c.language == AppLanguage::English) {
                EXPECT_EQ(filter->width(), 250);
            }
            if (!c.largeFont) {
                EXPECT_LE(oneRow, header->width());
            }
            // Centres less than half the filter's height apart count as one row; a filter 30 high
            // allows 14. Both rectangles are mapped to the view first, because the two widgets
            // have different parents.
            if (oneRow <= header->width()) {
                const QRect f(filter->mapTo(view, QPoint(0, 0)), filter->size());
                const QRect b(view->refreshButton()->mapTo(view, QPoint(0, 0)), view->refreshButton()->size());
                EXPECT_LT(std::abs(f.center().y() - b.center().y()), f.height() / 2)
                    << "the header broke in two with room for one row: " << oneRow << " of " << header->width();
            }
            view->clearLogs();
            QMessageBox *box = view->openAlert();
            ASSERT_NE(box, nullptr);
            EXPECT_TRUE(test::showsAllTexts(box));
        }
    });
}

} // namespace
