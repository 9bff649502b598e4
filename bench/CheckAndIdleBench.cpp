// `make bench`: what a user's check of the defaults costs next to the spawn
// of xdg-mime that a shell script would make, how the program starts next to
// a bare Qt tray program, how often the idle program wakes up and what it
// keeps in memory after the settings window and after an update check.
// Measured side by side in one run on a fixture desktop; prints its figures
// and whether each goal is met, and fails when one is not. Not part of the
// test suite.

#include "BuildConfig.h"
#include "ChildMode.h"
#include "ChildProcess.h"
#include "FakeAlertPresenter.h"
#include "FakeStatusNotifierWatcher.h"
#include "FakeSystemEvents.h"
#include "HeadlessSession.h"
#include "LogTabTimings.h"
#include "TestFiles.h"

#include "core/Settings.h"
#include "core/handlers/BrowserManager.h"
#include "core/handlers/ChangeLog.h"
#include "core/handlers/EmailClientManager.h"
#include "core/handlers/HandlerRecord.h"
#include "core/i18n/LanguageManager.h"
#include "platform/Clock.h"
#include "platform/Console.h"
#include "platform/IniSettingsStore.h"
#include "platform/Services.h"
#include "platform/linux/GioHandlerRegistry.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QUuid>

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace kestrune {
namespace {

using namespace test;

// The goals.
constexpr double kMaxShareOfSpawn = 0.01;
constexpr double kMaxBlockMs = 5.0;
constexpr double kMaxWakeUpsPerMinute = 2.0;
constexpr double kMaxRssMb = 40.0;
constexpr double kMaxStartRatio = 1.5;
constexpr std::chrono::milliseconds kMaxFrame{16};

constexpr int kWarmChecks = 200;
constexpr int kChanges = 40;
constexpr int kFolderChanges = 20;
constexpr int kColdRuns = 10;
constexpr int kStartPairs = 21;
constexpr int kLogEntries = 1000;
// A desktop's entries were written long before a check; one written in the
// last two seconds is read again at every check, as a rewrite may keep its
// timestamps.
constexpr unsigned long kSettleMs = 2500;
// After a change, how long the threads that react to it may work before its
// CPU is read (the notice thread's re-read may come after the check).
constexpr unsigned long kChangeTailMs = 100;
// Qt's pooled threads end 30 s after their last job: memory is read once
// they are gone, as a user's idle program would be.
constexpr unsigned long kQuietAfterMs = 32'000;
// The idle window opens once start-up has settled: past the first checks,
// the tray's looking and a one-off wake-up 30 s after launch (no timer of
// Kestrune's own), and closes before the update check at 120 s.
constexpr unsigned long kIdleFromSeconds = 35;

const char kColdMode[] = "bench-cold-check";
const char kShownLine[] = "✅ Tray icon shown";

struct Timings
{
    std::vector<double> ms;

    void add(double value) { ms.push_back(value); }
    double median() const
    {
        std::vector<double> sorted = ms;
        std::sort(sorted.begin(), sorted.end());
        if (sorted.empty())
            return 0;
        const size_t mid = sorted.size() / 2;
        return sorted.size() % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
    }
    double max() const { return ms.empty() ? 0 : *std::max_element(ms.begin(), ms.end()); }
    // The value below which the given share of the timings lie.
    double quantile(double share) const
    {
        std::vector<double> sorted = ms;
        std::sort(sorted.begin(), sorted.end());
        if (sorted.empty())
            return 0;
        return sorted[std::min(sorted.size() - 1, size_t(share * double(sorted.size() - 1) + 0.5))];
    }
};

// Runs the work once on the calling thread. Nanoseconds divided by 1e6 keep the fraction; whole
// milliseconds would show a check of 0.2 ms as 0.
template<typename Work>
double timedMs(Work work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

// CPU time of every thread of this process.
double processCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

// CPU time of the children this process has waited for, theirs included.
double childrenCpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3
           + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

// Context switches of every thread of a process: each voluntary one is a
// sleep that ended, the wake-ups an idle program should not have.
struct Switches
{
    qint64 voluntary = 0;
    // The main thread's share of voluntary, already contained in it; don't add the two.
    qint64 mainThread = 0;
};

Switches switchesOf(qint64 pid)
{
    Switches out;
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    for (const QString &task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile status(tasks + QLatin1Char('/') + task + QStringLiteral("/status"));
        if (!status.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray &line : status.readAll().split('\n')) {
            const QList<QByteArray> parts = line.simplified().split(' ');
            if (parts.size() == 2 && parts[0] == "voluntary_ctxt_switches:") {
                out.voluntary += parts[1].toLongLong();
                if (task.toLongLong() == pid)
                    out.mainThread += parts[1].toLongLong();
            }
        }
    }
    return out;
}

struct Memory
{
    double rssMb = 0;
    int threads = 0;
};

Memory memoryOf(qint64 pid)
{
    Memory out;
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : status.readAll().split('\n')) {
            const QList<QByteArray> parts = line.simplified().split(' ');
            if (parts.size() >= 2 && parts[0] == "VmRSS:")
                out.rssMb = parts[1].toDouble() / 1024.0;
            if (parts.size() >= 2 && parts[0] == "Threads:")
                out.threads = parts[1].toInt();
        }
    }
    return out;
}

const char *verdict(bool met)
{
    return met ? "met" : "not met";
}

class QuietConsole final : public Console
{
public:
    void printLine(const QString &) override { ++lines; }
    int lines = 0;
};

// A user protecting both defaults: the two managers on the real registry,
// settings file and change log, checked as a screen unlock checks them. The
// alerts they raise stay open, unanswered.
struct CheckRig
{
    IniSettingsStore store;
    QuietConsole console;
    SystemClock clock;
    GioHandlerRegistry registry{GioHandlerRegistry::kSettleTimeout, &console};
    FakeSystemEvents events;
    FakeAlertPresenter browserAlerts;
    FakeAlertPresenter emailAlerts;
    std::unique_ptr<BrowserManager> browser;
    std::unique_ptr<EmailClientManager> email;

    explicit CheckRig(const QString &settingsFile)
        : store(settingsFile)
    {
        installServices({&store, &console, &clock});
    }

    // What building the managers costs: their first read of the defaults.
    void build()
    {
        auto deps = [&](AlertPresenter &alerts) {
            return HandlerManagerDependencies{
                store, console, clock, registry, events, alerts, LogManager::shared(), LanguageManager::shared(),
                false};
        };
        browser = std::make_unique<BrowserManager>(deps(browserAlerts));
        email = std::make_unique<EmailClientManager>(deps(emailAlerts));
    }

    // One unlock: both managers check. The main thread's time in it; the
    // work it posts runs afterwards.
    double check()
    {
        const double ms = timedMs([&] { events.unlockScreen(); });
        QCoreApplication::processEvents();
        return ms;
    }

    QString currentBrowser() const
    {
        const std::optional<HandlerEntry> &current = browser->currentDefault();
        return current ? current->bundleIdentifier : QString();
    }
};

QString settingsFileIn(const QString &configHome)
{
    return configHome + QStringLiteral("/kestrune/kestrune.conf");
}

// The variables the test main sets for a child of its own, kept by the
// parent under another name so that the child sees the parent's desktop.
const char *const kDesktopVariables[] = {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"};

QString keptName(const char *variable)
{
    return QStringLiteral("KESTRUNE_BENCH_KEEP_") + QString::fromLatin1(variable);
}

// A fresh process: the managers built on the parent's desktop and settings
// (their first read of the defaults), then one unlock check. Prints the wall
// and CPU milliseconds of the two together.
int coldCheck()
{
    for (const char *variable : kDesktopVariables)
        qputenv(variable, qgetenv(keptName(variable).toLatin1().constData()));
    CheckRig rig(settingsFileIn(qEnvironmentVariable("XDG_CONFIG_HOME")));
    const double cpu = processCpuMs();
    const double ms = timedMs([&] {
        rig.build();
        rig.check();
    });
    std::printf("%f %f\n", ms, processCpuMs() - cpu);
    return rig.currentBrowser().isEmpty() ? 1 : 0;
}

const bool kColdModeRegistered = registerChildMode(kColdMode, coldCheck);

// One case of checks: per check the CPU of all threads (a change's included)
// and the main thread's time in the check.
struct CheckCase
{
    explicit CheckCase(const QString &name)
        : what(name)
    {
    }

    QString what;
    Timings cpu;
    Timings block;
    int missed = 0;
    // The CPU of the changes away from the target, which are recorded, and
    // of the others.
    Timings recordedCpu;
    Timings otherCpu;
    Timings recordedBlock;
    Timings otherBlock;
};

class Bench : public HeadlessSession
{
protected:
    const QString alpha = QStringLiteral("alpha-browser.desktop");
    const QString gamma = QStringLiteral("gamma-browser.desktop");
    const QString mail = QStringLiteral("beta-mail.desktop");

    Timings m_spawnWall;
    Timings m_spawnCpu;

    void writeDefaults(const QString &browser)
    {
        // The two-argument arg() fills both places in one pass, and %1 stands for both web
        // schemes, so http and https always name the same browser. A failed ASSERT here leaves
        // only this helper, not the test that called it.
        ASSERT_TRUE(m_fixture.writeMimeAppsList(QStringLiteral("[Default Applications]\n"
                                                               "x-scheme-handler/http=%1\n"
                                                               "x-scheme-handler/https=%1\n"
                                                               "x-scheme-handler/mailto=%2\n")
                                                    .arg(browser, mail)));
    }

    // What a shell script would run for one default; its wall and CPU time
    // join the run's figures.
    void spawn()
    {
        QProcess p;
        p.setProcessEnvironment(m_fixture.environment());
        const double cpu = childrenCpuMs();
        const double ms = timedMs([&] {
            p.start(QStringLiteral("xdg-mime"),
                    {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("x-scheme-handler/https")});
            p.waitForFinished(10000);
        });
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        m_spawnWall.add(ms);
        m_spawnCpu.add(childrenCpuMs() - cpu);
    }

    // Settings of a user protecting both defaults, checked every minute (so
    // that a monitoring tick falls inside the idle window), with a full
    // change log.
    void writeSettings()
    {
        IniSettingsStore store(settingsFileIn(m_fixture.configHome()));
        const QString apps = m_fixture.applicationsDir();
        const Browser browser(QStringLiteral("Alpha Browser"), alpha, apps + QLatin1Char('/') + alpha, std::nullopt);
        const EmailClient client(QStringLiteral("Beta Mail"), mail, apps + QLatin1Char('/') + mail, std::nullopt);
        for (const HandlerSettings *s : {&settings::browser, &settings::email}) {
            store.set(s->hasLaunchedBefore, true);
            store.set(s->monitoringEnabled, true);
            store.set(s->checkInterval, CheckInterval::OneMinute);
            store.set(s->checkOnWake, true);
            store.set(s->checkOnUnlock, true);
            store.set(s->checkOnLogin, true);
        }
        store.set(settings::browser.target, browser.toJson());
        store.set(settings::email.target, client.toJson());

        const double referenceDate = double(QDateTime(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC).toSecsSinceEpoch());
        const double now = double(QDateTime::currentSecsSinceEpoch()) - referenceDate;
        QJsonArray log;
        for (int i = 0; i < kLogEntries; ++i) {
            QJsonObject entry;
            entry.insert(QStringLiteral("id"), QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper());
            entry.insert(QStringLiteral("type"), i % 2 ? QStringLiteral("email") : QStringLiteral("browser"));
            entry.insert(QStringLiteral("message"), QStringLiteral("Changed from Gamma Browser to Alpha Browser"));
            entry.insert(QStringLiteral("timestamp"), now - 3600.0 * i);
            log.append(entry);
        }
        store.set(settings::changeLog, QJsonDocument(log).toJson(QJsonDocument::Compact));
    }

    // Changes made from outside, one after the other, each with the check
    // that follows it (after `pause`), and a spawn beside it.
    void runChanges(CheckRig &rig, CheckCase &out, int count, unsigned long pauseMs,
                    const std::function<void(int)> &alsoChange = {})
    {
        QString expected = rig.currentBrowser();
        for (int i = 0; i < count; ++i) {
            expected = expected == alpha ? gamma : alpha;
            writeDefaults(expected);
            if (alsoChange)
                alsoChange(i);
            const double cpu = processCpuMs();
            if (pauseMs)
                QThread::msleep(pauseMs);
            out.block.add(rig.check());
            if (rig.currentBrowser() != expected)
                ++out.missed;
            QThread::msleep(kChangeTailMs);
            out.cpu.add(processCpuMs() - cpu);
            (expected == alpha ? out.otherCpu : out.recordedCpu).add(out.cpu.ms.back());
            (expected == alpha ? out.otherBlock : out.recordedBlock).add(out.block.ms.back());
            spawn();
        }
    }

    // Wall time from the start of a program to its "tray icon shown" line;
    // negative when it never came.
    double startToShown(const QString &program)
    {
        QProcess p;
        p.setProcessEnvironment(m_env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        endWithThisProcess(p);
        QEventLoop loop;
        QElapsedTimer timer;
        QByteArray seen;
        double shownAt = -1;
        QObject::connect(&p, &QProcess::readyReadStandardOutput, &loop, [&] {
            seen += p.readAll();
            if (shownAt < 0 && seen.contains(kShownLine)) {
                shownAt = double(timer.nsecsElapsed()) / 1e6;
                loop.quit();
            }
        });
        QObject::connect(&p, &QProcess::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(kStepTimeoutMs, &loop, &QEventLoop::quit);
        timer.start();
        p.start(program, {});
        loop.exec();
        p.terminate();
        if (!p.waitForFinished(3000)) {
            p.kill();
            p.waitForFinished(3000);
        }
        return shownAt;
    }

    // A window of the program wider than the panel: the settings window.
    bool settingsWindowShown()
    {
        const auto tree =
            runTool(m_env, QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")});
        if (!tree)
            return false;
        static const QRegularExpression window(QStringLiteral("\\(\"kestrune\" \"Kestrune\"\\)\\s+(\\d+)x(\\d+)"));
        for (const QString &line : tree->split(QLatin1Char('\n'))) {
            const QRegularExpressionMatch m = window.match(line);
            if (m.hasMatch() && m.captured(1).toInt() > 400)
                return true;
        }
        return false;
    }

    bool keys(const QStringList &names)
    {
        return runTool(m_env, QStringLiteral("xdotool"), QStringList{QStringLiteral("key")} + names).has_value();
    }

    void startProgram(Child &app)
    {
        ASSERT_TRUE(app.start(QStringLiteral(KESTRUNE_BINARY_PATH), {}));
        ASSERT_TRUE(waitFor([&] { return dockedIcon().has_value(); })) << app.output().toStdString();
        ASSERT_TRUE(app.waitForOutput(QStringLiteral("🚀 App launched"))) << app.output().toStdString();
    }
};

TEST_F(Bench, ChecksStartIdleAndMemory)
{
    const int idleSeconds = qEnvironmentVariableIsSet("KESTRUNE_BENCH_IDLE_SECONDS")
                                ? qEnvironmentVariableIntValue("KESTRUNE_BENCH_IDLE_SECONDS")
                                : 60;
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("xdg-mime")).isEmpty()) << "xdg-mime is missing";
    // One part alone (checks, start or idle: the idle program and its
    // memory), to look at one figure without waiting for the others.
    const QString only = qEnvironmentVariable("KESTRUNE_BENCH_ONLY");
    const auto measured = [&](const char *part) { return only.isEmpty() || only == QLatin1String(part); };
    ASSERT_TRUE(measured("checks") || measured("start") || measured("idle"))
        << "KESTRUNE_BENCH_ONLY: checks, start or idle";
    writeDefaults(alpha);
    writeSettings();
    QThread::msleep(kSettleMs);

    CheckCase cold{QStringLiteral("cold (new process: managers built, checked)")};
    CheckCase warm{QStringLiteral("warm (nothing changed)")};
    CheckCase rightAfter{QStringLiteral("right after an outside change")};
    CheckCase afterPause{QStringLiteral("50 ms after an outside change")};
    CheckCase folders{QStringLiteral("right after mimeapps.list and apps folder")};
    CheckCase linked{QStringLiteral("right after a change, linked mimeapps.list")};
    CheckCase unrelated{QStringLiteral("after another program's file in ~/.config")};
    test::LogTabTimings logTab;
    int changesRecorded = 0;
    if (measured("checks")) {
        // --- Cold: the first check of a new process, a few times.
        for (int i = 0; i < kColdRuns; ++i) {
            QProcessEnvironment env = m_fixture.environment();
            for (const char *variable : kDesktopVariables)
                env.insert(keptName(variable), env.value(QString::fromLatin1(variable)));
            env.insert(QString::fromLatin1(kChildModeVariable), QString::fromLatin1(kColdMode));
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
            QProcess child;
            child.setProcessEnvironment(env);
            endWithThisProcess(child);
            child.start(QCoreApplication::applicationFilePath(), {});
            ASSERT_TRUE(child.waitForFinished(kStepTimeoutMs));
            const QByteArray out = child.readAllStandardOutput();
            const QList<QByteArray> figures = out.trimmed().split('\n').constLast().split(' ');
            ASSERT_EQ(figures.size(), 2) << out.toStdString() << child.readAllStandardError().toStdString();
            if (child.exitCode() != 0)
                ++cold.missed;
            cold.block.add(figures[0].toDouble());
            cold.cpu.add(figures[1].toDouble());
            spawn();
        }

        // --- In this process: the managers on the fixture, checked on unlock.
        CheckRig rig(settingsFileIn(m_fixture.configHome()));
        rig.build();
        ASSERT_EQ(rig.currentBrowser(), alpha);
        ASSERT_EQ(LogManager::shared().getAllLogs().size(), kLogEntries);
        for (int i = 0; i < 5; ++i)
            rig.check();

        for (int i = 0; i < kWarmChecks; ++i) {
            const double cpu = processCpuMs();
            warm.block.add(rig.check());
            warm.cpu.add(processCpuMs() - cpu);
            if (rig.currentBrowser() != alpha)
                ++warm.missed;
            if (i % 10 == 0)
                spawn();
        }

        runChanges(rig, rightAfter, kChanges, 0);
        runChanges(rig, afterPause, kChanges, 50);

        const FixtureApp delta{QStringLiteral("delta-browser.desktop"), QStringLiteral("Delta Browser"),
                               FixtureHome::schemeTypes({"http", "https"})};
        runChanges(rig, folders, kFolderChanges, 0, [&](int i) {
            if (i % 2 == 0)
                EXPECT_TRUE(m_fixture.install(delta));
            else
                EXPECT_TRUE(m_fixture.uninstall(delta.bundleIdentifier));
        });

        // The user's mimeapps.list as a link into a folder of dotfiles, as a
        // managed home has it; writes then change the file the link names.
        ASSERT_TRUE(m_fixture.linkMimeAppsList(
            QDir(m_fixture.configHome()).filePath(QStringLiteral("../dotfiles/mimeapps.list"))));
        QThread::msleep(kSettleMs);
        rig.check();
        runChanges(rig, linked, kChanges, 0);
        writeDefaults(alpha);
        QThread::msleep(kSettleMs);
        rig.check();
        changesRecorded = int(LogManager::shared().getAllLogs().size());

        // Another program keeps its settings beside the user's associations:
        // its writes must not make anything read the defaults again.
        const QString otherFile = m_fixture.configHome() + QStringLiteral("/editorrc");
        for (int i = 0; i < kChanges; ++i) {
            ASSERT_TRUE(writeFile(otherFile, "[Editor]\nrun=" + QByteArray::number(i) + "\n"));
            const double cpu = processCpuMs();
            unrelated.block.add(rig.check());
            QThread::msleep(kChangeTailMs);
            unrelated.cpu.add(processCpuMs() - cpu);
            if (rig.currentBrowser() != alpha)
                ++unrelated.missed;
        }

        // The Log tab at the cap, on the real settings file.
        logTab = test::timeLogTab(LogManager::shared(), LanguageManager::shared(), rig.console, rig.clock);
    }

    // --- Start-up: to the tray icon, next to a bare Qt program, with a
    // StatusNotifier watcher and host on the bus.
    Timings bareStart;
    Timings ownStart;
    if (measured("start")) {
        QDBusConnection watcherBus = m_bus->connect(QStringLiteral("watcher"));
        ASSERT_TRUE(watcherBus.isConnected());
        auto watcher = std::make_unique<FakeStatusNotifierWatcher>(watcherBus);
        watcher->setHostRegistered(true, false);
        ASSERT_TRUE(watcher->appear());
        for (int i = 0; i < kStartPairs; ++i) {
            // Interleaved, each first in turn, so that a drift of the machine
            // falls on both.
            for (int k = 0; k < 2; ++k) {
                const bool bare = (i + k) % 2 == 0;
                const double ms =
                    startToShown(bare ? QStringLiteral(KESTRUNE_BARE_TRAY_PATH) : QStringLiteral(KESTRUNE_BINARY_PATH));
                ASSERT_GT(ms, 0) << (bare ? "the bare tray program" : "Kestrune") << " never showed its icon";
                (bare ? bareStart : ownStart).add(ms);
            }
        }
        watcher->leave();
        watcher.reset();
    }

    // --- The real program, idle, with an X11 tray. The update check runs
    // two minutes after launch.
    Switches before;
    Switches after;
    Memory idleMemory;
    Memory afterUpdateCheck;
    QString updateOutcome;
    Memory beforeWindow;
    Memory windowOpen;
    Memory afterWindow;
    if (measured("idle")) {
        startTray();
        ASSERT_FALSE(HasFatalFailure());
        {
            Child app(m_env);
            startProgram(app);
            ASSERT_FALSE(HasFatalFailure());
            QThread::sleep(10);
            const qint64 pid = app.process().processId();
            idleMemory = memoryOf(pid);
            QThread::sleep(kIdleFromSeconds - 10);
            before = switchesOf(pid);
            QThread::sleep(static_cast<unsigned long>(idleSeconds));
            after = switchesOf(pid);
            ASSERT_EQ(app.process().state(), QProcess::Running) << app.output().toStdString();

            ASSERT_TRUE(app.waitForOutput(QStringLiteral("⏱️ Startup auto update check fired"), 130'000))
                << app.output().toStdString();
            static const QRegularExpression outcome(
                QStringLiteral("(❌ Update check failed[^\\n]*|❌ No data[^\\n]*|❌ Failed to parse[^\\n]*|✅ No update "
                               "available|✅ Update available!)"));
            ASSERT_TRUE(waitFor([&] { return outcome.match(app.output()).hasMatch(); }, 70'000))
                << app.output().toStdString();
            updateOutcome = outcome.match(app.output()).captured(1);
            QThread::msleep(kQuietAfterMs);
            afterUpdateCheck = memoryOf(pid);
        }

        // --- The real program again: the settings window opened from the panel
        // and closed.
        {
            Child app(m_env);
            startProgram(app);
            ASSERT_FALSE(HasFatalFailure());
            QThread::sleep(3);
            const qint64 pid = app.process().processId();
            beforeWindow = memoryOf(pid);
            const auto icon = dockedIcon();
            ASSERT_TRUE(icon.has_value());
            ASSERT_TRUE(click(*icon));
            ASSERT_TRUE(app.waitForOutput(QStringLiteral("🛡️ Panel opened"))) << app.output().toStdString();
            // The panel opens on its first row: down to Settings.
            ASSERT_TRUE(keys({QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Return")}));
            ASSERT_TRUE(waitFor([&] { return settingsWindowShown(); })) << app.output().toStdString();
            QThread::sleep(1);
            windowOpen = memoryOf(pid);
            ASSERT_TRUE(keys({QStringLiteral("ctrl+w")}));
            ASSERT_TRUE(waitFor([&] { return !settingsWindowShown(); })) << "the settings window stayed open";
            QThread::msleep(kQuietAfterMs);
            afterWindow = memoryOf(pid);
            ASSERT_EQ(app.process().state(), QProcess::Running) << app.output().toStdString();
        }
    }

    // --- Report.
    const double spawnCpu = m_spawnCpu.median();
    bool shareMet = true;
    bool blockMet = true;
    bool foundMet = true;
    double worstBlock = 0;
    if (measured("checks")) {
        std::printf("\nKestrune bench: what a user's check costs (both managers' check, as a screen unlock runs it,\n"
                    "on the real registry, settings file and a change log of %d entries) against one\n"
                    "`xdg-mime query default x-scheme-handler/https` spawn\n\n",
                    kLogEntries);
        QFile loadavg(QStringLiteral("/proc/loadavg"));
        const QByteArray load = loadavg.open(QIODevice::ReadOnly) ? loadavg.readAll().trimmed() : QByteArray("?");
        std::printf("  load average %s on %d processors\n", load.constData(), QThread::idealThreadCount());
        std::printf("  spawn: median %.3f ms wall, %.3f ms CPU (%zu spawns)\n\n", m_spawnWall.median(), spawnCpu,
                    m_spawnWall.ms.size());
        std::printf("  %-44s %10s %10s %10s %10s %7s  %s\n", "", "CPU median", "block med", "block max", "CPU/spawn",
                    "missed", "goals: 1 % / 5 ms");
        const CheckCase *cases[] = {&warm, &rightAfter, &afterPause, &folders, &linked, &unrelated, &cold};
        for (const CheckCase *c : cases) {
            const double share = c->cpu.median() / spawnCpu;
            // A new process looks once a login: it is held to the block only.
            const bool isCold = c == &cold;
            const bool caseShareMet = share <= kMaxShareOfSpawn;
            const bool caseBlockMet = c->block.max() <= kMaxBlockMs;
            shareMet = shareMet && (isCold || caseShareMet);
            blockMet = blockMet && caseBlockMet;
            worstBlock = std::max(worstBlock, c->block.max());
            foundMet = foundMet && c->missed == 0;
            std::printf("  %-44s %7.3f ms %7.3f ms %7.3f ms %8.3f %% %3d/%-3zu  %s / %s\n", qPrintable(c->what),
                        c->cpu.median(), c->block.median(), c->block.max(), share * 100.0, c->missed, c->cpu.ms.size(),
                        isCold ? "-" : verdict(caseShareMet), verdict(caseBlockMet));
        }
        std::printf("\n  The changes away from the target (recorded) and back to it:\n"
                    "  %-44s %10s %10s %10s %10s\n",
                    "", "rec. CPU", "other CPU", "rec. block", "other blk");
        for (const CheckCase *c : cases) {
            if (!c->recordedCpu.ms.empty())
                std::printf("  %-44s %7.3f ms %7.3f ms %7.3f ms %7.3f ms  (medians; longest block %.3f / %.3f ms)\n",
                            qPrintable(c->what), c->recordedCpu.median(), c->otherCpu.median(),
                            c->recordedBlock.median(), c->otherBlock.median(), c->recordedBlock.max(),
                            c->otherBlock.max());
        }
        std::printf("\n  CPU: of all threads, from the change (or the check) until %lu ms after the check; block: the\n"
                    "  main thread's time in the check. Changes alternate between two browsers; one in two is away\n"
                    "  from the target, so it is recorded (the log holds %d entries) and raises an alert left open.\n"
                    "  Cold: a new process builds the two managers (their first read of the defaults) and checks\n"
                    "  once; it runs once a login, so only the 5 ms goal applies to it.\n",
                    kChangeTailMs, changesRecorded);
        const auto msOf = [](std::chrono::nanoseconds d) { return double(d.count()) / 1e6; };
        std::printf("\n  Log tab at the cap (%d entries, on the settings file above), longest hold of the event\n"
                    "  loop: show %.3f ms, filter %.3f ms, scroll to the end %.3f ms%s\n",
                    LogManager::kMaxLogs, msOf(logTab.show), msOf(logTab.filter), msOf(logTab.scroll),
                    logTab.scrolledToEnd ? "" : " (the end was not reached)");
    }

    const double startRatio = measured("start") ? ownStart.median() / bareStart.median() : 0;
    if (measured("start")) {
        std::printf("\nStart to \"Tray icon shown\" (%d interleaved pairs, StatusNotifier watcher with a host):\n",
                    kStartPairs);
        std::printf("  Kestrune %.1f ms, bare Qt tray program %.1f ms (medians): %.2fx\n", ownStart.median(),
                    bareStart.median(), startRatio);
        // How much the machine's load moves the figures.
        std::printf("  middle half: Kestrune %.1f-%.1f ms, bare %.1f-%.1f ms\n", ownStart.quantile(0.25),
                    ownStart.quantile(0.75), bareStart.quantile(0.25), bareStart.quantile(0.75));
    }

    const double perMinute = double(after.voluntary - before.voluntary) * 60.0 / idleSeconds;
    const double mainPerMinute = double(after.mainThread - before.mainThread) * 60.0 / idleSeconds;
    if (measured("idle")) {
        std::printf("\nIdle program (X11 tray, both defaults protected, checked every minute so that a tick falls\n"
                    "inside), %d s from %lu s after launch:\n",
                    idleSeconds, kIdleFromSeconds);
        std::printf("  wake-ups (voluntary context switches, all threads): %.1f a minute (main thread %.1f)\n",
                    perMinute, mainPerMinute);

        std::printf("\nMemory (VmRSS, %lu s after the last work, when Qt's pooled threads have ended):\n",
                    kQuietAfterMs / 1000);
        std::printf("  idle, 10 s after launch               %6.1f MB, %d threads\n", idleMemory.rssMb,
                    idleMemory.threads);
        std::printf("  after the update check at 120 s       %6.1f MB, %d threads (%s)\n", afterUpdateCheck.rssMb,
                    afterUpdateCheck.threads, qPrintable(updateOutcome));
        std::printf("  second run, before the settings window %5.1f MB, %d threads\n", beforeWindow.rssMb,
                    beforeWindow.threads);
        std::printf("  settings window open (from the panel) %6.1f MB, %d threads\n", windowOpen.rssMb,
                    windowOpen.threads);
        std::printf("  after it was closed                   %6.1f MB, %d threads\n", afterWindow.rssMb,
                    afterWindow.threads);
    }

    const bool idleMet = !measured("idle") || perMinute < kMaxWakeUpsPerMinute;
    const bool windowMemoryMet = !measured("idle") || afterWindow.rssMb <= kMaxRssMb;
    const bool updateMemoryMet = !measured("idle") || afterUpdateCheck.rssMb <= kMaxRssMb;
    const bool startMet = !measured("start") || startRatio <= kMaxStartRatio;
    const bool logTabMet =
        !measured("checks")
        || (logTab.scrolledToEnd && std::max({logTab.show, logTab.filter, logTab.scroll}) < kMaxFrame);
    auto goal = [&](const char *part, const QString &what, bool met) {
        if (measured(part))
            std::printf("  %-66s %s\n", qPrintable(what), verdict(met));
    };
    std::printf("\nGoals:\n");
    goal("checks", QStringLiteral("a check <= 1 % of a spawn's CPU (medians, running program)"), shareMet);
    goal("checks",
         QStringLiteral("no main-thread block over 5 ms in a check (longest %1 ms)").arg(worstBlock, 0, 'f', 3),
         blockMet);
    goal("checks", QStringLiteral("every change found by the check after it"), foundMet);
    goal("checks",
         QStringLiteral("Log tab at the cap within a 16 ms frame (longest %1 ms)")
             .arg(double(std::max({logTab.show, logTab.filter, logTab.scroll}).count()) / 1e6, 0, 'f', 3),
         logTabMet);
    goal("idle", QStringLiteral("under 2 wake-ups a minute idle (%1)").arg(perMinute, 0, 'f', 1), idleMet);
    goal("idle", QStringLiteral("RSS <= 40 MB after the settings window (%1 MB)").arg(afterWindow.rssMb, 0, 'f', 1),
         windowMemoryMet);
    goal("idle", QStringLiteral("RSS <= 40 MB after an update check (%1 MB)").arg(afterUpdateCheck.rssMb, 0, 'f', 1),
         updateMemoryMet);
    goal("start", QStringLiteral("start <= 1.5x a bare Qt tray program (%1x)").arg(startRatio, 0, 'f', 2), startMet);
    std::printf("\n");
    std::fflush(stdout);
    EXPECT_TRUE(shareMet && blockMet && foundMet && logTabMet && idleMet && windowMemoryMet && updateMemoryMet
                && startMet)
        << "a goal is not met; see the figures above";
}

} // namespace
} // namespace kestrune
