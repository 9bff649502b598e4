// `make bench`: what one check of the defaults costs next to the spawn of
// xdg-mime that a shell script would make, and how often the idle program
// wakes up. Measured side by side in one run on a fixture desktop; prints its
// figures and whether each goal is met. Not part of the test suite.

#include "BuildConfig.h"
#include "HeadlessSession.h"

#include "core/Settings.h"
#include "core/handlers/HandlerRecord.h"
#include "platform/IniSettingsStore.h"
#include "platform/linux/GioHandlerRegistry.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace kestrune {
namespace {

using namespace test;

// The goals.
constexpr double kMaxShareOfSpawn = 0.01;
constexpr double kMaxCheckMs = 5.0;
constexpr double kMaxWakeUpsPerMinute = 2.0;

// An outside change lands a moment before the check that finds it, as it
// does between two monitoring ticks.
constexpr unsigned long kPauseAfterChangeMs = 50;
constexpr unsigned long kSettleMs = 2500;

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
    double percentile95() const
    {
        std::vector<double> sorted = ms;
        std::sort(sorted.begin(), sorted.end());
        return sorted.empty() ? 0 : sorted[std::min(sorted.size() - 1, sorted.size() * 95 / 100)];
    }
    double max() const { return ms.empty() ? 0 : *std::max_element(ms.begin(), ms.end()); }
};

template<typename Work>
double timedMs(Work work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

// Context switches of every thread of a process: each voluntary one is a
// sleep that ended, the wake-ups an idle program should not have.
struct Switches
{
    qint64 voluntary = 0;
    qint64 involuntary = 0;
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
            if (parts.size() != 2)
                continue;
            if (parts[0] == "voluntary_ctxt_switches:") {
                out.voluntary += parts[1].toLongLong();
                if (task.toLongLong() == pid)
                    out.mainThread += parts[1].toLongLong();
            } else if (parts[0] == "nonvoluntary_ctxt_switches:") {
                out.involuntary += parts[1].toLongLong();
            }
        }
    }
    return out;
}

const char *verdict(bool met)
{
    return met ? "met" : "NOT MET";
}

class Bench : public HeadlessSession
{
protected:
    const QString alpha = QStringLiteral("alpha-browser.desktop");
    const QString gamma = QStringLiteral("gamma-browser.desktop");
    const QString mail = QStringLiteral("beta-mail.desktop");

    void writeDefaults(const QString &browser)
    {
        ASSERT_TRUE(m_fixture.writeMimeAppsList(QStringLiteral("[Default Applications]\n"
                                                               "x-scheme-handler/http=%1\n"
                                                               "x-scheme-handler/https=%1\n"
                                                               "x-scheme-handler/mailto=%2\n")
                                                    .arg(browser, mail)));
    }

    // What a shell script would run for one default.
    double spawnMs()
    {
        QProcess p;
        p.setProcessEnvironment(m_env);
        const double ms = timedMs([&] {
            p.start(QStringLiteral("xdg-mime"),
                    {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("x-scheme-handler/https")});
            p.waitForFinished(10000);
        });
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        return ms;
    }

    // Settings of a user protecting both defaults, checked every ten minutes.
    void writeSettings()
    {
        IniSettingsStore store(m_fixture.configHome() + QStringLiteral("/kestrune/kestrune.conf"));
        const QString apps = m_fixture.applicationsDir();
        const Browser browser(QStringLiteral("Alpha Browser"), alpha, apps + QLatin1Char('/') + alpha, std::nullopt);
        const EmailClient client(QStringLiteral("Beta Mail"), mail, apps + QLatin1Char('/') + mail, std::nullopt);
        for (const HandlerSettings *s : {&settings::browser, &settings::email}) {
            store.set(s->hasLaunchedBefore, true);
            store.set(s->monitoringEnabled, true);
            store.set(s->checkInterval, CheckInterval::TenMinutes);
            store.set(s->checkOnWake, true);
            store.set(s->checkOnUnlock, true);
            store.set(s->checkOnLogin, true);
        }
        store.set(settings::browser.target, browser.toJson());
        store.set(settings::email.target, client.toJson());
    }
};

TEST_F(Bench, ChecksAgainstASpawnAndIdleWakeUps)
{
    const int idleSeconds = qEnvironmentVariableIsSet("KESTRUNE_BENCH_IDLE_SECONDS")
                                ? qEnvironmentVariableIntValue("KESTRUNE_BENCH_IDLE_SECONDS")
                                : 60;
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("xdg-mime")).isEmpty()) << "xdg-mime is missing";

    // --- One check of both defaults through the registry the program uses.
    GioHandlerRegistry registry;
    const auto check = [&] {
        const auto browser = registry.defaultForScheme(QStringLiteral("https"));
        const auto client = registry.defaultForScheme(QStringLiteral("mailto"));
        return std::pair{browser ? browser->bundleIdentifier : QString(),
                         client ? client->bundleIdentifier : QString()};
    };
    // A desktop's entries were written long before a check; one written in
    // the last two seconds is read again at every check, as a rewrite may
    // keep its timestamps.
    QThread::msleep(kSettleMs);
    for (int i = 0; i < 5; ++i)
        check();

    struct Scenario
    {
        const char *what;
        Timings checks;
        Timings spawns;
    };
    Scenario scenarios[] = {{"nothing changed", {}, {}},
                            {"after an outside change", {}, {}},
                            {"after two watched folders changed", {}, {}}};

    for (int i = 0; i < 200; ++i) {
        scenarios[0].checks.add(timedMs([&] { EXPECT_EQ(check().first, alpha); }));
        if (i % 10 == 0)
            scenarios[0].spawns.add(spawnMs());
    }

    QString expected = alpha;
    for (int i = 0; i < 40; ++i) {
        expected = expected == alpha ? gamma : alpha;
        writeDefaults(expected);
        QThread::msleep(kPauseAfterChangeMs);
        scenarios[1].checks.add(timedMs([&] { EXPECT_EQ(check().first, expected) << "the check missed the change"; }));
        scenarios[1].spawns.add(spawnMs());
    }

    const FixtureApp delta{QStringLiteral("delta-browser.desktop"), QStringLiteral("Delta Browser"),
                           FixtureHome::schemeTypes({"http", "https"})};
    for (int i = 0; i < 20; ++i) {
        // mimeapps.list and the applications folder, between two reads.
        expected = expected == alpha ? gamma : alpha;
        writeDefaults(expected);
        if (i % 2 == 0) {
            ASSERT_TRUE(m_fixture.install(delta));
        } else {
            ASSERT_TRUE(m_fixture.uninstall(delta.id));
        }
        QThread::msleep(kPauseAfterChangeMs);
        scenarios[2].checks.add(timedMs([&] { EXPECT_EQ(check().first, expected) << "the check missed the change"; }));
        scenarios[2].spawns.add(spawnMs());
    }

    // --- The real program, idle, with a tray, at a ten-minute interval.
    writeDefaults(alpha);
    writeSettings();
    startTray();
    ASSERT_FALSE(HasFatalFailure());
    Child app(m_env);
    ASSERT_TRUE(app.start(QStringLiteral(KESTRUNE_BINARY_PATH), {}));
    ASSERT_TRUE(waitFor([&] { return dockedIcon().has_value(); })) << app.output().toStdString();
    ASSERT_TRUE(app.waitForOutput(QStringLiteral("🚀 App launched"))) << app.output().toStdString();
    // Start-up work (the login-time check, the update check) is over by then.
    QThread::sleep(10);
    const qint64 pid = app.process().processId();
    const Switches before = switchesOf(pid);
    QThread::sleep(static_cast<unsigned long>(idleSeconds));
    const Switches after = switchesOf(pid);
    ASSERT_EQ(app.process().state(), QProcess::Running) << app.output().toStdString();
    const double perMinute = double(after.voluntary - before.voluntary) * 60.0 / idleSeconds;
    const double mainPerMinute = double(after.mainThread - before.mainThread) * 60.0 / idleSeconds;
    const double involuntaryPerMinute = double(after.involuntary - before.involuntary) * 60.0 / idleSeconds;

    // --- Report.
    std::printf("\nKestrune bench: one check of both defaults (https and mailto, GioHandlerRegistry)\n"
                "against one `xdg-mime query default x-scheme-handler/https` spawn\n\n");
    // The machine's load, as timings on a shared machine wobble with it.
    QFile loadavg(QStringLiteral("/proc/loadavg"));
    const QByteArray load = loadavg.open(QIODevice::ReadOnly) ? loadavg.readAll().trimmed() : QByteArray("?");
    std::printf("  load average %s on %d processors\n\n", load.constData(), QThread::idealThreadCount());
    std::printf("  %-36s %12s %12s %12s %14s %12s\n", "", "check median", "check p95", "check max", "spawn median",
                "check/spawn");
    bool shareMet = true;
    double worstCheck = 0;
    for (const Scenario &s : scenarios) {
        const double share = s.checks.median() / s.spawns.median();
        shareMet = shareMet && share <= kMaxShareOfSpawn;
        worstCheck = std::max(worstCheck, s.checks.max());
        std::printf("  %-36s %9.3f ms %9.3f ms %9.3f ms %11.3f ms %10.3f %%\n", s.what, s.checks.median(),
                    s.checks.percentile95(), s.checks.max(), s.spawns.median(), share * 100.0);
    }
    std::printf("\n  (%zu, %zu and %zu checks; the fixture's entries are %.1f s old at the first; a change lands %lu "
                "ms before the check that reads it)\n",
                scenarios[0].checks.ms.size(), scenarios[1].checks.ms.size(), scenarios[2].checks.ms.size(),
                kSettleMs / 1000.0, kPauseAfterChangeMs);
    std::printf("\nIdle program (tray docked, both defaults protected, 10-minute interval), %d s after 10 s:\n",
                idleSeconds);
    std::printf("  wake-ups (voluntary context switches, all threads): %.1f a minute (main thread %.1f)\n", perMinute,
                mainPerMinute);
    std::printf("  involuntary context switches: %.1f a minute\n", involuntaryPerMinute);
    const bool worstMet = worstCheck <= kMaxCheckMs;
    const bool idleMet = perMinute < kMaxWakeUpsPerMinute;
    std::printf("\nGoals:\n");
    std::printf("  %-52s %s\n", "a check <= 1 % of a spawn (medians, every case)", verdict(shareMet));
    std::printf("  %-52s %s\n",
                qPrintable(QStringLiteral("no check over 5 ms (slowest %1 ms)").arg(worstCheck, 0, 'f', 3)),
                verdict(worstMet));
    std::printf("  %-52s %s\n\n",
                qPrintable(QStringLiteral("under 2 wake-ups a minute (%1)").arg(perMinute, 0, 'f', 1)),
                verdict(idleMet));
    std::fflush(stdout);
    EXPECT_TRUE(shareMet && worstMet && idleMet) << "a goal is not met; see the figures above";
}

} // namespace
} // namespace kestrune
