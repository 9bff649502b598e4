#include "ChildMode.h"
#include "FeedbackTestSupport.h"
#include "HeadlessSession.h"

#include "SettingsTabArea.h"
#include "ui/settings/feedback/MoodButton.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QFile>
#include <QStandardPaths>

#include <cstdio>

using namespace kestrune;
using namespace kestrune::test;

namespace {

constexpr char kChildMode[] = "feedback-atspi";

// Lists every focusable object of our process in the AT-SPI tree as
// "role|name", one a line.
const char kDump[] = R"(
import pyatspi, sys
def walk(acc, out):
    try:
        if acc.getState().contains(pyatspi.STATE_FOCUSABLE):
            out.append(acc.getRoleName() + "|" + acc.name)
        for i in range(acc.childCount):
            child = acc.getChildAtIndex(i)
            if child is not None:
                walk(child, out)
    except Exception:
        pass
desktop = pyatspi.Registry.getDesktop(0)
for i in range(desktop.childCount):
    app = desktop.getChildAtIndex(i)
    if app is not None and app.name == sys.argv[1]:
        out = []
        walk(app, out)
        print("\n".join(out))
)";

class FeedbackAtSpi : public HeadlessSession
{};

} // namespace

// The view as a screen reader finds it: the test runs itself again on a
// private X server and bus with the accessibility bus started, and reads the
// tree with pyatspi.
TEST_F(FeedbackAtSpi, EveryControlShowsNamedInTheTree)
{
    const QString launcher = QStringLiteral("/usr/libexec/at-spi-bus-launcher");
    if (!QFile::exists(launcher))
        FAIL() << "at-spi2-core is missing; scripts/install-deps.sh installs it";
    if (QProcess::execute(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QStringLiteral("import pyatspi")})
        != 0)
        FAIL() << "python3-pyatspi is missing; scripts/install-deps.sh installs it";

    // The launcher reads its settings from the system's schemas, which the
    // fixture's data folders leave out.
    QProcessEnvironment busEnv = m_env;
    busEnv.insert(QStringLiteral("GSETTINGS_SCHEMA_DIR"), QStringLiteral("/usr/share/glib-2.0/schemas"));
    Child bus(busEnv);
    ASSERT_TRUE(bus.start(launcher, {QStringLiteral("--launch-immediately")}));
    // The view asks for the accessibility bus when it starts: only then.
    QDBusConnection probe = m_bus->connect(QStringLiteral("probe"));
    ASSERT_TRUE(
        waitFor([&] { return probe.interface()->isServiceRegistered(QStringLiteral("org.a11y.Bus")).value(); }, 30000))
        << bus.output().toStdString();

    QProcessEnvironment childEnv = m_env;
    childEnv.insert(QString::fromLatin1(kChildModeVariable), QString::fromLatin1(kChildMode));
    childEnv.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    childEnv.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    childEnv.insert(QStringLiteral("KESTRUNE_TEST_KEEP_BUS"), QStringLiteral("1"));
    Child view(childEnv);
    ASSERT_TRUE(view.start(QCoreApplication::applicationFilePath(), {}));
    ASSERT_TRUE(view.waitForOutput(QStringLiteral("feedback view shown"), 30000)) << view.output().toStdString();

    const QStringList expected{
        QStringLiteral("radio button|Very unhappy"), QStringLiteral("radio button|Unhappy"),
        QStringLiteral("radio button|Neutral"),      QStringLiteral("radio button|Happy"),
        QStringLiteral("radio button|Delighted"),    QStringLiteral("text|Write your message here…"),
        QStringLiteral("radio button|Cool app"),     QStringLiteral("radio button|Idea"),
        QStringLiteral("radio button|Problem"),      QStringLiteral("radio button|Translation"),
        QStringLiteral("radio button|Other"),        QStringLiteral("push button|Send feedback"),
    };
    QStringList found;
    const bool complete = waitFor(
        [&] {
            const auto listed =
                runTool(m_env, QStringLiteral("/usr/bin/python3"),
                        {QStringLiteral("-c"), QString::fromLatin1(kDump), QStringLiteral("feedback-atspi")});
            found = listed ? listed->split(QLatin1Char('\n'), Qt::SkipEmptyParts) : QStringList();
            return std::all_of(expected.begin(), expected.end(), [&](const QString &e) { return found.contains(e); });
        },
        30000);
    EXPECT_TRUE(complete) << "found:\n"
                          << found.join(QChar(u'\n')).toStdString()
                          << "\naccessibility bus: " << bus.output().toStdString();
    for (const QString &entry : found)
        EXPECT_FALSE(entry.endsWith(u'|')) << "a control without a name: " << entry.toStdString();
}

namespace {

// The other side, run by the test above: shows the view and waits until the
// parent has read the tree and ends this process.
int showFeedbackViewForTheTree()
{
    QCoreApplication::setApplicationName(QStringLiteral("feedback-atspi"));
    FakeSettingsStore settings;
    FakeConsole console;
    FakeClock clock;
    LanguageManager language(settings, console, clock, {QStringLiteral("en")});
    FeedbackSender sender(FeedbackSender::Settings{});
    QWidget window;
    window.resize(test::kTabArea);
    auto *view = new FeedbackView(language, sender, &window);
    view->setGeometry(window.rect());
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    std::printf("feedback view shown\n");
    std::fflush(stdout);
    QTest::qWait(60000);
    return 0;
}

[[maybe_unused]] const bool kRegistered = registerChildMode(kChildMode, &showFeedbackViewForTheTree);

} // namespace
