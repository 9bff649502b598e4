// Starts the real program on a private X server with a tray, a private
// session bus and a desktop of its own, and drives it as a user would.

#include "BuildConfig.h"
#include "HeadlessSession.h"

#include <QFile>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <optional>

namespace kestrune {
namespace {

using namespace test;

class HeadlessRunTest : public HeadlessSession
{
protected:
    // The panel is the one visible window of ours at the panel's width.
    bool panelVisible()
    {
        const auto ids = runTool(m_env, QStringLiteral("xdotool"),
                                 {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                  QStringLiteral("--classname"), QStringLiteral("^kestrune$")});
        if (!ids)
            return false;
        for (const QString &id : ids->split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const auto geometry =
                runTool(m_env, QStringLiteral("xdotool"), {QStringLiteral("getwindowgeometry"), id.trimmed()});
            if (geometry && geometry->contains(QStringLiteral("Geometry: 280x")))
                return true;
        }
        return false;
    }
};

int indexOfLine(const QStringList &lines, const std::function<bool(const QString &)> &match)
{
    for (int i = 0; i < lines.size(); ++i) {
        if (match(lines.at(i)))
            return i;
    }
    return -1;
}

TEST_F(HeadlessRunTest, DocksOpensItsPanelStaysSingleAndQuitsOnSigterm)
{
    startTray();
    ASSERT_FALSE(HasFatalFailure());

    Child app(m_env);
    ASSERT_TRUE(app.start(QStringLiteral(KESTRUNE_BINARY_PATH), {}));

    // The icon docks in the tray.
    std::optional<WindowInfo> icon;
    ASSERT_TRUE(waitFor([&] { return (icon = dockedIcon()).has_value(); })) << app.output().toStdString();
    ASSERT_TRUE(app.waitForOutput(QStringLiteral("🚀 App launched")));

    // Start-up ran in its order: analytics, language, the two managers, the delegate.
    const QStringList lines = app.lines();
    const int analytics = indexOfLine(lines, [](const QString &l) { return l.contains(QLatin1String("nalytics")); });
    const int language =
        indexOfLine(lines, [](const QString &l) { return l.startsWith(QStringLiteral("🌍 Language")); });
    const int browser = indexOfLine(lines, [](const QString &l) { return l.startsWith(QStringLiteral("📊 Total: ")); });
    const int email =
        indexOfLine(lines, [](const QString &l) { return l.startsWith(QStringLiteral("📧 Email: Total: ")); });
    const int delegate =
        indexOfLine(lines, [](const QString &l) { return l.startsWith(QStringLiteral("🚀 App launched")); });
    EXPECT_EQ(analytics, 0) << app.output().toStdString();
    EXPECT_LT(analytics, language);
    EXPECT_LT(language, browser);
    EXPECT_LT(browser, email);
    EXPECT_LT(email, delegate);

    // A click opens the panel, which shows both defaults of this desktop.
    ASSERT_TRUE(click(*icon));
    EXPECT_TRUE(app.waitForOutput(
        QStringLiteral("🛡️ Panel opened: browser: Alpha Browser [protected], email: Beta Mail [protected]")))
        << app.output().toStdString();
    EXPECT_TRUE(waitFor([&] { return panelVisible(); }));

    // A second click closes it again.
    ASSERT_TRUE(click(*icon));
    EXPECT_TRUE(waitFor([&] { return !panelVisible(); }));
    QThread::msleep(500);
    EXPECT_FALSE(panelVisible());
    EXPECT_EQ(app.output().count(QStringLiteral("🛡️ Panel opened: ")), 1);

    // A second copy leaves at once, before starting anything of its own.
    {
        Child second(m_env);
        ASSERT_TRUE(second.start(QStringLiteral(KESTRUNE_BINARY_PATH), {}));
        ASSERT_TRUE(second.process().waitForFinished(kStepTimeoutMs));
        EXPECT_EQ(second.process().exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(second.process().exitCode(), 0);
        EXPECT_EQ(second.lines(),
                  QStringList{QStringLiteral("⚠️ Another instance is already running. Exiting...")});
    }
    EXPECT_EQ(app.process().state(), QProcess::Running);
    EXPECT_TRUE(QFile::exists(lockFilePath()));

    // Logout: SIGTERM ends it through the normal quit path.
    ASSERT_EQ(::kill(static_cast<pid_t>(app.process().processId()), SIGTERM), 0);
    ASSERT_TRUE(app.process().waitForFinished(kStepTimeoutMs));
    EXPECT_EQ(app.process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(app.process().exitCode(), 0);
    EXPECT_TRUE(app.output().contains(QStringLiteral("🛑 Received signal 15, quitting")));
    // The application object was taken down, down to the instance lock.
    EXPECT_FALSE(QFile::exists(lockFilePath()));
}

TEST_F(HeadlessRunTest, WaitsForATrayThatStartsLate)
{
    Child app(m_env);
    ASSERT_TRUE(app.start(QStringLiteral(KESTRUNE_BINARY_PATH), {}));
    ASSERT_TRUE(app.waitForOutput(QStringLiteral("⚠️ No system tray available yet")));
    ASSERT_TRUE(app.waitForOutput(QStringLiteral("🚀 App launched")));
    QThread::msleep(500);
    EXPECT_EQ(app.process().state(), QProcess::Running);

    startTray();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(waitFor([&] { return dockedIcon().has_value(); })) << app.output().toStdString();
    EXPECT_EQ(app.output().count(QStringLiteral("⚠️ No system tray available yet")), 1);
}

TEST_F(HeadlessRunTest, FollowsATrayThatRestartsWithoutLookingForItAgain)
{
    startTray();
    ASSERT_FALSE(HasFatalFailure());
    Child app(m_env);
    ASSERT_TRUE(app.start(QStringLiteral(KESTRUNE_BINARY_PATH), {}));
    ASSERT_TRUE(waitFor([&] { return dockedIcon().has_value(); })) << app.output().toStdString();
    ASSERT_TRUE(app.waitForOutput(QStringLiteral("✅ Tray icon shown")));

    // The tray goes away and comes back: Qt docks the icon in the new one.
    stopTray();
    QThread::msleep(1000);
    EXPECT_EQ(app.process().state(), QProcess::Running);
    startTray();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(waitFor([&] { return dockedIcon().has_value(); })) << app.output().toStdString();

    // Nothing of ours noticed: the icon was made once and never looked for again.
    EXPECT_EQ(app.output().count(QStringLiteral("✅ Tray icon shown")), 1);
    EXPECT_FALSE(app.output().contains(QStringLiteral("⚠️ No system tray"))) << app.output().toStdString();
}

} // namespace
} // namespace kestrune
