// Both handler managers on the real layers: GIO's registry in a fixture
// desktop, and for the change alert the real message box under the
// offscreen platform.

#include "platform/IniSettingsStore.h"
#include "platform/linux/GioHandlerRegistry.h"
#include "ui/MessageBoxAlertPresenter.h"
#include "ui/kit/TintedButton.h"

#include "FixtureHome.h"
// The twins, their console lines, log texts and tab configurations, and the
// fakes.
#include "HandlerTabTestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kestrune;
using namespace kestrune::test;
using namespace std::chrono_literals;

namespace {

// A twin and the two applications of its kind the fixture installs.
struct Kind
{
    Twin twin;
    QString first, second; // desktop IDs
    // Each first name sorts before its second: Alpha before Beta, Post before Quill. Tests compare
    // the installed list with {firstName, secondName} in that order, so a renamed pair has to keep
    // it.
    QString firstName, secondName;

    // What the tab and the manager pass on for one of the two.
    HandlerEntry firstEntry() const { return nameAndId(firstName, first); }
    HandlerEntry secondEntry() const { return nameAndId(secondName, second); }
    // Fills in the name and the ID and leaves every other field at its default. Tests therefore
    // compare IDs or names with what the manager reports, not whole entries.
    static HandlerEntry nameAndId(const QString &name, const QString &id)
    {
        HandlerEntry e;
        e.name = name;
        e.bundleIdentifier = id;
        return e;
    }

    // The MIME types an application of this kind declares.
    QStringList types() const
    {
        // One type per scheme of the twin, so mailto becomes x-scheme-handler/mailto.
        QStringList out;
        for (const QString &s : twin.schemes())
            out.append(QStringLiteral("x-scheme-handler/") + s);
        return out;
    }
};

const Kind kBrowsers{browserTwin(), QStringLiteral("alpha-browser.desktop"), QStringLiteral("beta-browser.desktop"),
                     QStringLiteral("Alpha Browser"), QStringLiteral("Beta Browser")};
const Kind kMail{emailTwin(), QStringLiteral("post-mail.desktop"), QStringLiteral("quill-mail.desktop"),
                 QStringLiteral("Post Mail"), QStringLiteral("Quill Mail")};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Kind.
// Without it a failing parameter would be printed as raw bytes.
void PrintTo(const Kind &kind, std::ostream *os)
{
    *os << kind.twin.name;
}

// Runs each test once per Kind against a fixture desktop on which the first application is already
// the default. A test presets its settings, calls make(), then moves time by hand through the fake
// clock. Work that goes through GIO is awaited in real time with waitForPoll() before the clock is
// advanced.
class HandlerManagerOnGio : public ::testing::TestWithParam<Kind>
{
protected:
    // The applications are installed before one of them is made the default, and both happen
    // before a test makes its manager, so the manager's first look finds the finished desktop.
    void SetUp() override
    {
        ASSERT_TRUE(home.ok()) << home.error().toStdString();
        const Kind &k = GetParam();
        ASSERT_TRUE(home.install({k.first, k.firstName, k.types()}));
        ASSERT_TRUE(home.install({k.second, k.secondName, k.types()}));
        // Something that handles the other kind's schemes, which must not be listed.
        ASSERT_TRUE(home.install({QStringLiteral("other-kind.desktop"),
                                  k.twin.browser ? QStringLiteral("Other Mail") : QStringLiteral("Other Browser"),
                                  (k.twin.browser ? kMail : kBrowsers).types()}));
        // An ASSERT inside a helper returns from that helper alone. The wrapper passes the failure
        // on, so no test goes ahead on a half-set default.
        ASSERT_NO_FATAL_FAILURE(setWithXdgMime(k.first));
        settings.preset(config().keys.hasLaunchedBefore.key, true);
    }

    HandlerManagerConfig config() const { return GetParam().twin.config(); }

    // The presenter is the one dependency the test supplies, since some tests need the real
    // message box and others a fake. The tests declare it before the manager, so it is destroyed
    // after the manager that refers to it.
    std::unique_ptr<HandlerManager> make(AlertPresenter &alerts)
    {
        return GetParam().twin.make(
            HandlerManagerDependencies{settings, console, clock, registry, events, alerts, log, language, false});
    }

    // A user protecting the first application, checked every minute.
    void protectFirstEveryMinute()
    {
        // Writes the stored form of the settings, so call it before make(). The 1min interval is
        // what the tests' steps of 60s on the fake clock match.
        const HandlerManagerConfig cfg = config();
        settings.preset(cfg.keys.monitoringEnabled.key, true);
        settings.preset(cfg.keys.checkInterval.key, QStringLiteral("1min"));
        settings.preset(cfg.keys.target.key, cfg.encodeRecord(GetParam().firstEntry()));
    }

    // Another program makes the application the default of every scheme.
    void setWithXdgMime(const QString &id)
    {
        for (const QString &s : GetParam().twin.schemes())
            ASSERT_EQ(home.xdgMimeDefault(id, s), 0) << s.toStdString();
    }
    void expectDefaultInMimeAppsList(const QString &id)
    {
        // value(0) is the first application listed for the type, and an empty string if there is
        // none, so a missing entry fails the comparison instead of reading past the end.
        for (const QString &s : GetParam().twin.schemes())
            EXPECT_EQ(home.defaultsInMimeAppsList(QStringLiteral("x-scheme-handler/") + s).value(0), id)
                << s.toStdString();
    }
    static QStringList namesOf(const QList<HandlerEntry> &entries)
    {
        QStringList names;
        for (const HandlerEntry &e : entries)
            names.append(e.name);
        return names;
    }

    // Waits in real time until the console holds the poll line at least the given number of times.
    // The count covers all output since the console was last cleared, so a second polled change in
    // one test needs polls = 2. Advance the clock after this returns: before that, the manager has
    // not yet said that it is polling.
    bool waitForPoll(int polls = 1)
    {
        const QString line = config().lines.pollStart;
        return waitUntil([&] { return console.lines.count(line) >= polls; });
    }

    // The test main made a private HOME; GLib must see the fixture first.
    FixtureHome home;
    // Members are constructed in declaration order, so this has to stay below home.
    GioHandlerRegistry registry;
    FakeSettingsStore settings;
    FakeConsole console;
    FakeClock clock;
    FakeSystemEvents events;
    FakeAnalyticsClient analytics;
    ScopedAnalyticsClient scopedAnalytics{analytics};
    // The log and the language manager are handed the settings, console and clock declared above,
    // so they are constructed after these and destroyed before them.
    LogManager log{settings, console, clock};
    LanguageManager language{settings, console, clock, {QStringLiteral("en")}};
};

// Follows one change from end to end: the starting default, the request, the poll, and the entry
// that lands in mimeapps.list.
TEST_P(HandlerManagerOnGio, DetectsSetsAndConfirmsTheDefault)
{
    const Kind &k = GetParam();
    FakeAlertPresenter alerts;
    std::unique_ptr<HandlerManager> m = make(alerts);

    const QStringList names = namesOf(m->installedHandlers());
    // An exact match in name order, which also shows that the other kind's application from
    // SetUp() is left out.
    EXPECT_EQ(names, (QStringList{k.firstName, k.secondName}));
    ASSERT_TRUE(m->currentDefault().has_value());
    EXPECT_EQ(m->currentDefault()->bundleIdentifier, k.first);
    EXPECT_EQ(m->currentDefault()->path, home.applicationsDir() + QLatin1Char('/') + k.first);

    // Taken from the manager's own list, unlike secondEntry(), which knows just the name and the
    // ID. If the ID were not listed, this would stay empty and the checks below would fail.
    HandlerEntry second;
    for (const HandlerEntry &e : m->installedHandlers())
        if (e.bundleIdentifier == k.second)
            second = e;
    m->setDefault(second);
    ASSERT_TRUE(waitForPoll());
    EXPECT_TRUE(console.lines.contains(k.twin.statusLine(0))) << console.lines.join(u'\n').toStdString();
    // The poll is timed by the fake clock, so one step of a second lets it look at the default and
    // end the change.
    clock.advance(1s);
    EXPECT_FALSE(m->isChanging());
    EXPECT_EQ(m->changeCount(), 1);
    EXPECT_EQ(m->currentDefault()->bundleIdentifier, k.second);
    expectDefaultInMimeAppsList(k.second);
}

TEST_P(HandlerManagerOnGio, AStoredTargetThatIsGoneIsNeverSet)
{
    const Kind &k = GetParam();
    FakeAlertPresenter alerts;
    std::unique_ptr<HandlerManager> m = make(alerts);
    // Read after the manager exists and before the request, so the comparison below isolates what
    // the request itself wrote.
    const QString before = home.readMimeAppsList();
    HandlerEntry gone;
    gone.name = QStringLiteral("Gone");
    gone.bundleIdentifier = QStringLiteral("gone-app.desktop");
    m->setDefault(gone);
    // Refused at once, without a minute of polling.
    EXPECT_TRUE(m->changeTimedOut());
    EXPECT_FALSE(m->isChanging());
    // With monitoring left off by this test, a timer still running here would mean that the
    // refused change had begun to poll.
    EXPECT_EQ(clock.activeTimers(), 0);
    EXPECT_EQ(home.readMimeAppsList(), before);
    EXPECT_EQ(m->currentDefault()->bundleIdentifier, k.first);
}

// The tab over the real registry: Set now really writes mimeapps.list, and
// the tab shows the outcome the manager reads back.
TEST_P(HandlerManagerOnGio, SetNowInTheTabMakesTheTargetTheDefaultAndTheStatusSaysSo)
{
    const Kind &k = GetParam();
    const HandlerManagerConfig cfg = config();
    // Stored before the manager is made, so the tab opens with the second application as its
    // target while the first is still the default.
    settings.preset(cfg.keys.target.key, cfg.encodeRecord(k.secondEntry()));
    FakeAlertPresenter alerts;
    std::unique_ptr<HandlerManager> m = make(alerts);

    // Declared after the manager, so the window, and with it the tab it owns as a child, is
    // destroyed while the manager the tab refers to still exists.
    QWidget window;
    window.resize(kTabArea);
    auto *tab = new HandlerTab(*m, tabConfig(k.twin), language, clock, &window);
    tab->resize(window.size());
    window.show();
    QApplication::processEvents();
    ASSERT_EQ(tab->targetPicker()->currentText(), k.secondName);
    // isVisibleTo(tab) asks whether the widget would show if the tab did, so the answer does not
    // hang on the state of the window around it.
    ASSERT_TRUE(tab->setNowButton()->isVisibleTo(tab));
    ASSERT_FALSE(tab->alreadyDefaultRow()->isVisibleTo(tab));

    tab->setNowButton()->click();
    // Checked before any wait: the click itself has to bring up the waiting row, whatever the
    // registry goes on to answer.
    EXPECT_TRUE(tab->waitingRow()->isVisibleTo(tab));
    ASSERT_TRUE(waitForPoll());
    clock.advance(1s);

    EXPECT_TRUE(tab->alreadyDefaultRow()->isVisibleTo(tab)) << console.lines.join(u'\n').toStdString();
    EXPECT_FALSE(tab->waitingRow()->isVisibleTo(tab));
    EXPECT_FALSE(tab->setNowButton()->isVisibleTo(tab));
    expectDefaultInMimeAppsList(k.second);
}

// Covers a whole round: a takeover found at a timed check, its log entry and message box, and the
// button that restores the target.
TEST_P(HandlerManagerOnGio, AChangeBetweenChecksIsAlertedAndChangedBack)
{
    const Kind &k = GetParam();
    protectFirstEveryMinute();

    MessageBoxAlertPresenter alerts;
    std::unique_ptr<HandlerManager> m = make(alerts);
    // Lets work due without delay run while the first application is still the default. No alert
    // may come of it, and the takeover below then falls between two checks.
    clock.advance(0ms);
    EXPECT_TRUE(alerts.openAlerts().isEmpty());

    // Another program takes over between two checks.
    ASSERT_NO_FATAL_FAILURE(setWithXdgMime(k.second));
    clock.advance(60s);

    // The takeover counts as one change. The change back counts as another, which is why 2 is
    // expected at the end.
    EXPECT_EQ(m->changeCount(), 1);
    const QList<ChangeLogEntry> logs = log.getAllLogs();
    ASSERT_EQ(logs.size(), 1);
    EXPECT_EQ(logs.first().message, k.twin.logMessage(k.firstName, k.secondName));
    const QList<QMessageBox *> open = alerts.openAlerts();
    ASSERT_EQ(open.size(), 1);
    // The text carries a name taken from another program's desktop entry. As plain text, markup in
    // such a name is shown as typed and not rendered.
    EXPECT_EQ(open.first()->textFormat(), Qt::PlainText);
    EXPECT_TRUE(open.first()->text().contains(k.secondName));
    // Found by its label, so the test does not depend on the order in which the box lists its
    // buttons.
    QAbstractButton *changeBack = nullptr;
    for (QAbstractButton *b : open.first()->buttons())
        if (b->text() == QStringLiteral("Change Back"))
            changeBack = b;
    ASSERT_NE(changeBack, nullptr);

    changeBack->click();
    ASSERT_TRUE(waitForPoll());
    clock.advance(1s);
    EXPECT_FALSE(m->isChanging());
    EXPECT_EQ(m->changeCount(), 2);
    EXPECT_EQ(m->currentDefault()->bundleIdentifier, k.first);
    expectDefaultInMimeAppsList(k.first);
    // The click has to close the box as well as start the change.
    EXPECT_TRUE(alerts.openAlerts().isEmpty());
}

// On Linux the default web browser is the group xdg-settings writes; with
// only http and https set, local pages stayed with the intruder and a
// browser asking `xdg-settings check` kept hearing "no".
TEST_P(HandlerManagerOnGio, ASetMakesTheWholeDefaultAsXdgSettingsSeesIt)
{
    const Kind &k = GetParam();
    FakeAlertPresenter alerts;
    std::unique_ptr<HandlerManager> m = make(alerts);
    const HandlerEntry second = k.secondEntry();
    m->setDefault(second);
    ASSERT_TRUE(waitForPoll());
    clock.advance(1s);
    ASSERT_EQ(m->currentDefault()->bundleIdentifier, k.second);
    // The status lines stay those of the checked schemes.
    EXPECT_TRUE(console.lines.contains(k.twin.statusLine(0)));
    // text/html is written for a browser but is not among the checked schemes, so it must not turn
    // up as a status line of its own.
    EXPECT_TRUE(console.startingWith(QStringLiteral("   text/html")).isEmpty());

    // For the browser twin all five types must name the new application, not just http and https.
    // For the mail twin none of them may be touched.
    const QStringList group{QStringLiteral("text/html"), QStringLiteral("x-scheme-handler/http"),
                            QStringLiteral("x-scheme-handler/https"), QStringLiteral("x-scheme-handler/about"),
                            QStringLiteral("x-scheme-handler/unknown")};
    for (const QString &type : group) {
        // SetUp() installs a browser beside the mail programs but sets no default for it, so with
        // the mail twin an entry here could only come from the manager.
        const QStringList set = home.defaultsInMimeAppsList(type);
        if (k.twin.browser)
            EXPECT_EQ(set.value(0), k.second) << type.toStdString();
        else
            EXPECT_TRUE(set.isEmpty()) << type.toStdString();
    }
    if (k.twin.browser)
        EXPECT_EQ(home.xdgSettingsCheckBrowser(k.second), QStringLiteral("yes"));
    else
        EXPECT_EQ(home.defaultsInMimeAppsList(QStringLiteral("x-scheme-handler/mailto")).value(0), k.second);
}

// `thunderbird -setDefaultMail` makes a hidden userapp-*.desktop of itself
// and the default; Kestrune then logged "changed from Thunderbird to
// Thunderbird", alerted, and listed the program once per ID.
TEST_P(HandlerManagerOnGio, AnotherIdOfTheTargetIsTheTarget)
{
    const Kind &k = GetParam();
    protectFirstEveryMinute();
    MessageBoxAlertPresenter alerts;
    std::unique_ptr<HandlerManager> m = make(alerts);
    clock.advance(0ms);
    ASSERT_TRUE(alerts.openAlerts().isEmpty());

    // The first application's own program, under a userapp ID.
    const QString program = home.programsDir() + QLatin1Char('/') + k.first.chopped(8);
    // For Alpha Browser this gives userapp-Alpha-A1B2C3.desktop, an ID that shares nothing with
    // alpha-browser.desktop as a string. The two can be matched by the program they run and by
    // their name, not by comparing IDs.
    const QString userapp =
        QStringLiteral("userapp-") + k.firstName.split(u' ').first() + QStringLiteral("-A1B2C3.desktop");
    ASSERT_TRUE(home.install(
        {userapp, k.firstName, k.types(), program + QStringLiteral(" %u"), {QStringLiteral("NoDisplay=true")}}));
    ASSERT_NO_FATAL_FAILURE(setWithXdgMime(userapp));
    clock.advance(60s);
    // A second step of no length runs anything the timed check left due at once, so the zero
    // counts below are not just early.
    clock.advance(0ms);

    EXPECT_EQ(m->changeCount(), 0);
    EXPECT_TRUE(log.getAllLogs().isEmpty());
    EXPECT_TRUE(alerts.openAlerts().isEmpty());
    ASSERT_TRUE(m->currentDefault().has_value());
    // mimeapps.list now names the userapp ID, yet the manager has to report the ID of the target
    // it stands for.
    EXPECT_EQ(m->currentDefault()->bundleIdentifier, k.first);

    // Reads the list anew now that the extra entry is installed. The program must still appear
    // once.
    m->refresh();
    const QStringList names = namesOf(m->installedHandlers());
    EXPECT_EQ(names, (QStringList{k.firstName, k.secondName}));

    // A genuinely different program taking over is still a change.
    ASSERT_NO_FATAL_FAILURE(setWithXdgMime(k.second));
    clock.advance(60s);
    // Shows that the zero above came from recognising the same program, not from checks that had
    // stopped.
    EXPECT_EQ(m->changeCount(), 1);
}

// GNOME Web's entry is named "Web": it was listed only once it had taken
// over. Its ID is known now, and Categories mark entries no keyword meets.
TEST_P(HandlerManagerOnGio, EntriesFoundByTheirIdOrTheirCategory)
{
    const Kind &k = GetParam();
    const QStringList types = k.types();
    if (k.twin.browser) {
        ASSERT_TRUE(home.install({QStringLiteral("org.gnome.Epiphany.desktop"),
                                  QStringLiteral("Web"),
                                  types,
                                  {},
                                  {QStringLiteral("Categories=GNOME;GTK;Network;WebBrowser;")}}));
    }
    // Neither the name nor the ID says browser or mail, so the category, chosen to suit the twin,
    // is what should get it listed.
    ASSERT_TRUE(home.install({QStringLiteral("courier.desktop"),
                              QStringLiteral("Courier"),
                              types,
                              {},
                              {k.twin.browser ? QStringLiteral("Categories=Network;WebBrowser;")
                                              : QStringLiteral("Categories=Network;Email;")}}));
    // The counterexample: it declares the same types, but Network alone does not mark it as a
    // browser or a mail program, so it must stay out of the list.
    ASSERT_TRUE(home.install({QStringLiteral("pigeon.desktop"),
                              QStringLiteral("Pigeon"),
                              types,
                              {},
                              {QStringLiteral("Categories=Network;")}}));
    FakeAlertPresenter alerts;
    std::unique_ptr<HandlerManager> m = make(alerts);
    const QStringList names = namesOf(m->installedHandlers());
    QStringList expected{k.firstName, k.secondName, QStringLiteral("Courier")};
    if (k.twin.browser)
        expected.append(QStringLiteral("Web"));
    // The manager lists by name, so the expected names are sorted too: Alpha Browser, Beta
    // Browser, Courier, Web for browsers, and Courier, Post Mail, Quill Mail for mail.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected);
    if (k.twin.browser) {
        EXPECT_TRUE(console.lines.contains(QStringLiteral("✅ Found: Web")));
    }
}

// The user's other associations and a stray line GIO cannot parse: a Change
// Back must leave every byte of it, and say why it did nothing.
TEST_P(HandlerManagerOnGio, ChangeBackNeverWipesAMimeAppsListThatCannotBeRead)
{
    const Kind &k = GetParam();
    // The stray line makes the whole file unparsable, while the lines before it are ordinary
    // associations that a careless rewrite would lose.
    const QString broken = QStringLiteral("[Default Applications]\n"
                                          "application/pdf=reader.desktop;\n"
                                          "image/jpeg=viewer.desktop;\n"
                                          "text/plain=editor.desktop;\n")
                           + QStringLiteral("x-scheme-handler/") + k.twin.schemes().first() + QLatin1Char('=') + k.first
                           + QStringLiteral(";\nthis line has no equals sign\n");
    ASSERT_TRUE(home.writeMimeAppsList(broken));
    const QByteArray before = home.readMimeAppsList().toUtf8();
    FakeAlertPresenter alerts;
    std::unique_ptr<HandlerManager> m = make(alerts);
    // Connected before the request so that its signal is caught. The count is checked before the
    // second request, which clears the reason again.
    QSignalSpy failures(m.get(), &HandlerManager::changeFailureChanged);

    const HandlerEntry second = k.secondEntry();
    m->setDefault(second);
    // No clock step is needed: the refusal has to end the change by itself and not through a
    // timeout.
    ASSERT_TRUE(waitUntil([&] { return !m->isChanging(); }));

    EXPECT_EQ(home.readMimeAppsList().toUtf8(), before);
    // The start and the end of the message are fixed here. What stands between them is left open,
    // so wording that comes from elsewhere can vary.
    const QString expected = QStringLiteral("mimeapps.list cannot be read: ") + home.mimeAppsListPath();
    EXPECT_TRUE(m->changeFailure().startsWith(expected)) << m->changeFailure().toStdString();
    EXPECT_TRUE(m->changeFailure().endsWith(QStringLiteral("; not changed")));
    EXPECT_EQ(console.lines.count(m->changeFailure()), 1) << console.lines.join(u'\n').toStdString();
    EXPECT_EQ(failures.count(), 1);
    // Nothing was written, so there is nothing to wait for.
    EXPECT_FALSE(console.lines.contains(config().lines.pollStart));
    EXPECT_FALSE(m->changeTimedOut());
    EXPECT_EQ(m->changeCount(), 0);

    // The next request clears the reason and, with the file mended, goes ahead.
    ASSERT_TRUE(
        home.writeMimeAppsList(QString::fromUtf8(before).remove(QStringLiteral("this line has no equals sign\n"))));
    m->setDefault(second);
    EXPECT_TRUE(m->changeFailure().isEmpty());
    // Waiting for a single poll line is right although this is the second request, because the
    // refused one left none.
    ASSERT_TRUE(waitForPoll());
    clock.advance(1s);
    EXPECT_EQ(m->currentDefault()->bundleIdentifier, k.second);
    // Once the file parses, the write has to change the schemes and carry the unrelated
    // associations over.
    EXPECT_EQ(home.defaultsInMimeAppsList(QStringLiteral("application/pdf")),
              QStringList{QStringLiteral("reader.desktop")});
}

// While the user's file cannot be parsed GIO answers from the system's
// files: that default is one nobody chose and must not be alerted.
TEST_P(HandlerManagerOnGio, ADefaultThatRestsOnAnUnreadableFileIsNotRecorded)
{
    const Kind &k = GetParam();
    protectFirstEveryMinute();
    // A system-wide default for the second application, one line per scheme, such as
    // x-scheme-handler/mailto=quill-mail.desktop; for mail. It is what GIO falls back on when the
    // user's file drops out.
    QString system = QStringLiteral("[Default Applications]\n");
    for (const QString &s : k.twin.schemes())
        system += QStringLiteral("x-scheme-handler/") + s + QLatin1Char('=') + k.second + QStringLiteral(";\n");
    ASSERT_TRUE(home.writeMimeAppsList(system, FixtureHome::Where::System));

    FakeAlertPresenter alerts;
    std::unique_ptr<HandlerManager> m = make(alerts);
    clock.advance(0ms);
    // While the user's file can be read it outranks the system's, so the first application is
    // still the default.
    ASSERT_EQ(m->currentDefault()->bundleIdentifier, k.first);

    ASSERT_TRUE(home.writeMimeAppsList(home.readMimeAppsList() + QStringLiteral("stray\n")));
    clock.advance(60s);
    // Another interval with the file still broken: the fallback must not be taken for a change at
    // a later check either.
    clock.advance(60s);
    EXPECT_EQ(m->changeCount(), 0);
    EXPECT_TRUE(log.getAllLogs().isEmpty());
    EXPECT_TRUE(alerts.shown.isEmpty());
}

TEST_P(HandlerManagerOnGio, SettingsSurviveARestartInTheIniFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("kestrune.conf"));
    const HandlerManagerConfig cfg = config();
    // This test is about what is stored, so a fake registry stands in for GIO and the desktop
    // plays no part.
    FakeHandlerRegistry fakeRegistry;
    FakeAlertPresenter alerts;
    HandlerEntry target;
    target.name = QStringLiteral("Target");
    target.bundleIdentifier = QStringLiteral("target.desktop");
    target.version = QStringLiteral("3");
    // Whole seconds, so the comparison at the end does not depend on whether the stored form keeps
    // milliseconds.
    const QDateTime when(QDate(2026, 2, 3), QTime(4, 5, 6));
    {
        // The inner scope plays the first run: the manager goes first, then the store, and both
        // are gone before the file is opened again.
        IniSettingsStore store(file);
        HandlerManagerDependencies deps{store, console, clock, fakeRegistry, events, alerts, log, language, false};
        std::unique_ptr<HandlerManager> m = GetParam().twin.make(deps);
        m->setTarget(target);
        m->setCheckInterval(CheckInterval::Daily);
        m->setCheckOnUnlock(false);
        m->setChangeCount(12);
        m->setLastChange(when);
    }
    // Drops the first run's lines, its first launch among them, so the next checks see just what
    // the second manager prints.
    console.clear();
    IniSettingsStore reopened(file);
    HandlerManagerDependencies deps{reopened, console, clock, fakeRegistry, events, alerts, log, language, false};
    std::unique_ptr<HandlerManager> m = GetParam().twin.make(deps);
    // SetUp() marked the launch in settings, not in this INI file, so the line stays away only if
    // the first manager saved the mark itself.
    EXPECT_FALSE(console.lines.contains(GetParam().twin.firstLaunchLine()));
    // Guards the check above, which a manager that printed nothing at all would also pass.
    EXPECT_FALSE(console.lines.isEmpty());
    ASSERT_TRUE(m->target().has_value());
    EXPECT_EQ(m->target()->id, target.id);
    EXPECT_EQ(m->target()->version, target.version);
    EXPECT_EQ(m->checkInterval(), CheckInterval::Daily);
    EXPECT_TRUE(m->monitoringEnabled());
    EXPECT_FALSE(m->checkOnUnlock());
    // Never set in this test: storing false for the unlock check must leave the wake check on.
    EXPECT_TRUE(m->checkOnWake());
    EXPECT_EQ(m->changeCount(), 12);
    EXPECT_EQ(m->lastChange(), when);
}

// The generator puts the twin's name into each test's name, so the two names have to differ and
// contain only characters GoogleTest allows there.
INSTANTIATE_TEST_SUITE_P(BothManagers, HandlerManagerOnGio, ::testing::Values(kBrowsers, kMail),
                         [](const auto &info) { return info.param.twin.name; });

} // namespace
