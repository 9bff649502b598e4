#include "ui/settings/SettingsWindow.h"
#include "ui/settings/log/ChangeLogList.h"
#include "ui/settings/log/LogView.h"

#include "core/handlers/ChangeLog.h"

#include "LogListTestSupport.h"
#include "RenderCheck.h"
#include "SettingsTabArea.h"
#include "ShellTestSupport.h"

#include <QMessageBox>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace kestrune;
using namespace std::chrono_literals;

namespace {

// The Log tab at the size the settings window gives its content.
struct TabFrame
{
    QWidget window;
    explicit TabFrame(QWidget *content)
    {
        window.setFixedSize(test::kTabArea);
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
    test::forEachLanguageAndFont(env.language, env.clock, [&](const test::RenderCase &) {
        for (const bool withEntries : {false, true}) {
            SCOPED_TRACE(withEntries ? "entries" : "empty");
            env.log.clearAllLogs();
            if (withEntries) {
                env.log.logBrowserChange(QStringLiteral("Alpha Browser"), QStringLiteral("Beta Browser"));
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
            TabFrame frame(view);
            EXPECT_TRUE(test::showsAllTexts(&frame.window));
            // The entries are drawn by the list itself, not by labels.
            ASSERT_TRUE(test::layOut(*view->list()));
            EXPECT_TRUE(test::drawsEntriesWhole(*view->list()));
            view->clearLogs();
            QMessageBox *box = view->openAlert();
            ASSERT_NE(box, nullptr);
            EXPECT_TRUE(test::showsAllTexts(box));
        }
    });
}

} // namespace
