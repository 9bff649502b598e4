/*
 * Drives a program as a user would on a private X server. SetUp checks the tools, fills a fixture
 * desktop, starts Xvfb and then a session bus, and collects in m_env what every later child
 * process needs. The tray functions and click() run xwininfo and xdotool in that environment and
 * read window ids and rectangles from the printed text. startTray() has to come before
 * dockedIcon(), which searches inside the window whose id startTray() stored. Programs that keep
 * running are held as Child objects, which stop them on destruction; tools that run to an end go
 * through runTool().
 */
#include "HeadlessSession.h"

#include "BuildConfig.h"
#include "ChildProcess.h"
#include "EventLoopWait.h"

#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>

namespace kestrune::test {

namespace {

// Both the size Xvfb is started with and the bounds dockedIcon() holds the tray against, so the
// two stay in step.
const QRect kScreen(0, 0, 1280, 800);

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
        // The pattern captures the size before the absolute position, hence the order 4, 5, 2, 3.
        // The sample line above gives the id 0x400006 and QRect(1257, 1, 22, 22); its "+0+0",
        // relative to the parent, is matched but not kept.
        out.append({m.captured(1),
                    QRect(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(2).toInt(), m.captured(3).toInt())});
    }
    return out;
}

} // namespace

bool waitFor(const std::function<bool()> &done, int timeoutMs)
{
    // Often enough for a user's eye; the questions run tools.
    return waitUntil(done, timeoutMs, 20);
}

Child::Child(const QProcessEnvironment &env)
{
    m_process.setProcessEnvironment(env);
    // Merged, so that output() also holds what the program writes to standard error and failure
    // messages can show it.
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    endWithThisProcess(m_process);
}

bool Child::start(const QString &program, const QStringList &arguments)
{
    m_process.start(program, arguments);
    // True means only that the process was launched. Whether it is ready is for the caller to wait
    // for, as startDisplay() does with the display number.
    return m_process.waitForStarted(kStepTimeoutMs);
}

void Child::stop()
{
    // Makes a second call harmless: the destructor calls stop() again after a test has done so.
    if (m_process.state() == QProcess::NotRunning)
        return;
    // A polite request first, then a kill after three seconds; the second wait collects the killed
    // process before m_process is destroyed.
    m_process.terminate();
    if (!m_process.waitForFinished(3000)) {
        m_process.kill();
        m_process.waitForFinished(3000);
    }
}

QString Child::output()
{
    // Zero timeout: takes in what is already in the pipe without blocking. readAll() empties the
    // process's buffer, so the text is gathered in m_seen and repeated calls return all of it.
    m_process.waitForReadyRead(0);
    m_seen += QString::fromUtf8(m_process.readAll());
    return m_seen;
}

bool Child::waitForOutput(const QString &text, int timeoutMs)
{
    // The wait also ends when the process exits, as no more text would come. The check after it
    // tells a match from an early exit and picks up the last words printed.
    return waitFor([&] { return output().contains(text) || m_process.state() == QProcess::NotRunning; }, timeoutMs)
           && output().contains(text);
}

std::optional<QString> runTool(const QProcessEnvironment &env, const QString &program, const QStringList &arguments)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program, arguments);
    // A tool that cannot start, overruns the deadline, crashes or exits with a code other than 0
    // gives the same empty answer. After a timeout the destructor of p kills it.
    if (!p.waitForFinished(kStepTimeoutMs) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(p.readAllStandardOutput());
}

void HeadlessSession::SetUp()
{
    // A missing tool skips the test rather than failing it. GTEST_SKIP returns from SetUp, so
    // nothing has been started at that point.
    for (const char *tool : {"Xvfb", "trayer", "xdotool", "xwininfo", "dbus-daemon"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            GTEST_SKIP() << tool << " is missing; scripts/install-deps.sh installs it";
    }
    ASSERT_TRUE(m_fixture.ok()) << m_fixture.error().toStdString();
    ASSERT_TRUE(m_fixture.install(FixtureApp{QStringLiteral("alpha-browser.desktop"), QStringLiteral("Alpha Browser"),
                                             FixtureHome::schemeTypes({"http", "https"})}));
    ASSERT_TRUE(m_fixture.install(FixtureApp{QStringLiteral("gamma-browser.desktop"), QStringLiteral("Gamma Browser"),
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
    // The caller's own displays are taken out; startDisplay() puts DISPLAY back with the private
    // server's number.
    m_env.remove(QStringLiteral("DISPLAY"));
    m_env.remove(QStringLiteral("WAYLAND_DISPLAY"));

    startDisplay();
    // A fatal assertion in a helper returns from that helper alone, so SetUp has to ask and stop
    // here itself.
    ASSERT_FALSE(HasFatalFailure());
    m_bus = std::make_unique<PrivateBus>();
    ASSERT_TRUE(m_bus->isRunning()) << "dbus-daemon could not be started";
    // A Child copies the environment when it is made, so programs meant to use this bus have to be
    // created after this line.
    m_env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_bus->address());
}

// A free display number, picked by the server itself.
void HeadlessSession::startDisplay()
{
    m_xvfb = std::make_unique<Child>(m_env);
    ASSERT_TRUE(
        m_xvfb->start(QStringLiteral("Xvfb"),
                      {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                       QStringLiteral("0"), QStringLiteral("%1x%2x24").arg(kScreen.width()).arg(kScreen.height()),
                       // Until the tray starts, each polling tool is the server's
                       // last client; without this it resets whenever one leaves.
                       QStringLiteral("-noreset"), QStringLiteral("-nolisten"), QStringLiteral("tcp")}));
    // The output is merged and may hold warnings too, so a line of digits alone is looked for:
    // "99" becomes ":99".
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

void HeadlessSession::startTray()
{
    m_trayer = std::make_unique<Child>(m_env);
    ASSERT_TRUE(m_trayer->start(QStringLiteral("trayer"),
                                {QStringLiteral("--edge"), QStringLiteral("top"), QStringLiteral("--align"),
                                 QStringLiteral("right"), QStringLiteral("--widthtype"), QStringLiteral("request"),
                                 QStringLiteral("--height"), QStringLiteral("24"), QStringLiteral("--expand"),
                                 QStringLiteral("false"), QStringLiteral("--SetDockType"), QStringLiteral("true")}));
    // A launched process has no window yet, and dockedIcon() needs the window's id.
    ASSERT_TRUE(waitFor([&] { return !trayWindows().isEmpty(); }))
        << "trayer: " << m_trayer->output().toStdString() << "\nXvfb on "
        << m_env.value(QStringLiteral("DISPLAY")).toStdString() << ": " << m_xvfb->output().toStdString();
    m_trayWindow = trayWindows().first().id;
}

void HeadlessSession::stopTray()
{
    // Resetting the Child ends the process. With the id cleared, dockedIcon() returns at once
    // instead of asking for a window that is gone.
    m_trayer.reset();
    m_trayWindow.clear();
}

QList<WindowInfo> HeadlessSession::trayWindows()
{
    const auto tree = runTool(m_env, QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")});
    // A failed xwininfo looks the same as no tray, which suits callers that poll.
    return tree ? windowsIn(*tree, QStringLiteral("(\"panel\" \"trayer\")")) : QList<WindowInfo>();
}

std::optional<WindowInfo> HeadlessSession::dockedIcon()
{
    if (m_trayWindow.isEmpty())
        return std::nullopt;
    const auto tree =
        runTool(m_env, QStringLiteral("xwininfo"), {QStringLiteral("-tree"), QStringLiteral("-id"), m_trayWindow});
    if (!tree)
        return std::nullopt;
    const QList<WindowInfo> icons = windowsIn(*tree, QStringLiteral("(\"kestrune\" \"Kestrune\")"));
    if (icons.isEmpty() || icons.first().geometry.isEmpty())
        return std::nullopt;
    // Right after docking the tray moves and resizes itself around the new
    // icon; until it has, the icon is not where a click would find it.
    const QList<WindowInfo> trays = trayWindows();
    const auto tray =
        std::find_if(trays.begin(), trays.end(), [&](const WindowInfo &w) { return w.id == m_trayWindow; });
    // Both rectangles are absolute and can be compared directly. A tray 24 wide at x 1257 reaches
    // column 1280, past the screen's last column 1279, and counts as not laid out yet.
    if (tray == trays.end() || !kScreen.contains(tray->geometry) || !tray->geometry.contains(icons.first().geometry))
        return std::nullopt;
    return icons.first();
}

// Only the id and the size are used: a 22x22 icon is clicked at 11,11. True means that xdotool
// succeeded, not that the program reacted.
bool HeadlessSession::click(const WindowInfo &window)
{
    // Relative to the window where it is now, not where it was last seen.
    return runTool(m_env, QStringLiteral("xdotool"),
                   {QStringLiteral("mousemove"), QStringLiteral("--window"), window.id,
                    QString::number(window.geometry.width() / 2), QString::number(window.geometry.height() / 2),
                    QStringLiteral("click"), QStringLiteral("1")})
        .has_value();
}

QString HeadlessSession::lockFilePath() const
{
    // Beside the settings file.
    return QDir(m_env.value(QStringLiteral("XDG_CONFIG_HOME")))
        .filePath(QStringLiteral("kestrune/" KESTRUNE_APP_ID ".lock"));
}

} // namespace kestrune::test
