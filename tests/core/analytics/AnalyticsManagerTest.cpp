/*
 * Checks what the tracking calls hand to the analytics client, using a fake client that keeps the
 * events in a list. A test creates the fake, installs it for its own scope, makes the calls and
 * then compares names and properties. Clock and console are replaced through the shared services,
 * which have to be installed before the code that uses them runs. Further tests cover the system
 * properties, the start of the client and the session length that the termination event reports.
 */
#include "core/analytics/AnalyticsManager.h"

#include "BuildConfig.h"
#include "FakeAnalyticsClient.h"
#include "FakeClock.h"
#include "FakeConsole.h"
#include "FakeSettingsStore.h"
#include "core/BundleVersion.h"
#include "platform/Services.h"

#include <QLocale>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>

using namespace kestrune;
using namespace kestrune::test;

namespace {

// The complete set: SystemProperties fails on a missing key as well as on an extra one. The first
// test adds the number 7 for these keys, so a change here needs a change there.
const QStringList kSystemKeys{"macos_version", "locale",       "language",    "region",
                              "app_version",   "build_number", "device_model"};

// One row of the event table. The call is stored rather than made at once, so that it runs while
// the fake client of its own round is installed; own holds the properties without the system ones.
struct EventCase
{
    const char *label;
    std::function<void()> call;
    QString event;
    QVariantMap own;
    bool withSystemProperties;
};

// Same keys, same values and the same value kinds (a flag is not the text "true").
void expectSameMap(const QVariantMap &actual, const QVariantMap &expected, const char *label)
{
    // The loop visits the expected keys only, so an extra key is caught here. A map returns its
    // keys sorted, so the order of insertion does not matter.
    EXPECT_EQ(actual.keys(), expected.keys()) << label;
    for (auto it = expected.constBegin(); it != expected.constEnd(); ++it) {
        EXPECT_EQ(actual.value(it.key()), it.value()) << label << " " << it.key().toStdString();
        // Comparing variants treats numbers of different types as equal, such as an int 125 and a
        // qint64 125, so the type is checked separately.
        EXPECT_EQ(actual.value(it.key()).typeId(), it.value().typeId()) << label << " " << it.key().toStdString();
    }
}

} // namespace

TEST(AnalyticsManager, EveryEventCarriesExactlyItsProperties)
{
    FakeClock clock;
    Services s;
    s.clock = &clock;
    installServices(s);
    // The tracker is shared by the whole process, so it is restarted on the fake clock before that
    // clock moves. The 125,900 ms that follow are 125.9 s, and the termination event must report
    // 125, cut off and not rounded to 126.
    SessionTracker::shared().start();
    clock.advance(std::chrono::milliseconds(125'900));

    // The value types in the rows count too: the flags must arrive as bool and the duration as
    // qint64, or expectSameMap fails.
    const std::vector<EventCase> cases{
        {"settings",
         [] { AnalyticsManager::trackSettingsChanged("browser_check_interval", "10min"); },
         "settings_changed",
         {{"setting", QString("browser_check_interval")}, {"value", QString("10min")}},
         false},
        {"monitoring",
         [] { AnalyticsManager::trackMonitoringToggled("email", false); },
         "monitoring_toggled",
         {{"monitoring_type", QString("email")}, {"enabled", false}},
         false},
        {"browser set",
         [] { AnalyticsManager::trackBrowserSet("Firefox"); },
         "browser_set",
         {{"browser", QString("Firefox")}},
         true},
        {"client set",
         [] { AnalyticsManager::trackEmailClientSet("Thunderbird"); },
         "email_client_set",
         {{"client", QString("Thunderbird")}},
         true},
        {"browser changed",
         [] { AnalyticsManager::trackBrowserChanged("Chromium", "Firefox", true); },
         "browser_changed",
         {{"from_browser", QString("Chromium")}, {"to_browser", QString("Firefox")}, {"auto_fix", true}},
         true},
        {"client changed",
         [] { AnalyticsManager::trackEmailClientChanged("Evolution", "Thunderbird", false); },
         "email_client_changed",
         {{"from_client", QString("Evolution")}, {"to_client", QString("Thunderbird")}, {"auto_fix", false}},
         true},
        {"alert shown",
         [] { AnalyticsManager::trackAlertShown("browser_changed"); },
         "alert_shown",
         {{"alert_type", QString("browser_changed")}},
         false},
        {"alert action",
         [] { AnalyticsManager::trackAlertAction("email_client_changed", "keep"); },
         "alert_action",
         {{"alert_type", QString("email_client_changed")}, {"action", QString("keep")}},
         false},
        {"snooze",
         [] { AnalyticsManager::trackSnoozeActivated("browser", "1hour"); },
         "snooze_activated",
         {{"type", QString("browser")}, {"duration", QString("1hour")}},
         false},
        {"screen",
         [] { AnalyticsManager::trackScreenView("settings_general"); },
         "screen_view",
         {{"screen_name", QString("settings_general")}},
         false},
        {"launched", [] { AnalyticsManager::trackAppLaunched(); }, "app_launched", {}, true},
        {"terminated",
         [] { AnalyticsManager::trackAppTerminated(); },
         "app_terminated",
         {{"session_duration_seconds", qint64(125)}},
         false},
    };

    for (const EventCase &c : cases) {
        // A new fake for each row, so exactly one event means that this call sent one. It is
        // declared before the object that installs it and therefore outlives it.
        FakeAnalyticsClient fake;
        ScopedAnalyticsClient installed(fake);
        c.call();
        ASSERT_EQ(fake.events.size(), 1) << c.label;
        EXPECT_EQ(fake.events[0].name, c.event) << c.label;
        QVariantMap expected = c.own;
        if (c.withSystemProperties) {
            const QVariantMap system = AnalyticsManager::systemProperties();
            for (auto it = system.constBegin(); it != system.constEnd(); ++it)
                expected.insert(it.key(), it.value());
            // Catches a system key that has the same name as one of the event's own: the insert
            // above would replace the value silently and the map would be smaller. For
            // browser_changed the sum is 3 + 7 = 10.
            EXPECT_EQ(fake.events[0].properties.size(), c.own.size() + 7) << c.label;
        }
        expectSameMap(fake.events[0].properties, expected, c.label);
    }
}

TEST(AnalyticsManager, TrackEventPassesTheCallersMapUnchanged)
{
    FakeAnalyticsClient fake;
    ScopedAnalyticsClient installed(fake);
    const QVariantMap map{{"tag", QString("bug")}, {"mood", QString("🙂")}, {"rating", 4}};
    AnalyticsManager::trackEvent("feedback_sent", map);
    // Without a map the event is still sent, with no properties.
    AnalyticsManager::trackEvent("support_link_clicked");
    ASSERT_EQ(fake.events.size(), 2);
    EXPECT_EQ(fake.events[0].name, QStringLiteral("feedback_sent"));
    expectSameMap(fake.events[0].properties, map, "caller map");
    EXPECT_EQ(fake.events[1].name, QStringLiteral("support_link_clicked"));
    EXPECT_TRUE(fake.events[1].properties.isEmpty());
}

TEST(AnalyticsManager, EachCallSendsOnce)
{
    FakeAnalyticsClient fake;
    ScopedAnalyticsClient installed(fake);
    AnalyticsManager::trackSettingsChanged("browser_check_on_wake", "true");
    // The same call with the same values again: repeats must not be merged or dropped.
    AnalyticsManager::trackSettingsChanged("browser_check_on_wake", "true");
    AnalyticsManager::trackBrowserSet("Firefox");
    EXPECT_EQ(fake.names(), (QStringList{"settings_changed", "settings_changed", "browser_set"}));
}

TEST(AnalyticsManager, SystemProperties)
{
    const QVariantMap p = AnalyticsManager::systemProperties();
    QStringList expectedKeys = kSystemKeys;
    // The map returns its keys in sorted order, so the list has to be sorted before the two can be
    // compared.
    expectedKeys.sort();
    EXPECT_EQ(p.keys(), expectedKeys);
    for (const QString &key : kSystemKeys) {
        // Every value is text, the build number included, and none may be empty; what cannot be
        // found out has to be given as a word such as "unknown".
        EXPECT_EQ(p.value(key).typeId(), QMetaType::QString) << key.toStdString();
        EXPECT_FALSE(p.value(key).toString().isEmpty()) << key.toStdString();
    }
    EXPECT_TRUE(QRegularExpression("^\\d+\\.\\d+\\.\\d+$").match(p.value("macos_version").toString()).hasMatch());
    // Despite its key, this value is the product version of whatever system the test runs on,
    // brought to three numbers by versionText().
    EXPECT_EQ(p.value("macos_version").toString(), AnalyticsManager::versionText(QSysInfo::productVersion()));
    EXPECT_EQ(p.value("app_version").toString(), appVersion());
    EXPECT_EQ(p.value("build_number").toString(), buildNumber());
    EXPECT_EQ(p.value("device_model").toString(), AnalyticsManager::deviceModel());

    const QLocale locale = QLocale::system();
    EXPECT_EQ(p.value("locale").toString(), locale.name());
    const QString language = p.value("language").toString();
    // The C locale names no language, so there is no code to expect. Which branch runs depends on
    // the environment of the test.
    if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage) {
        EXPECT_EQ(language, QStringLiteral("unknown"));
    } else {
        EXPECT_EQ(language, QLocale::languageToCode(locale.language()));
    }
}

TEST(AnalyticsManager, VersionTextIsAlwaysThreeNumbers)
{
    // Missing parts become 0, parts after the third are dropped, and a suffix is cut off
    // ("13.1-rc" gives 13.1.0). Each part is a number, so "24.04" loses its leading zero and gives
    // 24.4.0. Text without a number gives 0.0.0.
    const std::vector<std::pair<QString, QString>> cases{
        {"14.6", "14.6.0"},    {"12", "12.0.0"},     {"24.04", "24.4.0"}, {"6.1.2.3", "6.1.2"},
        {"13.1-rc", "13.1.0"}, {"unknown", "0.0.0"}, {"", "0.0.0"},       {"11.0.9", "11.0.9"},
    };
    for (const auto &[input, expected] : cases)
        EXPECT_EQ(AnalyticsManager::versionText(input), expected) << input.toStdString();
}

TEST(AnalyticsManager, DeviceModelFromDmiFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The file is closed when the lambda returns, so its content is on disk before deviceModel()
    // opens it by the returned name.
    const auto write = [&](const QString &name, const QByteArray &content) {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
        return f.fileName();
    };
    // Space around the name and the line end are removed, while spaces inside it stay.
    EXPECT_EQ(AnalyticsManager::deviceModel(write("model", "  ThinkPad X1 Carbon Gen 9\n")),
              QStringLiteral("ThinkPad X1 Carbon Gen 9"));
    // An empty file, one with only white space and a missing one all give "unknown", so
    // device_model is not empty on machines without this information.
    EXPECT_EQ(AnalyticsManager::deviceModel(write("empty", "")), QStringLiteral("unknown"));
    EXPECT_EQ(AnalyticsManager::deviceModel(write("blank", " \n")), QStringLiteral("unknown"));
    EXPECT_EQ(AnalyticsManager::deviceModel(dir.filePath("missing")), QStringLiteral("unknown"));
}

TEST(AnalyticsManager, SharedStartsTheInstalledClientOnceAndPrintsItsLine)
{
    FakeConsole console;
    Services s;
    s.console = &console;
    installServices(s);
    FakeAnalyticsClient fake;
    ScopedAnalyticsClient installed(fake);

    // The second call must neither start the client again nor print a second line.
    AnalyticsManager::shared();
    AnalyticsManager::shared();
    EXPECT_EQ(fake.startCount, 1);
    EXPECT_EQ(fake.startedWithKey, QStringLiteral(KESTRUNE_ANALYTICS_KEY));
    EXPECT_EQ(console.lines, QStringList{"✅ FakeAnalytics initialized"});
    EXPECT_TRUE(fake.events.isEmpty()) << "nothing is sent at start";
}

// Installs no fake, so the built-in client runs with the settings of this build. Both outcomes are
// accepted, and the expected one is worked out from those settings.
TEST(AnalyticsManager, BuiltInClientWithoutConfigurationIsOffAndSaysSo)
{
    FakeConsole console;
    Services s;
    s.console = &console;
    installServices(s);

    AnalyticsManager::shared();
    AnalyticsManager::trackBrowserSet("Firefox");

    const QString key = QStringLiteral(KESTRUNE_ANALYTICS_KEY);
    const QUrl endpoint(QStringLiteral(KESTRUNE_ANALYTICS_ENDPOINT));
    // All three are needed: a key that is not blank, the https scheme and a host. With a key but
    // an http endpoint the client must report that it is off.
    const bool configured =
        !key.trimmed().isEmpty() && endpoint.scheme() == QLatin1String("https") && !endpoint.host().isEmpty();
    // Exactly one line for both calls: tracking an event after the start must not repeat the
    // message, whether the client is on or off.
    ASSERT_EQ(console.lines.size(), 1) << console.lines.join('\n').toStdString();
    if (configured) {
        EXPECT_EQ(console.lines[0], QStringLiteral("✅ Kestrune Analytics initialized"));
    } else {
        EXPECT_TRUE(console.lines[0].startsWith(QStringLiteral("ℹ️ Analytics is off")))
            << console.lines[0].toStdString();
    }
    // Every string contains the empty one, so without this guard the check would fail in a build
    // that has no key.
    if (!key.isEmpty()) {
        EXPECT_FALSE(console.lines.join('\n').contains(key));
    }
}

TEST(SessionTracker, DurationIsWholeSecondsSinceStart)
{
    FakeClock clock;
    SessionTracker tracker(clock);
    EXPECT_EQ(tracker.startTime(), clock.now());
    clock.advance(std::chrono::milliseconds(2999));
    // 2,999 ms are two whole seconds; the started third one does not count.
    EXPECT_EQ(tracker.sessionDuration(), 2);
    tracker.start();
    EXPECT_EQ(tracker.startTime(), clock.now());
    EXPECT_EQ(tracker.sessionDuration(), 0);
    clock.advance(std::chrono::milliseconds(61'000));
    // Counted from the second start(): without the reset, 2,999 + 61,000 ms would give 63.
    EXPECT_EQ(tracker.sessionDuration(), 61);
}
