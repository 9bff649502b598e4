// Settings of both handler managers: stored on every access, fallbacks,
// first-launch defaults, and the setters' write-report-notify steps.

#include "HandlerManagerTestSupport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace kestrune;
using namespace kestrune::test;

namespace {

// Each TEST_P below runs once per manager: the Twin parameter supplies the event names, setting
// names and console lines that differ between the two. GoogleTest makes a new fixture for every
// run, so the store, analytics and console of one test never reach another.
class SettingsTest : public ::testing::TestWithParam<Twin>
{
protected:
    ManagerEnv env{GetParam()};
    // Refers into env, so env must stay declared above it: members are initialised in declaration
    // order. Tests that make their own ManagerEnv per table row still take key names from here,
    // which works because both are made from the same Twin.
    const HandlerSettings &keys = env.cfg.keys;
};

TEST_P(SettingsTest, EmptyStoreReadsFallbacks)
{
    // Without this flag the constructor treats the run as a first launch and writes defaults, and
    // the checks would see stored values in place of fallbacks. It has to be in the store before
    // build() makes the manager.
    env.settings.preset(keys.hasLaunchedBefore.key, true);
    HandlerManager &m = env.build();

    // The switches fall back to false, although a first launch sets them to true. Interval and
    // snooze length are ten minutes and one hour either way, so the booleans are what tells an
    // unwritten store from a first launch.
    EXPECT_FALSE(m.monitoringEnabled());
    EXPECT_EQ(m.checkInterval(), CheckInterval::TenMinutes);
    EXPECT_EQ(m.snoozeDuration(), SnoozeDuration::OneHour);
    EXPECT_FALSE(m.checkOnWake());
    EXPECT_FALSE(m.checkOnUnlock());
    EXPECT_FALSE(m.checkOnLogin());
    EXPECT_EQ(m.changeCount(), 0);
    EXPECT_FALSE(m.lastChange().has_value());
    EXPECT_FALSE(m.target().has_value());
    // Monitoring reads false, and that alone decides the result, even though the ten-minute
    // fallback interval would count as a way to check.
    EXPECT_FALSE(m.isProtected());
    EXPECT_TRUE(env.analytics.events.isEmpty());
    EXPECT_FALSE(env.console.contains(GetParam().firstLaunchLine()));
}

TEST_P(SettingsTest, UnreadableStoredValuesFallBackAndStayStored)
{
    struct Case
    {
        QString key;
        QVariant stored;
        std::function<bool(const HandlerManager &)> readsFallback;
    };
    // The interval rows hold an unknown period and a known one in the wrong case. The two target
    // rows fail for different reasons: one has bytes whose JSON lacks its closing brace, the other
    // a string where bytes are expected.
    const QList<Case> cases = {
        {keys.checkInterval.key, QStringLiteral("2min"),
         [](const HandlerManager &m) { return m.checkInterval() == CheckInterval::TenMinutes; }},
        {keys.checkInterval.key, QStringLiteral("10MIN"),
         [](const HandlerManager &m) { return m.checkInterval() == CheckInterval::TenMinutes; }},
        {keys.snoozeDuration.key, QStringLiteral("2hours"),
         [](const HandlerManager &m) { return m.snoozeDuration() == SnoozeDuration::OneHour; }},
        {keys.target.key, QByteArray("{\"name\": \"broken\""),
         [](const HandlerManager &m) { return !m.target().has_value(); }},
        {keys.target.key, QStringLiteral("text, not data"),
         [](const HandlerManager &m) { return !m.target().has_value(); }},
        {keys.lastChange.key, QStringLiteral("yesterday"),
         [](const HandlerManager &m) { return !m.lastChange().has_value(); }},
    };
    for (const Case &c : cases) {
        // A separate store per row keeps a bad value from an earlier row from lingering under
        // another key.
        ManagerEnv e(GetParam());
        e.settings.preset(keys.hasLaunchedBefore.key, true);
        e.settings.preset(c.key, c.stored);
        HandlerManager &m = e.build();
        EXPECT_TRUE(c.readsFallback(m)) << c.key.toStdString() << " = " << c.stored.toString().toStdString();
        // Compared after the getter has run, so a getter that repaired the store by writing its
        // fallback would fail here.
        EXPECT_EQ(e.settings.value(c.key), c.stored) << "reading must not rewrite " << c.key.toStdString();
    }
}

// The presets go straight into the store once the manager exists, bypassing its setters. A getter
// that served a copy made at construction would still give the fallback, for example ten minutes
// in place of daily.
TEST_P(SettingsTest, ValuesStoredByAnotherWayAreSeenAtTheNextRead)
{
    env.settings.preset(keys.hasLaunchedBefore.key, true);
    HandlerManager &m = env.build();
    env.settings.preset(keys.checkInterval.key, QStringLiteral("daily"));
    env.settings.preset(keys.changeCount.key, QStringLiteral("7")); // an INI file gives text back
    env.settings.preset(keys.checkOnWake.key, QStringLiteral("true"));
    EXPECT_EQ(m.checkInterval(), CheckInterval::Daily);
    // The text "7" has to come back as the number 7, and the text "true" below as a boolean, so
    // the getters must convert and not rely on the stored type.
    EXPECT_EQ(m.changeCount(), 7);
    EXPECT_TRUE(m.checkOnWake());

    const auto entry = [](const char *name, const char *id) {
        HandlerEntry e;
        e.name = QString::fromLatin1(name);
        e.bundleIdentifier = QString::fromLatin1(id);
        return e;
    };
    // The order matters: a second record replaces the first, then unreadable bytes must give no
    // target rather than the last good one, and then the first record must be readable again after
    // that failure.
    const std::optional<HandlerEntry> targets[] = {entry("Kiwi", "kiwi.desktop"), entry("Other", "other.desktop"),
                                                   std::nullopt, entry("Kiwi", "kiwi.desktop")};
    for (const std::optional<HandlerEntry> &target : targets) {
        env.settings.preset(keys.target.key, target ? env.cfg.encodeRecord(*target) : QByteArray("not a record"));
        const std::optional<HandlerEntry> read = m.target();
        // ASSERT leaves the test on a mismatch, so read is never dereferenced below while empty.
        ASSERT_EQ(read.has_value(), target.has_value());
        if (target) {
            EXPECT_EQ(read->name, target->name);
            EXPECT_EQ(read->bundleIdentifier, target->bundleIdentifier);
        }
    }
}

TEST_P(SettingsTest, FirstLaunchWritesDefaultsOnceThroughTheSetters)
{
    // The store is empty, so constructing the manager already performs the first launch, and its
    // events are complete when build() returns.
    HandlerManager &m = env.build();

    // The events in the order they are sent: the monitoring switch, then interval, snooze length,
    // wake, unlock and login. They are compared by index, so reordering the writes fails the test.
    // The switch carries a real boolean, while settings_changed carries its value as text, such as
    // "true" or "10min".
    const QList<QPair<QString, QVariantMap>> expected = {
        {QStringLiteral("monitoring_toggled"),
         {{QStringLiteral("monitoring_type"), GetParam().analyticsType()}, {QStringLiteral("enabled"), true}}},
        {QStringLiteral("settings_changed"),
         {{QStringLiteral("setting"), GetParam().pick("browser_check_interval", "email_check_interval")},
          {QStringLiteral("value"), QStringLiteral("10min")}}},
        {QStringLiteral("settings_changed"),
         {{QStringLiteral("setting"), GetParam().pick("browser_snooze_duration", "email_snooze_duration")},
          {QStringLiteral("value"), QStringLiteral("1hour")}}},
        {QStringLiteral("settings_changed"),
         {{QStringLiteral("setting"), GetParam().pick("browser_check_on_wake", "email_check_on_wake")},
          {QStringLiteral("value"), QStringLiteral("true")}}},
        {QStringLiteral("settings_changed"),
         {{QStringLiteral("setting"), GetParam().pick("browser_check_on_unlock", "email_check_on_unlock")},
          {QStringLiteral("value"), QStringLiteral("true")}}},
        {QStringLiteral("settings_changed"),
         {{QStringLiteral("setting"), GetParam().pick("browser_check_on_login", "email_check_on_login")},
          {QStringLiteral("value"), QStringLiteral("true")}}},
    };
    // Has to be an ASSERT: with fewer events than expected, the loop would index past the end of
    // the recorded list.
    ASSERT_EQ(env.analytics.events.size(), expected.size()) << env.analytics.names().join(u',').toStdString();
    for (qsizetype i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(env.analytics.events[i].name, expected[i].first) << i;
        EXPECT_EQ(env.analytics.events[i].properties, expected[i].second) << i;
    }
    EXPECT_TRUE(m.monitoringEnabled());
    EXPECT_EQ(m.checkInterval(), CheckInterval::TenMinutes);
    EXPECT_EQ(m.snoozeDuration(), SnoozeDuration::OneHour);
    EXPECT_TRUE(m.checkOnWake() && m.checkOnUnlock() && m.checkOnLogin());
    EXPECT_TRUE(m.isProtected());
    EXPECT_TRUE(env.settings.boolValue(keys.hasLaunchedBefore.key));
    EXPECT_EQ(env.console.lines.count(GetParam().firstLaunchLine()), 1);
    // The target and the counters are left alone.
    EXPECT_FALSE(env.settings.contains(keys.target.key));
    EXPECT_FALSE(env.settings.contains(keys.changeCount.key));

    // A second launch finds the flag and writes nothing.
    env.manager.reset();
    // The old manager is gone but env.settings lives on, which is what a restart looks like to the
    // next manager. Emptying both recorders limits the checks below to the second start.
    env.analytics.clear();
    env.console.clear();
    env.build();
    EXPECT_TRUE(env.analytics.named(QStringLiteral("settings_changed")).isEmpty());
    EXPECT_TRUE(env.analytics.named(QStringLiteral("monitoring_toggled")).isEmpty());
    EXPECT_FALSE(env.console.contains(GetParam().firstLaunchLine()));
}

// The flag alone decides whether defaults are written; settings already present do not count. Here
// "daily" and false are stored without the flag, and they end up as ten minutes and true.
TEST_P(SettingsTest, FirstLaunchOverwritesSettingsWhenTheFlagIsGone)
{
    env.settings.preset(keys.checkInterval.key, QStringLiteral("daily"));
    env.settings.preset(keys.checkOnWake.key, false);
    HandlerManager &m = env.build();
    EXPECT_EQ(m.checkInterval(), CheckInterval::TenMinutes);
    EXPECT_TRUE(m.checkOnWake());
}

// Setters do not compare with the stored value, so a changed signal tells a listener that
// something was assigned, not that it now differs.
TEST_P(SettingsTest, EveryAssignmentWritesReportsAndNotifiesWithoutComparing)
{
    env.settings.preset(keys.hasLaunchedBefore.key, true);
    HandlerManager &m = env.build();

    struct Case
    {
        const char *what;
        std::function<void(HandlerManager &)> assign;
        QString key;
        QString setting; // the reported name; empty: no report
        QString value;
    };
    // Each is run twice: the second assignment stores the value already there.
    const QList<Case> cases = {
        {"interval", [](HandlerManager &m) { m.setCheckInterval(CheckInterval::Daily); }, keys.checkInterval.key,
         GetParam().pick("browser_check_interval", "email_check_interval"), QStringLiteral("daily")},
        {"snooze", [](HandlerManager &m) { m.setSnoozeDuration(SnoozeDuration::FourHours); }, keys.snoozeDuration.key,
         GetParam().pick("browser_snooze_duration", "email_snooze_duration"), QStringLiteral("4hours")},
        {"wake", [](HandlerManager &m) { m.setCheckOnWake(true); }, keys.checkOnWake.key,
         GetParam().pick("browser_check_on_wake", "email_check_on_wake"), QStringLiteral("true")},
        {"unlock", [](HandlerManager &m) { m.setCheckOnUnlock(false); }, keys.checkOnUnlock.key,
         GetParam().pick("browser_check_on_unlock", "email_check_on_unlock"), QStringLiteral("false")},
        {"login", [](HandlerManager &m) { m.setCheckOnLogin(true); }, keys.checkOnLogin.key,
         GetParam().pick("browser_check_on_login", "email_check_on_login"), QStringLiteral("true")},
        {"count", [](HandlerManager &m) { m.setChangeCount(3); }, keys.changeCount.key, QString(), QString()},
        {"last change", [](HandlerManager &m) { m.setLastChange(QDateTime(QDate(2026, 1, 2), QTime(3, 4))); },
         keys.lastChange.key, QString(), QString()},
    };
    for (const Case &c : cases) {
        for (int round = 0; round < 2; ++round) {
            // Both spies are made anew in each round and before the assignment, so a count of 1
            // belongs to this one call. Round 1 repeats the value of round 0 and must still give
            // 1.
            QSignalSpy changed(&m, &HandlerManager::changed);
            QSignalSpy stored(&env.settings, &SettingsStore::changed);
            env.analytics.clear();
            c.assign(m);
            EXPECT_EQ(stored.count(), 1) << c.what << " round " << round;
            // The store's signal carries the key as its first argument. The EXPECT above does not
            // stop the test on a count of 0, so the count is checked again before at(0), which
            // would be out of range on an empty list.
            EXPECT_EQ(stored.count() ? stored.at(0).at(0).toString() : QString(), c.key) << c.what;
            EXPECT_EQ(changed.count(), 1) << c.what << " round " << round;
            // The change count and the last change date have no reported name: assigning them must
            // leave analytics empty, while the user settings send exactly one event.
            if (c.setting.isEmpty()) {
                EXPECT_TRUE(env.analytics.events.isEmpty()) << c.what;
            } else {
                ASSERT_EQ(env.analytics.events.size(), 1) << c.what;
                EXPECT_EQ(env.analytics.events[0].name, QStringLiteral("settings_changed"));
                EXPECT_EQ(env.analytics.events[0].properties.value(QStringLiteral("setting")).toString(), c.setting);
                EXPECT_EQ(env.analytics.events[0].properties.value(QStringLiteral("value")).toString(), c.value);
            }
        }
    }
}

TEST_P(SettingsTest, MonitoringSwitchReportsItsOwnEvent)
{
    env.settings.preset(keys.hasLaunchedBefore.key, true);
    HandlerManager &m = env.build();
    // Monitoring starts out false here, so the first and last values repeat the current state and
    // only the middle one changes it. All three must still be reported.
    for (bool on : {false, true, true}) {
        env.analytics.clear();
        QSignalSpy changed(&m, &HandlerManager::changed);
        m.setMonitoringEnabled(on);
        EXPECT_EQ(m.monitoringEnabled(), on);
        ASSERT_EQ(env.analytics.events.size(), 1);
        EXPECT_EQ(env.analytics.events[0].name, QStringLiteral("monitoring_toggled"));
        EXPECT_EQ(env.analytics.events[0].properties.value(QStringLiteral("monitoring_type")).toString(),
                  GetParam().analyticsType());
        EXPECT_EQ(env.analytics.events[0].properties.value(QStringLiteral("enabled")).toBool(), on);
        // A lower bound only, unlike the exact single signal demanded of the setters in the test
        // above.
        EXPECT_GE(changed.count(), 1);
    }
}

TEST_P(SettingsTest, TargetIsStoredAsItsRecordAndClearingReportsNothing)
{
    env.settings.preset(keys.hasLaunchedBefore.key, true);
    HandlerManager &m = env.build();

    HandlerEntry target = env.entry(QStringLiteral("alpha.desktop"), QStringLiteral("Alpha"));
    target.version = QStringLiteral("2.1");
    QSignalSpy changed(&m, &HandlerManager::changed);
    m.setTarget(target);
    ASSERT_EQ(env.analytics.events.size(), 1);
    EXPECT_EQ(env.analytics.events[0].name, GetParam().setEvent());
    // Searches the property values, so the test requires the name to be reported without fixing
    // the property it is reported under.
    EXPECT_TRUE(env.analytics.events[0].properties.values().contains(QStringLiteral("Alpha")));
    ASSERT_TRUE(env.settings.dataValue(keys.target.key).has_value());
    const std::optional<HandlerEntry> back = m.target();
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->id, target.id);
    EXPECT_EQ(back->name, target.name);
    EXPECT_EQ(back->bundleIdentifier, target.bundleIdentifier);
    EXPECT_EQ(back->path, target.path);
    EXPECT_EQ(back->version, target.version);
    // The same spy counts across both assignments: 1 after setting the target, 2 after clearing
    // it.
    EXPECT_EQ(changed.count(), 1);

    env.analytics.clear();
    // Clearing removes the key instead of storing an empty record. Listeners are still notified,
    // but no event is sent.
    m.setTarget(std::nullopt);
    EXPECT_FALSE(env.settings.contains(keys.target.key));
    EXPECT_TRUE(env.analytics.events.isEmpty());
    EXPECT_EQ(changed.count(), 2);
}

TEST_P(SettingsTest, EachSettingLivesUnderItsOwnKey)
{
    // The keys are the stored form of the user's choices: a renamed key
    // silently loses them.
    const bool browser = GetParam().browser;
    // Key names are spelled out here and not taken from env.cfg.keys; otherwise a rename in the
    // configuration would change both sides of the comparison and pass unnoticed.
    const auto key = [browser](const char *browserKey, const char *emailKey) {
        return QString::fromLatin1(browser ? browserKey : emailKey);
    };
    env.settings.preset(key("hasLaunchedBefore", "hasLaunchedBeforeEmail"), true);
    HandlerManager &m = env.build();
    // The missing first-launch line shows that the manager found its flag under the literal name
    // preset above.
    EXPECT_FALSE(env.console.contains(GetParam().firstLaunchLine()));

    const QDateTime when(QDate(2026, 1, 2), QTime(3, 4));
    struct Case
    {
        QString key;
        std::function<void(HandlerManager &)> assign;
        // The expected form in the store: raw text for the interval and snooze length, booleans
        // for the switches, a 64-bit integer for the count and a QDateTime for the date.
        QVariant stored;
    };
    const QList<Case> cases = {
        {key("monitoringEnabled", "emailMonitoringEnabled"), [](HandlerManager &m) { m.setMonitoringEnabled(false); },
         false},
        {key("checkInterval", "emailCheckInterval"),
         [](HandlerManager &m) { m.setCheckInterval(CheckInterval::Daily); }, QStringLiteral("daily")},
        {key("snoozeDuration", "emailSnoozeDuration"),
         [](HandlerManager &m) { m.setSnoozeDuration(SnoozeDuration::Today); }, QStringLiteral("today")},
        {key("checkOnWake", "emailCheckOnWake"), [](HandlerManager &m) { m.setCheckOnWake(true); }, true},
        {key("checkOnUnlock", "emailCheckOnUnlock"), [](HandlerManager &m) { m.setCheckOnUnlock(true); }, true},
        {key("checkOnLogin", "emailCheckOnLogin"), [](HandlerManager &m) { m.setCheckOnLogin(true); }, true},
        {key("browserChangeCount", "emailChangeCount"), [](HandlerManager &m) { m.setChangeCount(8); }, qint64(8)},
        {key("lastBrowserChange", "lastEmailChange"), [when](HandlerManager &m) { m.setLastChange(when); }, when},
    };
    for (const Case &c : cases) {
        c.assign(m);
        EXPECT_EQ(env.settings.value(c.key), c.stored) << c.key.toStdString();
    }

    m.setTarget(env.entry(QStringLiteral("alpha.desktop"), QStringLiteral("Alpha")));
    const QString targetKey = key("targetDefaultBrowser", "targetDefaultEmailClient");
    ASSERT_TRUE(env.settings.dataValue(targetKey).has_value());
    // Looks at the stored bytes and not at a decoded record, which pins the field name and the
    // compact JSON without a space after the colon. Records already stored depend on that field
    // name.
    EXPECT_TRUE(env.settings.dataValue(targetKey)->contains("\"bundleIdentifier\":\"alpha.desktop\""));
}

TEST_P(SettingsTest, IsProtectedNeedsMonitoringAndOneWayToCheck)
{
    struct Case
    {
        bool monitoring;
        CheckInterval interval;
        bool wake, unlock, login;
        bool protectedExpected;
    };
    // The first row has every way to check switched on and fails on monitoring alone. The second
    // has monitoring but no way to check. Each later row adds a single way, which must be enough
    // by itself.
    const QList<Case> cases = {
        {false, CheckInterval::OneMinute, true, true, true, false},
        {true, CheckInterval::None, false, false, false, false},
        {true, CheckInterval::None, false, false, true, true},
        {true, CheckInterval::None, true, false, false, true},
        {true, CheckInterval::None, false, true, false, true},
        {true, CheckInterval::Daily, false, false, false, true},
    };
    for (const Case &c : cases) {
        ManagerEnv e(GetParam());
        e.settings.preset(keys.hasLaunchedBefore.key, true);
        e.settings.preset(keys.monitoringEnabled.key, c.monitoring);
        // "none" has to be stored explicitly. With the key absent the interval would read as ten
        // minutes, and the second row would count as protected.
        e.settings.preset(keys.checkInterval.key, toRawValue(c.interval));
        e.settings.preset(keys.checkOnWake.key, c.wake);
        e.settings.preset(keys.checkOnUnlock.key, c.unlock);
        e.settings.preset(keys.checkOnLogin.key, c.login);
        EXPECT_EQ(e.build().isProtected(), c.protectedExpected)
            << c.monitoring << ' ' << toRawValue(c.interval).toStdString() << ' ' << c.wake << c.unlock << c.login;
    }
}

TEST_P(SettingsTest, ResetCountersAndResetToDefaults)
{
    env.settings.preset(keys.hasLaunchedBefore.key, true);
    HandlerManager &m = env.build();
    m.setChangeCount(5);
    m.setLastChange(env.clock.now());
    m.setCheckInterval(CheckInterval::Daily);
    m.setCheckOnWake(false);
    const HandlerEntry target = env.entry(QStringLiteral("alpha.desktop"), QStringLiteral("Alpha"));
    m.setTarget(target);

    // Emptied here because the check below compares the whole console with one line; the spy is
    // also made only now, so that the assignments above are not counted.
    env.console.clear();
    QSignalSpy changed(&m, &HandlerManager::changed);
    m.resetCounters();
    EXPECT_EQ(m.changeCount(), 0);
    EXPECT_FALSE(env.settings.contains(keys.lastChange.key));
    // One signal for the count and one for the date: the two counters do not share a single
    // notification.
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(env.console.lines, QStringList{GetParam().countersResetLine()});

    m.setChangeCount(2);
    // Gives the full reset a running snooze to end and, with the count of 2 above, a counter to
    // bring back to 0.
    m.snoozeMonitoring();
    env.analytics.clear();
    m.resetToDefaults();
    EXPECT_TRUE(m.monitoringEnabled());
    EXPECT_EQ(m.checkInterval(), CheckInterval::TenMinutes);
    EXPECT_EQ(m.snoozeDuration(), SnoozeDuration::OneHour);
    EXPECT_TRUE(m.checkOnWake() && m.checkOnUnlock() && m.checkOnLogin());
    EXPECT_FALSE(m.isSnoozed());
    EXPECT_EQ(m.changeCount(), 0);
    // The target is the user's choice of handler and outlives the reset, just as a first launch
    // leaves it alone.
    EXPECT_EQ(m.target()->bundleIdentifier, target.bundleIdentifier);
    // The five are interval, snooze length, wake, unlock and login, the same reports a first
    // launch sends. Resetting the counters adds none.
    EXPECT_EQ(env.analytics.named(QStringLiteral("settings_changed")).size(), 5);
    EXPECT_EQ(env.analytics.named(QStringLiteral("monitoring_toggled")).size(), 1);
}

// The period and snooze length that a first launch and a reset write are
// the declared ones: a changed declaration changes both, with no second copy
// of the value to forget.
TEST_P(SettingsTest, FirstLaunchAndResetWriteTheDeclaredPeriodAndSnoozeLength)
{
    const struct
    {
        CheckInterval interval;
        SnoozeDuration snooze;
    } cases[] = {{CheckInterval::FiveMinutes, SnoozeDuration::FourHours},
                 {CheckInterval::Daily, SnoozeDuration::FifteenMinutes}};
    for (const auto &c : cases) {
        ManagerEnv e(GetParam());
        HandlerManagerConfig cfg = e.cfg;
        cfg.keys.checkInterval.defaultValue = c.interval;
        cfg.keys.snoozeDuration.defaultValue = c.snooze;
        const std::string what = toRawValue(c.interval).toStdString() + "/" + toRawValue(c.snooze).toStdString();

        // Built directly and not through build(), because it needs the altered copy of the
        // configuration. The store holds no launch flag, so this constructor writes the
        // first-launch defaults.
        HandlerManager m(cfg, e.deps());
        EXPECT_EQ(e.settings.value(cfg.keys.checkInterval.key), QVariant(toRawValue(c.interval))) << what;
        EXPECT_EQ(e.settings.value(cfg.keys.snoozeDuration.key), QVariant(toRawValue(c.snooze))) << what;

        // One minute and thirty minutes are declared in neither row, so a reset that wrote nothing
        // would be noticed.
        m.setCheckInterval(CheckInterval::OneMinute);
        m.setSnoozeDuration(SnoozeDuration::ThirtyMinutes);
        m.setCheckOnWake(false);
        m.resetSettings();
        EXPECT_EQ(e.settings.value(cfg.keys.checkInterval.key), QVariant(toRawValue(c.interval))) << what;
        EXPECT_EQ(e.settings.value(cfg.keys.snoozeDuration.key), QVariant(toRawValue(c.snooze))) << what;
        EXPECT_TRUE(m.checkOnWake()) << what;
    }
}

// Published values are stored before their signals go out, so a directly
// connected slot reads the new value.
TEST_P(SettingsTest, PublishedValuesAreStoredBeforeTheirSignals)
{
    // Hides the fixture's member of the same name, which is why the flag's key is taken from this
    // env and not from keys.
    ManagerEnv env(GetParam());
    env.settings.preset(env.cfg.keys.hasLaunchedBefore.key, true);
    env.install(QStringLiteral("alpha.desktop"), QStringLiteral("Alpha Kiwi Browser"));
    HandlerManager &m = env.build();

    QList<qsizetype> seenSizes;
    QStringList seenDefaults;
    // The slot runs inside the emit, on the same thread, so it records what the getter returns at
    // that very moment. A signal sent before the value was stored would record the previous list.
    QObject::connect(&m, &HandlerManager::installedHandlersChanged, &m,
                     [&] { seenSizes.append(m.installedHandlers().size()); });
    QObject::connect(&m, &HandlerManager::currentDefaultChanged, &m, [&] {
        seenDefaults.append(m.currentDefault() ? m.currentDefault()->bundleIdentifier : QString());
    });
    env.install(QStringLiteral("beta.desktop"), QStringLiteral("Beta Kiwi Browser"));
    m.detectInstalled();
    env.makeDefault(QStringLiteral("beta.desktop"));
    m.updateCurrentDefault();
    // Exactly one entry in each list also means that updating the default does not announce the
    // installed handlers a second time.
    EXPECT_EQ(seenSizes, QList<qsizetype>{2});
    EXPECT_EQ(seenDefaults, QStringList{QStringLiteral("beta.desktop")});
}

// Test names end in the Twin's name, which GoogleTest requires to be unique within the suite and
// free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(BothManagers, SettingsTest, ::testing::Values(browserTwin(), emailTwin()),
                         [](const auto &info) { return info.param.name; });

// Both managers work on one store and one set of recorders here. Only the browser flag is preset,
// so the email manager alone goes through a first launch and ends up with monitoring on.
TEST(HandlerManagerTwins, FirstLaunchFlagsAndSettingsAreIndependent)
{
    ManagerEnv env(browserTwin());
    const HandlerManagerConfig emailCfg = EmailClientManager::configuration();
    env.settings.preset(env.cfg.keys.hasLaunchedBefore.key, true);
    BrowserManager browser(env.deps());
    EmailClientManager email(env.deps());
    EXPECT_FALSE(env.console.contains(browserTwin().firstLaunchLine()));
    EXPECT_TRUE(env.console.contains(emailTwin().firstLaunchLine()));
    EXPECT_FALSE(browser.monitoringEnabled());
    EXPECT_TRUE(email.monitoringEnabled());

    // Every setting of one leaves every key of the other untouched.
    const QStringList before = env.settings.keys();
    // Taken after both constructors have run, since the email manager's first launch writes
    // settings of its own.
    QMap<QString, QVariant> emailValues;
    for (const QString &k : before)
        emailValues.insert(k, env.settings.value(k));
    browser.setCheckInterval(CheckInterval::Daily);
    browser.setSnoozeDuration(SnoozeDuration::Today);
    browser.setCheckOnWake(false);
    browser.setCheckOnUnlock(false);
    browser.setCheckOnLogin(false);
    browser.setMonitoringEnabled(true);
    browser.setChangeCount(9);
    browser.setLastChange(env.clock.now());
    browser.setTarget(ManagerEnv::entry(QStringLiteral("alpha.desktop"), QStringLiteral("Alpha")));
    const auto &ek = emailCfg.keys;
    // Goes through the declared email keys and not just the stored ones. A key absent from the
    // snapshot yields an empty QVariant, so a browser setter that created an email key would be
    // caught too.
    for (const QString &k : ek.keys())
        EXPECT_EQ(env.settings.value(k), emailValues.value(k)) << k.toStdString();
    // And the keys of the two never overlap.
    const auto &bk = env.cfg.keys;
    const QStringList browserKeys = bk.keys();
    for (const QString &k : ek.keys())
        EXPECT_FALSE(browserKeys.contains(k)) << k.toStdString();
}

} // namespace
