// Confirmation, message and change-alert boxes are as wide as a sentence,
// not narrow towers of short lines: each takes the kit's least width, and a
// short title stays on one line.

#include "GeneralTabTestSupport.h"
#include "HandlerTabTestSupport.h"
#include "ShellTestSupport.h"

#include "ui/MessageBoxAlertPresenter.h"
#include "ui/kit/ActionRowButton.h"
#include "ui/kit/MessageBoxWidth.h"
#include "ui/kit/TintedButton.h"
#include "ui/settings/general/GeneralSettingsView.h"
#include "ui/settings/log/LogView.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>

namespace kestrune {
namespace {

// The box once it is on screen, and, where its text is a short title, that
// line.
void expectSensible(QMessageBox *box, bool shortTitle = true)
{
    // Also catches a dialog of the wrong type, which arrives here as null after a cast. The ASSERT
    // leaves only this helper; the calling test goes on.
    ASSERT_NE(box, nullptr);
    if (!box->isVisible())
        box->show();
    // Lets the pending layout work finish, so the width measured is the final one.
    QApplication::processEvents();
    EXPECT_GE(box->width(), sensibleMessageBoxWidth(box)) << box->text().toStdString();
    // Qt's own name for the label that holds the main text of a message box.
    auto *title = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(title, nullptr);
    if (!shortTitle) {
        box->close();
        return;
    }
    // Wraps the title at its real width, with a height so large that it sets no limit. At a font
    // height of 16, one line gives 16 and passes, while two lines give at least 32, which is not
    // less than 2 * 16.
    const QRect lines =
        title->fontMetrics().boundingRect(QRect(0, 0, title->width(), 10000), Qt::TextWordWrap, title->text());
    EXPECT_LT(lines.height(), 2 * title->fontMetrics().height()) << "the title on one line at " << title->width();
    box->close();
}

TEST(MessageBoxWidthTest, EveryKindOfBoxIsAsWideAsASentence)
{
    {
        // Each kind of box has its own block, so its environment and window are gone before the
        // next begins.
        SCOPED_TRACE("Log: clear all logs?");
        test::ShellEnv env;
        env.build({}, {});
        QWidget window;
        auto *column = new QVBoxLayout(&window);
        auto *view =
            new LogView(env.log, env.language, env.console, env.clock, [](QWidget *, const QString &, auto) {});
        column->addWidget(view);
        window.show();
        view->clearLogs();
        expectSensible(view->openAlert());
    }
    {
        SCOPED_TRACE("General: reset all settings?");
        test::GeneralTabEnv env;
        GeneralSettingsView view(env.dependencies());
        view.show();
        view.resetSettingsRow()->click();
        // The cast gives null if the open dialog is not a message box, and the helper then fails.
        expectSensible(qobject_cast<QMessageBox *>(view.openDialog()));
    }
    {
        SCOPED_TRACE("Handler tab: refresh");
        test::TabEnv e(test::browserTwin());
        HandlerTab &tab = e.show();
        tab.refreshButton()->click();
        expectSensible(tab.refreshAlert());
    }
    {
        SCOPED_TRACE("Change alert");
        MessageBoxAlertPresenter presenter;
        presenter.show(AlertContent{QStringLiteral("Browser changed"),
                                    QStringLiteral("Your default browser was changed to Beta. Change it back?"),
                                    QStringLiteral("Change back"), QStringLiteral("Keep")},
                       [](AlertChoice) {});
        ASSERT_EQ(presenter.openAlerts().size(), 1);
        // The main text here is the full message and may run over several lines, so only the width
        // is checked.
        expectSensible(presenter.openAlerts().first(), false);
    }
}

} // namespace
} // namespace kestrune
