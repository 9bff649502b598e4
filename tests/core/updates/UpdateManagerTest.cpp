/*
 * Drives UpdateManager through fakes and pins when a check ends in a hand-over to the updater. On
 * the automatic path Homebrew detection comes first, then the feed request, the version
 * comparison, the stored snooze and finally the queued hand-over with its eight-second guard.
 * Completions and hand-overs are posted to FakeClock, so a test answers a request and then
 * advances the clock, by 0 ms when only posted work is to run. The fixture makes its manager on
 * first use and keeps the fakes, where the tests read back what was stored, printed and started.
 * Real files are used for the system probe, and installed services for the shared instance.
 */
#include "core/updates/UpdateManager.h"
#include "core/updates/BrewInstallProbe.h"

#include "BuildConfig.h"
#include "FakeClock.h"
#include "FakeConsole.h"
#include "FakeFeedTransport.h"
#include "FakeSettingsStore.h"
#include "FakeUpdateCollaborators.h"
#include "platform/Services.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace kestrune;
using namespace kestrune::test;
using namespace std::chrono_literals;

namespace {

// The settings keys of a snooze: its end in seconds since the epoch, and the version it holds for.
// They are spelled out here, so renaming a key in the manager, which would also lose snoozes
// already stored, fails these tests.
const QString kUntil = QStringLiteral("updateSnoozeUntil");
const QString kVersion = QStringLiteral("updateSnoozeVersion");
const QString kNoBrew = QStringLiteral("📦 No Homebrew install detected");

class UpdateManagerTest : public testing::Test
{
protected:
    // Makes the manager on the first call and returns the same one after that. A call after
    // destroyManager() would build a new one, so a test about a destroyed manager must not use
    // this again.
    UpdateManager &manager()
    {
        if (!m_manager) {
            UpdateManager::Collaborators collaborators{
                transport,
                probe,
                [this]() -> std::unique_ptr<UpdaterController> {
                    // Counted before offerController is looked at, so a call that is answered with
                    // null counts too.
                    ++factoryCalls;
                    if (!offerController)
                        return nullptr;
                    // The controller notes its calls in the fixture's updaterLog, so a test can
                    // read or clear the log while the manager keeps the controller.
                    return std::make_unique<FakeUpdaterController>(updaterLog);
                },
                QUrl(QStringLiteral("https://kestrune.example/app/Kestrune/appcast.xml")),
                QStringLiteral("1.0"),
            };
            m_manager = std::make_unique<UpdateManager>(settings, console, clock, std::move(collaborators));
        }
        return *m_manager;
    }
    // Lets a test end the manager's life while work is still queued on the clock, which stays
    // alive.
    void destroyManager() { m_manager.reset(); }

    // Answers the latest feed request with a feed of one version and lets
    // the posted work run.
    void feedAnswers(const QString &version)
    {
        // Without a request, size() - 1 would wrap round to a huge index. The assertion leaves
        // only this helper; the calling test goes on.
        ASSERT_FALSE(transport.requests.empty());
        transport.respondWithBody(transport.requests.size() - 1, appcastWithVersions({version}));
        // No time passes, but everything due now runs: first the posted completion, then a
        // hand-over which that completion queues. The tests therefore find the updater started as
        // soon as this returns.
        clock.advance(0ms);
    }
    // The same unit as the stored end of a snooze, with the milliseconds kept as a fraction.
    double nowSeconds() const { return static_cast<double>(clock.now().toMSecsSinceEpoch()) / 1000.0; }

    FakeSettingsStore settings;
    FakeConsole console;
    FakeClock clock;
    FakeFeedTransport transport;
    FakeBrewProbe probe;
    QStringList updaterLog;
    // Read when the manager asks for a controller, not when the manager is made, so it has to be
    // set before the first hand-over.
    bool offerController = true;
    int factoryCalls = 0;

private:
    // Declared last and therefore destroyed first, while the fakes it was given still exist.
    std::unique_ptr<UpdateManager> m_manager;
};

} // namespace

// --- Homebrew detection ---------------------------------------------------

namespace {

// One install layout: the program's resolved path and the folders that exist, then the answer, the
// printed line and the folders looked at, in order.
struct BrewCase
{
    const char *name;
    QString executable;
    QStringList present;
    bool expected;
    QString line;
    QStringList probed;
};

// The case's name stands for it in test listings.
void PrintTo(const BrewCase &c, std::ostream *os)
{
    *os << c.name;
}

std::vector<BrewCase> brewCases()
{
    const QString a = QStringLiteral("/opt/homebrew/Caskroom/kestrune");
    const QString b = QStringLiteral("/opt/homebrew/Caskroom/kes-trune");
    const QString c = QStringLiteral("/usr/local/Caskroom/kestrune");
    const QString d = QStringLiteral("/usr/local/Caskroom/kes-trune");
    const QString viaDir = QStringLiteral("🍺 Homebrew install detected via Caskroom directory: ");
    // The path is judged first: in the first row folder a exists, yet nothing is probed because
    // the path already contains Caskroom. The word is case-sensitive, so caskroom in a home folder
    // does not count. After that the folders are tried in the order a, b, c, d up to the first
    // hit: with a and d present, only a is probed and named; with d alone, all four are probed.
    return {
        {"ResolvedPathThroughCaskroom",
         QStringLiteral("/opt/homebrew/Caskroom/kestrune/1.2/bin/kestrune"),
         {a},
         true,
         QStringLiteral("🍺 Homebrew install detected via symlink resolution"),
         {}},
        {"LowerCaseWordIsNotEnough", QStringLiteral("/home/me/caskroom/kestrune"), {}, false, kNoBrew, {a, b, c, d}},
        {"FirstFolderStopsTheSearch", QStringLiteral("/usr/bin/kestrune"), {a, d}, true, viaDir + a, {a}},
        {"OnlyTheLastFolder", QStringLiteral("/usr/bin/kestrune"), {d}, true, viaDir + d, {a, b, c, d}},
        {"NothingFound", QStringLiteral("/usr/bin/kestrune"), {}, false, kNoBrew, {a, b, c, d}},
    };
}

class BrewDetection : public UpdateManagerTest, public testing::WithParamInterface<BrewCase>
{};

} // namespace

TEST_P(BrewDetection, FollowsTheRuleAndPrintsOnce)
{
    const BrewCase &c = GetParam();
    probe.executable = c.executable;
    probe.present = QSet<QString>(c.present.begin(), c.present.end());
    EXPECT_EQ(manager().isBrewInstall(), c.expected);
    // The second answer comes from the first detection. Run again, it would print a second line
    // and probe the folders twice, and both comparisons below would fail.
    EXPECT_EQ(manager().isBrewInstall(), c.expected);
    EXPECT_EQ(console.lines, QStringList{c.line});
    EXPECT_EQ(probe.probed, c.probed);
}

INSTANTIATE_TEST_SUITE_P(Cases, BrewDetection, testing::ValuesIn(brewCases()),
                         [](const testing::TestParamInfo<BrewCase> &info) { return std::string(info.param.name); });

TEST(SystemBrewProbe, LooksAtTheRealFileSystem)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Without an argument the probe is about the running program, here the test itself, whose file
    // must exist.
    const SystemBrewInstallProbe self;
    EXPECT_TRUE(self.exists(dir.path()));
    EXPECT_FALSE(self.exists(dir.filePath(QStringLiteral("missing"))));
    EXPECT_TRUE(QFileInfo::exists(self.resolvedExecutablePath()));

    // A cask's program reached through two links, as a shell would start it.
    const QString base = QFileInfo(dir.path()).canonicalFilePath();
    const QString program = base + QStringLiteral("/Caskroom/kestrune/1.0/Kestrune");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(program).path()));
    QFile file(program);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ASSERT_TRUE(QDir().mkpath(base + QStringLiteral("/bin")));
    // A relative target counts from the folder that holds the link: from bin, one step up and then
    // into Caskroom.
    ASSERT_TRUE(
        QFile::link(QStringLiteral("../Caskroom/kestrune/1.0/Kestrune"), base + QStringLiteral("/bin/kestrune")));
    // The second link points at the first by its absolute path, so one link of each kind has to be
    // followed.
    ASSERT_TRUE(QFile::link(base + QStringLiteral("/bin/kestrune"), base + QStringLiteral("/kestrune")));

    const SystemBrewInstallProbe linked(base + QStringLiteral("/kestrune"));
    // Stopping after one link would give bin/kestrune, which has no Caskroom in it, and the
    // detection below would not match by path.
    EXPECT_EQ(linked.resolvedExecutablePath(), program);
    FakeConsole console;
    EXPECT_TRUE(detectBrewInstall(linked, console));
    EXPECT_EQ(console.lines, QStringList{QStringLiteral("🍺 Homebrew install detected via symlink resolution")});

    // A path that leads nowhere is looked at as it is.
    const SystemBrewInstallProbe missing(base + QStringLiteral("/gone/kestrune"));
    EXPECT_EQ(missing.resolvedExecutablePath(), base + QStringLiteral("/gone/kestrune"));
}

// Construction has no effects to be seen: detection, controller, feed request, settings and timers
// all wait for the first call that needs them.
TEST_F(UpdateManagerTest, CreatingDoesNothingYet)
{
    manager();
    EXPECT_TRUE(console.lines.isEmpty());
    EXPECT_TRUE(probe.probed.isEmpty());
    EXPECT_EQ(factoryCalls, 0);
    EXPECT_TRUE(transport.requests.empty());
    EXPECT_EQ(settings.writeCount(), 0);
    EXPECT_EQ(clock.pendingCalls(), 0);
}

TEST_F(UpdateManagerTest, BrewInstallNeverReachesTheUpdater)
{
    // The third of the four folders, so the detection has to go past two missing ones.
    probe.present = {QStringLiteral("/usr/local/Caskroom/kestrune")};
    EXPECT_FALSE(manager().checkForUpdatesWithUpdater());
    manager().checkAutomaticallyAndPresentIfAvailable();
    // Runs whatever might have been queued, so the empty log below does not merely come from a
    // clock that stood still.
    clock.advance(10s);
    EXPECT_EQ(factoryCalls, 0);
    EXPECT_TRUE(transport.requests.empty());
    EXPECT_TRUE(updaterLog.isEmpty());
    EXPECT_EQ(console.lines.size(), 1); // the detection line only
}

// --- Hand-over ------------------------------------------------------------

TEST_F(UpdateManagerTest, HandOverIsQueuedAndGuardedForEightSeconds)
{
    // True means that the hand-over is queued. The updater is started only when the clock runs the
    // posted work.
    EXPECT_TRUE(manager().checkForUpdatesWithUpdater());
    EXPECT_EQ(factoryCalls, 1);
    EXPECT_TRUE(updaterLog.isEmpty()); // not before the caller's work is done
    clock.advance(0ms);
    EXPECT_EQ(updaterLog, (QStringList{QStringLiteral("start"), QStringLiteral("check")}));

    console.clear();
    // The hand-over ran at 0 ms, so the guard still refuses at 7,999 ms, one millisecond before
    // its end. The 10 s further down lead to 17,999 ms, where the next call is accepted.
    clock.advance(7999ms);
    EXPECT_FALSE(manager().checkForUpdatesWithUpdater());
    EXPECT_EQ(console.lines, QStringList{QStringLiteral("ℹ️ Updater check skipped: session already in progress")});
    clock.advance(10s);
    // Still the two entries of the first hand-over: the refused call is dropped and not kept for
    // later.
    EXPECT_EQ(updaterLog.size(), 2);

    EXPECT_TRUE(manager().checkForUpdatesWithUpdater());
    clock.advance(0ms);
    EXPECT_EQ(updaterLog, (QStringList{QStringLiteral("start"), QStringLiteral("check"), QStringLiteral("start"),
                                       QStringLiteral("check")}));
    EXPECT_EQ(factoryCalls, 1); // one controller for the life of the manager
}

TEST_F(UpdateManagerTest, GuardRunsFromWhenTheHandOverRan)
{
    EXPECT_TRUE(manager().checkForUpdatesWithUpdater());
    clock.advance(0ms);
    // Exactly 8,000 ms after the queued work ran the guard is over; the test above has it still
    // closed at 7,999 ms.
    clock.advance(8000ms);
    EXPECT_FALSE(manager().isUpdaterCheckInProgress());
    EXPECT_TRUE(manager().checkForUpdatesWithUpdater());
}

TEST_F(UpdateManagerTest, WithoutAnUpdaterTheHandOverIsRefusedQuietly)
{
    offerController = false;
    EXPECT_FALSE(manager().checkForUpdatesWithUpdater());
    // The missing controller is remembered: this second call is refused without asking the factory
    // again, so factoryCalls stays at 1.
    EXPECT_FALSE(manager().checkForUpdatesWithUpdater());
    EXPECT_EQ(factoryCalls, 1);
    EXPECT_EQ(console.lines, QStringList{kNoBrew});
    // A refused hand-over must not start the guard, or the manager would report a session that
    // does not exist.
    EXPECT_FALSE(manager().isUpdaterCheckInProgress());
}

TEST_F(UpdateManagerTest, AGoneManagerSendsNothing)
{
    EXPECT_TRUE(manager().checkForUpdatesWithUpdater());
    // The hand-over is queued but has not run. When the clock gets to it the manager is gone, and
    // the updater must not be started.
    destroyManager();
    clock.advance(10s);
    EXPECT_TRUE(updaterLog.isEmpty());
}

// --- Automatic check and reminder snooze ------------------------------------

TEST_F(UpdateManagerTest, NewerVersionIsHandedOverAndSnoozed)
{
    manager().checkAutomaticallyAndPresentIfAvailable();
    ASSERT_EQ(transport.requests.size(), 1u);
    EXPECT_EQ(transport.requests[0]->url, manager().appcastUrl());
    // Taken before the answer. feedAnswers moves the clock by 0 ms, so the stored end can be
    // compared exactly: this time plus 4 x 3,600 = 14,400 s.
    const double before = nowSeconds();
    feedAnswers(QStringLiteral("2.0"));

    EXPECT_EQ(updaterLog, (QStringList{QStringLiteral("start"), QStringLiteral("check")}));
    // The snooze is stored together with the hand-over, for the version that was offered.
    EXPECT_EQ(settings.stringValue(kVersion), QStringLiteral("2.0"));
    EXPECT_DOUBLE_EQ(settings.doubleValue(kUntil), before + 14400.0);
    EXPECT_EQ(console.lines,
              (QStringList{kNoBrew, QStringLiteral("📦 Current version: 1.0"), QStringLiteral("📦 Latest version: 2.0"),
                           QStringLiteral("✅ Update available!"),
                           QStringLiteral("🔕 Auto update reminder snoozed for 4h (version 2.0)")}));
}

TEST_F(UpdateManagerTest, AHandOverUnderWayMeansNoSnooze)
{
    EXPECT_TRUE(manager().checkForUpdatesWithUpdater());
    clock.advance(0ms);
    console.clear();
    manager().checkAutomaticallyAndPresentIfAvailable();
    feedAnswers(QStringLiteral("2.0"));
    // The guard refused this hand-over, so no snooze may be stored. Otherwise version 2.0 would be
    // silenced for four hours without having been handed over by this check.
    EXPECT_FALSE(settings.contains(kUntil));
    EXPECT_FALSE(settings.contains(kVersion));
    EXPECT_EQ(console.lines.last(), QStringLiteral("ℹ️ Updater check skipped: session already in progress"));
    // The two entries come from the first, direct hand-over.
    EXPECT_EQ(updaterLog.size(), 2);
}

TEST_F(UpdateManagerTest, SnoozedVersionIsNotHandedOverAgain)
{
    manager().checkAutomaticallyAndPresentIfAvailable();
    feedAnswers(QStringLiteral("2.0"));
    updaterLog.clear();

    // 10.9 s before the end: the whole seconds are cut, not rounded.
    clock.advance(std::chrono::milliseconds(14'400'000 - 10'900));
    // 14,400,000 - 10,900 = 14,389,100 ms have passed. The eight-second guard is long over, so the
    // silence that follows can come only from the snooze.
    console.clear();
    manager().checkAutomaticallyAndPresentIfAvailable();
    feedAnswers(QStringLiteral("2.0"));
    EXPECT_TRUE(updaterLog.isEmpty());
    EXPECT_EQ(console.lines.last(), QStringLiteral("😴 Auto update reminder snoozed for version 2.0, remaining: 10s"));

    // At the end the snooze is over.
    clock.advance(10'900ms);
    // Now the full 14,400,000 ms have passed and the stored end equals the present time. An end
    // has to lie after now to count, so the same version is handed over again.
    manager().checkAutomaticallyAndPresentIfAvailable();
    feedAnswers(QStringLiteral("2.0"));
    EXPECT_EQ(updaterLog, (QStringList{QStringLiteral("start"), QStringLiteral("check")}));
}

TEST_F(UpdateManagerTest, ANewerVersionEndsTheSnoozeAtOnce)
{
    manager().checkAutomaticallyAndPresentIfAvailable();
    feedAnswers(QStringLiteral("2.0"));
    // Well inside the four hours but past the eight-second guard, so only the version can make the
    // difference here.
    clock.advance(1h);
    updaterLog.clear();
    manager().checkAutomaticallyAndPresentIfAvailable();
    feedAnswers(QStringLiteral("2.1"));
    EXPECT_EQ(updaterLog, (QStringList{QStringLiteral("start"), QStringLiteral("check")}));
    // The new version takes the place of the old one, and its four hours start now instead of
    // running on from the first snooze.
    EXPECT_EQ(settings.stringValue(kVersion), QStringLiteral("2.1"));
    EXPECT_DOUBLE_EQ(settings.doubleValue(kUntil), nowSeconds() + 14400.0);
}

namespace {

// One pair of stored values and whether it must hold back version 2.0. The end is a function of
// the time, because the fixture's clock exists only once the test runs.
struct StoredSnoozeCase
{
    const char *name;
    // What is stored as the end, given the time now in seconds; invalid: absent.
    std::function<QVariant(double now)> until;
    QVariant version; // invalid: absent
    bool snoozed;
};

// The case's name stands for it in test listings.
void PrintTo(const StoredSnoozeCase &c, std::ostream *os)
{
    *os << c.name;
}

class StoredSnooze : public UpdateManagerTest, public testing::WithParamInterface<StoredSnoozeCase>
{};

std::vector<StoredSnoozeCase> storedSnoozeCases()
{
    const QVariant v = QStringLiteral("2.0");
    // fixed ignores the time and gives the same value; inAnHour lies 3,600 s ahead of the clock,
    // which makes it a snooze still running.
    auto fixed = [](QVariant value) { return [value](double) { return value; }; };
    auto inAnHour = [](double now) { return QVariant(now + 3600.0); };
    // A snooze holds when its end is a usable number later than now and the version is the same
    // text. The end may be stored as text, but 2.0.0 or the number 2 does not match the version
    // 2.0. NaN needs care, as every ordering comparison with it is false, so a mere test for an
    // end in the past would let it through. 1.0e300 is finite but far beyond any date.
    return {
        {"Valid", inAnHour, v, true},
        {"ValidAsTextAfterReload", [](double now) { return QVariant(QString::number(now + 3600.0, 'f', 0)); }, v, true},
        {"Absent", fixed(QVariant()), v, false},
        {"NoVersion", inAnHour, QVariant(), false},
        {"OtherVersion", inAnHour, QStringLiteral("1.9"), false},
        {"SameVersionOtherForm", inAnHour, QStringLiteral("2.0.0"), false},
        {"VersionNotText", inAnHour, 2, false},
        {"Zero", fixed(0.0), v, false},
        {"Negative", fixed(-5.0), v, false},
        {"Past", [](double now) { return QVariant(now - 1.0); }, v, false},
        {"Now", [](double now) { return QVariant(now); }, v, false},
        {"NaN", fixed(std::numeric_limits<double>::quiet_NaN()), v, false},
        {"NaNAsText", fixed(QStringLiteral("nan")), v, false},
        {"Infinite", fixed(std::numeric_limits<double>::infinity()), v, false},
        {"InfiniteAsText", fixed(QStringLiteral("inf")), v, false},
        {"OutOfRange", fixed(1.0e300), v, false},
        {"Garbage", fixed(QStringLiteral("soon")), v, false},
    };
}

} // namespace

TEST_P(StoredSnooze, IsReadSafely)
{
    const StoredSnoozeCase &c = GetParam();
    // An invalid value means that the key is not stored at all, which is not the same as storing
    // zero or an empty text.
    if (const QVariant until = c.until(nowSeconds()); until.isValid())
        settings.preset(kUntil, until);
    if (c.version.isValid())
        settings.preset(kVersion, c.version);
    manager().checkAutomaticallyAndPresentIfAvailable();
    feedAnswers(QStringLiteral("2.0"));
    if (c.snoozed) {
        // The clock does not move between storing and reading, so the remaining time is exactly
        // 3600s.
        EXPECT_TRUE(updaterLog.isEmpty());
        EXPECT_EQ(console.lines.last(),
                  QStringLiteral("😴 Auto update reminder snoozed for version 2.0, remaining: 3600s"));
    } else {
        // A value that cannot be used counts as no snooze: the version is handed over, and the
        // last line reports the new snooze that replaces what was stored.
        EXPECT_EQ(updaterLog, (QStringList{QStringLiteral("start"), QStringLiteral("check")}));
        EXPECT_TRUE(console.lines.last().startsWith(QStringLiteral("🔕 ")));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, StoredSnooze, testing::ValuesIn(storedSnoozeCases()),
                         [](const testing::TestParamInfo<StoredSnoozeCase> &info) {
                             return std::string(info.param.name);
                         });

TEST_F(UpdateManagerTest, ResetRemovesTheSnooze)
{
    manager().checkAutomaticallyAndPresentIfAvailable();
    feedAnswers(QStringLiteral("2.0"));
    clock.advance(10s); // past the hand-over guard
    updaterLog.clear();
    console.clear();

    manager().resetAutoReminderSnooze();
    EXPECT_FALSE(settings.contains(kUntil));
    EXPECT_FALSE(settings.contains(kVersion));
    EXPECT_EQ(console.lines, QStringList{QStringLiteral("🔄 Update reminder snooze reset")});

    // Only 10 s have passed since the first hand-over, so without the reset the four-hour snooze
    // would hold this one back.
    manager().checkAutomaticallyAndPresentIfAvailable();
    feedAnswers(QStringLiteral("2.0"));
    EXPECT_EQ(updaterLog, (QStringList{QStringLiteral("start"), QStringLiteral("check")}));

    // Printed with nothing stored, too.
    settings.remove(kUntil);
    settings.remove(kVersion);
    console.clear();
    manager().resetAutoReminderSnooze();
    EXPECT_EQ(console.lines, QStringList{QStringLiteral("🔄 Update reminder snooze reset")});
}

namespace {

// One way for a check to end without an offer. answer plays the transport's part for the single
// request of the test.
struct QuietOutcome
{
    const char *name;
    std::function<void(FakeFeedTransport &)> answer;
};

// The case's name stands for it in test listings.
void PrintTo(const QuietOutcome &c, std::ostream *os)
{
    *os << c.name;
}

class QuietChecks : public UpdateManagerTest, public testing::WithParamInterface<QuietOutcome>
{};

} // namespace

TEST_P(QuietChecks, LeaveSnoozeAndGuardAlone)
{
    // Values put in with preset do not count as writes, so the zero writeCount() at the end means
    // that the check itself wrote nothing.
    settings.preset(kVersion, QStringLiteral("1.5"));
    settings.preset(kUntil, 12.0);
    manager().checkAutomaticallyAndPresentIfAvailable();
    GetParam().answer(transport);
    // Long enough for posted work to run, and shorter than the eight-second guard, so a hand-over
    // made by mistake would still show as in progress below.
    clock.advance(1s);
    EXPECT_TRUE(updaterLog.isEmpty());
    EXPECT_EQ(factoryCalls, 0);
    EXPECT_FALSE(manager().isUpdaterCheckInProgress());
    EXPECT_EQ(settings.writeCount(), 0);
    EXPECT_FALSE(console.lines.last().startsWith(QStringLiteral("🔕")));
}

// The first three answers are failures, the other two a feed with nothing above the running 1.0.
// Index 0 fits each of them, because a new fixture has made no request before.
INSTANTIATE_TEST_SUITE_P(
    Cases, QuietChecks,
    testing::Values(
        QuietOutcome{"TransportFailure",
                     [](FakeFeedTransport &t) { t.respondWithError(0, QStringLiteral("offline")); }},
        QuietOutcome{"Unreadable", [](FakeFeedTransport &t) { t.respondWithBody(0, "<rss>"); }},
        QuietOutcome{"NoData", [](FakeFeedTransport &t) { t.respond(0, FeedResponse{}); }},
        QuietOutcome{"NothingNewer",
                     [](FakeFeedTransport &t) { t.respondWithBody(0, appcastWithVersions({QStringLiteral("1.0")})); }},
        QuietOutcome{"OlderVersion",
                     [](FakeFeedTransport &t) { t.respondWithBody(0, appcastWithVersions({QStringLiteral("0.9")})); }}),
    [](const testing::TestParamInfo<QuietOutcome> &info) { return std::string(info.param.name); });

TEST_F(UpdateManagerTest, SupersededCheckNeverCompletes)
{
    std::vector<std::pair<bool, std::optional<QString>>> results;
    // Both call-backs add to the same list, so a completion of the replaced check would show as an
    // extra entry.
    manager().checkForUpdates([&](bool a, std::optional<QString> v) { results.emplace_back(a, v); });
    manager().checkForUpdates([&](bool a, std::optional<QString> v) { results.emplace_back(a, v); });
    ASSERT_EQ(transport.requests.size(), 2u);
    // The first request is cancelled as soon as the second check starts, before the clock moves or
    // an answer arrives.
    EXPECT_TRUE(transport.requests[0]->cancelled);
    transport.respondWithBody(1, appcastWithVersions({QStringLiteral("3.0")}));
    EXPECT_TRUE(results.empty()); // posted, not called inside the transport
    clock.advance(0ms);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].first);
    EXPECT_EQ(results[0].second, QStringLiteral("3.0"));
}

TEST_F(UpdateManagerTest, FailureIsGivenToThoseWhoAsk)
{
    // This form reduces a failure to false and no version; the reason is given by checkFeed, used
    // further down. The automatic check shows neither to the updater, as QuietChecks pins.
    std::optional<std::pair<bool, std::optional<QString>>> plain;
    manager().checkForUpdates([&](bool a, std::optional<QString> v) { plain.emplace(a, v); });
    transport.respondWithError(0, QStringLiteral("Host not found"));
    clock.advance(0ms);
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->first);
    EXPECT_FALSE(plain->second);

    std::optional<FeedCheckResult> detailed;
    manager().checkFeed([&](const FeedCheckResult &r) { detailed = r; });
    // Requests are numbered on through the life of the transport, so each check in this test
    // answers the next index.
    transport.respondWithError(1, QStringLiteral("Host not found"));
    clock.advance(0ms);
    ASSERT_TRUE(detailed);
    EXPECT_EQ(detailed->status, FeedCheckResult::Status::Failed);
    EXPECT_EQ(detailed->failure, FeedCheckResult::Failure::Transport);
    EXPECT_EQ(detailed->transportError, QStringLiteral("Host not found"));

    // detailed still holds the failure from before; both fields have to be replaced, or the two
    // expectations below fail.
    manager().checkFeed([&](const FeedCheckResult &r) { detailed = r; });
    transport.respondWithBody(2, appcastWithVersions({QStringLiteral("1.0")}));
    clock.advance(0ms);
    EXPECT_EQ(detailed->status, FeedCheckResult::Status::NoUpdate);
    EXPECT_EQ(detailed->failure, FeedCheckResult::Failure::None);
}

TEST_F(UpdateManagerTest, NewestFirstFeedIsOfferedItsNewestVersion)
{
    manager().checkAutomaticallyAndPresentIfAvailable();
    // The newest version stands first and the oldest last. Taking the last entry would find 0.9,
    // which is below the running 1.0, and store no snooze.
    transport.respondWithBody(
        0, appcastWithVersions({QStringLiteral("2.0"), QStringLiteral("1.5"), QStringLiteral("0.9")}));
    clock.advance(0ms);
    EXPECT_EQ(settings.stringValue(kVersion), QStringLiteral("2.0"));
}

// --- The shared instance and its feed --------------------------------------

TEST(UpdateManagerFeedAddress, IsBuiltFromTheSite)
{
    const QUrl expected(QStringLiteral("https://kestrune.example/app/Kestrune/appcast.xml"));
    // With or without a slash at its end the site gives the same address, so no double slash
    // arises. A folder in the site's address is kept in front of the feed's path.
    EXPECT_EQ(UpdateManager::appcastUrlForSite(QStringLiteral("https://kestrune.example")), expected);
    EXPECT_EQ(UpdateManager::appcastUrlForSite(QStringLiteral("https://kestrune.example/")), expected);
    EXPECT_EQ(UpdateManager::appcastUrlForSite(QStringLiteral("https://example.org/sub")),
              QUrl(QStringLiteral("https://example.org/sub/app/Kestrune/appcast.xml")));
}

// The feed on the build's site; with this repository's own setting, the
// address written out.
void expectBuildsFeedAddress(const QUrl &url)
{
    const QString text = url.toString();
    EXPECT_TRUE(text.startsWith(QStringLiteral(KESTRUNE_SITE))) << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("/app/Kestrune/appcast.xml"))) << text.toStdString();
    // The network transport accepts https only, so a site set to plain http would give an address
    // that no check could read.
    EXPECT_EQ(url.scheme(), QStringLiteral("https"));
    if (QStringLiteral(KESTRUNE_SITE) == QLatin1String("https://kestrune.example")) {
        EXPECT_EQ(text, QStringLiteral("https://kestrune.example/app/Kestrune/appcast.xml"));
    }
}

TEST(UpdateManagerFeedAddress, DefaultIsOnTheBuildsSite)
{
    expectBuildsFeedAddress(UpdateManager::defaultAppcastUrl());
}

TEST(UpdateManagerShared, IsOneInstanceBuiltWithoutWork)
{
    FakeSettingsStore settings;
    FakeConsole console;
    FakeClock clock;
    // Has to come before the first shared(), which builds the instance on these services: the
    // clock advanced below is the one that runs its hand-over.
    installServices(Services{&settings, &console, &clock});
    UpdateManager &a = UpdateManager::shared();
    UpdateManager &b = UpdateManager::shared();
    EXPECT_EQ(&a, &b);
    expectBuildsFeedAddress(a.appcastUrl());
    EXPECT_TRUE(console.lines.isEmpty());
    EXPECT_EQ(settings.writeCount(), 0);
    EXPECT_EQ(clock.pendingCalls(), 0);
    // The updater that the user interface installs receives the hand-over.
    QStringList log;
    // Set after the instance exists but before its first hand-over, and still used, since the
    // controller is made only when it is needed.
    UpdateManager::setSharedControllerFactory([&log] { return std::make_unique<FakeUpdaterController>(log); });
    // A detected Homebrew install would refuse the hand-over, so the rest of the test makes sense
    // only when this is false.
    ASSERT_FALSE(a.isBrewInstall()); // no install of this build is a Homebrew cask
    EXPECT_TRUE(a.checkForUpdatesWithUpdater());
    clock.advance(0ms);
    EXPECT_EQ(log, (QStringList{QStringLiteral("start"), QStringLiteral("check")}));
}
