// Starts the real program on a private X server with a tray, a private
// session bus and a desktop of its own, and drives it as a user would.

#include "BuildConfig.h"
#include "FixtureHome.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <memory>
#include <optional>

namespace kestrune {
namespace {

using test::FixtureApp;
using test::FixtureHome;

constexpr int kStepTimeoutMs = 15000;

bool waitFor(const std::function<bool()> &done, int timeoutMs = kStepTimeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QThread::msleep(50);
    }
    return true;
}

// A child that ends with the test, whatever the test's outcome.
class Child
{
public:
    explicit Child(const QProcessEnvironment &env)
    {
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
    }
    ~Child() { stop(); }
    Child(const Child &) = delete;
    Child &operator=(const Child &) = delete;

    bool start(const QString &program, const QStringList &arguments)
    {
        m_process.start(program, arguments);
        return m_process.waitForStarted(kStepTimeoutMs);
    }

    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(3000)) {
            m_process.kill();
            m_process.waitForFinished(3000);
        }
    }

    // Everything it printed so far.
    QString output()
    {
        m_process.waitForReadyRead(0);
        m_seen += QString::fromUtf8(m_process.readAll());
        return m_seen;
    }
    QStringList lines() { return output().split(QLatin1Char('\n'), Qt::SkipEmptyParts); }

    bool waitForOutput(const QString &text, int timeoutMs = kStepTimeoutMs)
    {
        QElapsedTimer timer;
        timer.start();
        while (!output().contains(text)) {
            if (timer.elapsed() > timeoutMs || m_process.state() == QProcess::NotRunning)
                return output().contains(text);
            m_process.waitForReadyRead(100);
        }
        return true;
    }

    QProcess &process() { return m_process; }

private:
    QProcess m_process;
    QString m_seen;
};

// A process we did not start ourselves (a daemon that forked away): ended by
// its process ID.
class ForkedProcess
{
public:
    explicit ForkedProcess(qint64 pid = 0)
        : m_pid(pid)
    {
    }
    ~ForkedProcess()
    {
        if (m_pid <= 0)
            return;
        ::kill(static_cast<pid_t>(m_pid), SIGTERM);
        if (!waitFor([this] { return ::kill(static_cast<pid_t>(m_pid), 0) != 0; }, 2000))
            ::kill(static_cast<pid_t>(m_pid), SIGKILL);
    }
    ForkedProcess(const ForkedProcess &) = delete;
    ForkedProcess &operator=(const ForkedProcess &) = delete;
    void reset(qint64 pid) { m_pid = pid; }

private:
    qint64 m_pid = 0;
};

// Runs a tool to its end; its standard output, or nothing when it failed.
std::optional<QString> runTool(const QProcessEnvironment &env, const QString &program, const QStringList &arguments)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program, arguments);
    if (!p.waitForFinished(kStepTimeoutMs) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(p.readAllStandardOutput());
}

struct WindowInfo
{
    QString id;
    QRect geometry; // absolute
};

// Windows in an "xwininfo -tree" listing whose line contains the marker.
QList<WindowInfo> windowsIn(const QString &tree, const QString &marker)
{
    // 0x400006 "Kestrune": ("kestrune" "Kestrune")  22x22+0+0  +1257+1
    static const QRegularExpression line(
        QStringLiteral(R"(^\s*(0x[0-9a-f]+)\s.*\s(\d+)x(\d+)[+-]-?\d+[+-]-?\d+\s+\+(-?\d+)\+(-?\d+)\s*$)"));
    QList<WindowInfo> out;
    for (const QString &l : tree.split(QLatin1Char('\n'))) {
        if (!l.contains(marker))
            continue;
        const QRegularExpressionMatch m = line.match(l);
        if (!m.hasMatch())
            continue;
        out.append({m.captured(1),
                    QRect(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(2).toInt(), m.captured(3).toInt())});
    }
    return out;
}

class HeadlessRunTest : public testing::Test
{
protected:
    void SetUp() override
    {
        for (const char *tool : {"Xvfb", "trayer", "xdotool", "xwininfo", "dbus-daemon"}) {
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                GTEST_SKIP() << tool << " is missing; scripts/install-deps.sh installs it";
        }
        ASSERT_TRUE(m_fixture.ok()) << m_fixture.error().toStdString();
        ASSERT_TRUE(
            m_fixture.install(FixtureApp{QStringLiteral("alpha-browser.desktop"), QStringLiteral("Alpha Browser"),
                                         FixtureHome::schemeTypes({"http", "https"})}));
        ASSERT_TRUE(
            m_fixture.install(FixtureApp{QStringLiteral("gamma-browser.desktop"), QStringLiteral("Gamma Browser"),
                                         FixtureHome::schemeTypes({"http", "https"})}));
        ASSERT_TRUE(m_fixture.install(FixtureApp{QStringLiteral("beta-mail.desktop"), QStringLiteral("Beta Mail"),
                                                 FixtureHome::schemeTypes({"mailto"})}));
        ASSERT_TRUE(m_fixture.writeMimeAppsList(QStringLiteral("[Default Applications]\n"
                                                               "x-scheme-handler/http=alpha-browser.desktop\n"
                                                               "x-scheme-handler/https=alpha-browser.desktop\n"
                                                               "x-scheme-handler/mailto=beta-mail.desktop\n")));

        m_env = m_fixture.environment();
        m_env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        m_env.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), QStringLiteral("disabled:"));
        m_env.remove(QStringLiteral("DISPLAY"));
        m_env.remove(QStringLiteral("WAYLAND_DISPLAY"));

        startDisplay();
        startSessionBus();
    }

    // A free display number, picked by the server itself.
    void startDisplay()
    {
        m_xvfb = std::make_unique<Child>(m_env);
        ASSERT_TRUE(m_xvfb->start(QStringLiteral("Xvfb"),
                                  {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                   QStringLiteral("0"), QStringLiteral("1280x800x24"), QStringLiteral("-nolisten"),
                                   QStringLiteral("tcp")}));
        static const QRegularExpression number(QStringLiteral("^(\\d+)$"), QRegularExpression::MultilineOption);
        QString display;
        ASSERT_TRUE(waitFor([&] {
            const QRegularExpressionMatch m = number.match(m_xvfb->output());
            if (m.hasMatch())
                display = QStringLiteral(":") + m.captured(1);
            return !display.isEmpty();
        })) << "Xvfb gave no display: "
            << m_xvfb->output().toStdString();
        m_env.insert(QStringLiteral("DISPLAY"), display);
    }

    void startSessionBus()
    {
        QProcess bus;
        bus.setProcessEnvironment(m_env);
        bus.start(QStringLiteral("dbus-daemon"),
                  {QStringLiteral("--session"), QStringLiteral("--fork"), QStringLiteral("--print-address=1"),
                   QStringLiteral("--print-pid=1")});
        ASSERT_TRUE(bus.waitForFinished(kStepTimeoutMs));
        const QStringList lines =
            QString::fromUtf8(bus.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), 2) << lines.join(QLatin1Char('|')).toStdString();
        m_bus.reset(lines.at(1).trimmed().toLongLong());
        m_env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), lines.at(0).trimmed());
    }

    void startTray()
    {
        m_trayer = std::make_unique<Child>(m_env);
        ASSERT_TRUE(
            m_trayer->start(QStringLiteral("trayer"),
                            {QStringLiteral("--edge"), QStringLiteral("top"), QStringLiteral("--align"),
                             QStringLiteral("right"), QStringLiteral("--widthtype"), QStringLiteral("request"),
                             QStringLiteral("--height"), QStringLiteral("24"), QStringLiteral("--expand"),
                             QStringLiteral("false"), QStringLiteral("--SetDockType"), QStringLiteral("true")}));
        ASSERT_TRUE(waitFor([&] { return !trayWindows().isEmpty(); })) << m_trayer->output().toStdString();
        m_trayWindow = trayWindows().first().id;
    }

    QList<WindowInfo> trayWindows()
    {
        const auto tree =
            runTool(m_env, QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")});
        return tree ? windowsIn(*tree, QStringLiteral("(\"panel\" \"trayer\")")) : QList<WindowInfo>();
    }

    // Our icon as the tray embedded it.
    std::optional<WindowInfo> dockedIcon()
    {
        const auto tree =
            runTool(m_env, QStringLiteral("xwininfo"), {QStringLiteral("-tree"), QStringLiteral("-id"), m_trayWindow});
        if (!tree)
            return std::nullopt;
        const QList<WindowInfo> icons = windowsIn(*tree, QStringLiteral("(\"kestrune\" \"Kestrune\")"));
        if (icons.isEmpty())
            return std::nullopt;
        return icons.first();
    }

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

    void clickAt(const QPoint &at)
    {
        ASSERT_TRUE(runTool(m_env, QStringLiteral("xdotool"),
                            {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                             QStringLiteral("click"), QStringLiteral("1")}));
    }

    QString lockFilePath() const
    {
        return QDir(m_env.value(QStringLiteral("XDG_RUNTIME_DIR"))).filePath(QStringLiteral(KESTRUNE_APP_ID ".lock"));
    }

    FixtureHome m_fixture;
    QProcessEnvironment m_env;
    // Declared so that they end in reverse: the app, the tray, the bus, the server.
    std::unique_ptr<Child> m_xvfb;
    ForkedProcess m_bus;
    std::unique_ptr<Child> m_trayer;
    QString m_trayWindow;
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
    ASSERT_TRUE(waitFor([&] { return (icon = dockedIcon()).has_value() && !icon->geometry.isEmpty(); }))
        << app.output().toStdString();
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
    clickAt(icon->geometry.center());
    EXPECT_TRUE(app.waitForOutput(
        QStringLiteral("🛡️ Panel opened: browser: Alpha Browser [protected], email: Beta Mail [protected]")))
        << app.output().toStdString();
    EXPECT_TRUE(waitFor([&] { return panelVisible(); }));

    // A second click closes it again.
    clickAt(icon->geometry.center());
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
    m_trayer.reset();
    QThread::msleep(1000);
    EXPECT_EQ(app.process().state(), QProcess::Running);
    startTray();
    ASSERT_FALSE(HasFatalFailure());
    std::optional<WindowInfo> icon;
    EXPECT_TRUE(waitFor([&] { return (icon = dockedIcon()).has_value() && !icon->geometry.isEmpty(); }))
        << app.output().toStdString();

    // Nothing of ours noticed: the icon was shown once and never looked for again.
    EXPECT_EQ(app.output().count(QStringLiteral("✅ Tray icon shown")), 1);
    EXPECT_FALSE(app.output().contains(QStringLiteral("⚠️ No system tray"))) << app.output().toStdString();
}

} // namespace
} // namespace kestrune
