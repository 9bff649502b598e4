#include "FeedbackTestSupport.h"
#include "RenderCheck.h"
#include "ShellTestSupport.h"

#include "ui/settings/feedback/MoodButton.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>

using namespace kestrune;
using namespace kestrune::test;

namespace {

class FeedbackRender : public FeedbackViewFixture
{
protected:
    FeedbackRender() { shell.build({}, {}); }

    // The form at the width it gets beside a vertical scroll bar, tall enough
    // that nothing scrolls out of sight.
    void showWhole()
    {
        window = std::make_unique<QWidget>();
        const int width =
            tabRoom(shell.language).width() - QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        window->setFixedSize(width, 1400);
        view = new FeedbackView(shell.language, *sender, window.get());
        view->setGeometry(window->rect());
    }

    // In every language at both fonts: the form sent as it stands opens the
    // alert of the outcome, with that message and every text whole.
    void expectTheAlertWhole(const QString &messageKey)
    {
        forEachLanguageAndFont(shell.language, shell.clock, [&](const RenderCase &) {
            showWhole();
            window->show();
            view->sendFeedback();
            ASSERT_TRUE(waitForSend());
            ASSERT_NE(view->alert(), nullptr);
            EXPECT_EQ(view->alert()->informativeText(), shell.language.localizedString(messageKey));
            EXPECT_TRUE(showsAllTexts(view->alert()));
            window.reset();
        });
    }

    ShellEnv shell;
};

} // namespace

TEST_F(FeedbackRender, EveryTextShowsWholeInEveryLanguage)
{
    forEachLanguageAndFont(shell.language, shell.clock, [&](const RenderCase &) {
        showWhole();
        EXPECT_TRUE(showsAllTexts(window.get()));
        // The moods keep their row and stay within it.
        const QWidget *row = view->moodButton(0)->parentWidget();
        for (int i = 0; i < feedback::kMoodCount; ++i) {
            const QRect circle = view->moodButton(i)->frameRect().toRect().translated(view->moodButton(i)->pos());
            EXPECT_TRUE(row->rect().contains(circle)) << i;
        }
        window.reset();
    });
}

TEST_F(FeedbackRender, TheAlertsShowTheirTextsWhole)
{
    if (!startService())
        GTEST_SKIP() << kNoOpenssl;
    answerWith(200);
    expectTheAlertWhole(QStringLiteral("feedback_sent_message"));
}

// Both failure alerts, without a service: no key, and nobody listening.
TEST_F(FeedbackRender, TheFailureAlertsShowTheirTextsWhole)
{
    for (const QString &key : {QString(), QString(kKey)}) {
        SCOPED_TRACE(key.isEmpty() ? "no key" : "no service");
        sender = std::make_unique<FeedbackSender>(FeedbackSender::Settings{kNowhere, key});
        expectTheAlertWhole(key.isEmpty() ? QStringLiteral("feedback_not_set_up_message")
                                          : QStringLiteral("feedback_error_message"));
    }
}
