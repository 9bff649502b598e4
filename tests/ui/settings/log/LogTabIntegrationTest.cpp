// The Log tab over the real layers: a change of default made by another
// program (xdg-mime) in a fixture desktop, found by a handler manager on GIO,
// shows in the tab's list.

#include "ui/settings/log/LogView.h"

#include "platform/linux/GioHandlerRegistry.h"
#include "ui/settings/log/ChangeLogEntryDelegate.h"
#include "ui/settings/log/ChangeLogListModel.h"

#include "FixtureHome.h"
#include "HandlerManagerTestSupport.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace kestrune;
using namespace kestrune::test;
using namespace std::chrono_literals;

namespace {

// Each test runs once per Twin, which supplies the names, schemes, settings keys and manager of
// one kind. Members are built top to bottom and destroyed in reverse, so the log and language
// managers come after the settings, console and clock they are built from.
class LogTabOnGio : public ::testing::TestWithParam<Twin>
{
protected:
    // The test main made a private HOME; GLib must see the fixture first.
    FixtureHome home;
    GioHandlerRegistry registry;
    FakeSettingsStore settings;
    FakeConsole console;
    FakeClock clock;
    FakeSystemEvents events;
    FakeAlertPresenter alerts;
    FakeAnalyticsClient analytics;
    ScopedAnalyticsClient scopedAnalytics{analytics};
    LogManager log{settings, console, clock};
    LanguageManager language{settings, console, clock, {QStringLiteral("en")}};
};

TEST_P(LogTabOnGio, AChangeMadeByAnotherProgramShowsAfterRefresh)
{
    ASSERT_TRUE(home.ok()) << home.error().toStdString();
    const Twin &twin = GetParam();
    // pick returns its first argument for the browser twin and its second for the e-mail twin, so
    // one body covers both kinds.
    const QString first = twin.pick("alpha-browser.desktop", "post-mail.desktop");
    const QString second = twin.pick("beta-browser.desktop", "quill-mail.desktop");
    const QString firstName = twin.pick("Alpha Browser", "Post Mail");
    const QString secondName = twin.pick("Beta Browser", "Quill Mail");
    QStringList types;
    // A handler declares a scheme as a MIME type: mailto, for example, becomes
    // x-scheme-handler/mailto.
    for (const QString &s : twin.schemes())
        types.append(QStringLiteral("x-scheme-handler/") + s);
    ASSERT_TRUE(home.install({first, firstName, types}));
    ASSERT_TRUE(home.install({second, secondName, types}));
    for (const QString &s : twin.schemes())
        ASSERT_EQ(home.xdgMimeDefault(first, s), 0);

    // These settings must be stored before the manager is made, so that it starts with a chosen
    // target, monitoring on and a one-minute interval.
    const HandlerManagerConfig cfg = twin.config();
    HandlerEntry target;
    target.name = firstName;
    target.bundleIdentifier = first;
    settings.preset(cfg.keys.hasLaunchedBefore.key, true);
    settings.preset(cfg.keys.monitoringEnabled.key, true);
    settings.preset(cfg.keys.checkInterval.key, QStringLiteral("1min"));
    settings.preset(cfg.keys.target.key, cfg.encodeRecord(target));
    std::unique_ptr<HandlerManager> manager =
        twin.make({settings, console, clock, registry, events, alerts, log, language, false});
    // Time does not move here, but work already due can run. That check finds the first handler
    // still in place, so nothing is logged and the view opens on its empty state.
    clock.advance(0ms);

    LogView view(log, language, console, clock, [](QWidget *, const QString &, auto) {});
    view.resize(550, 500);
    view.show();
    EXPECT_TRUE(view.emptyState()->isVisible()) << "the first check found the chosen default";

    // Another program takes over between two checks.
    for (const QString &s : twin.schemes())
        ASSERT_EQ(home.xdgMimeDefault(second, s), 0);
    // Exactly the 1min interval set above, so one periodic check falls due. The count must be one
    // even when several schemes were switched.
    clock.advance(60s);
    ASSERT_EQ(manager->changeCount(), 1);
    EXPECT_EQ(view.listModel()->rowCount(), 0) << "the open tab shows it only when read again";

    QTest::mouseClick(view.refreshButton(), Qt::LeftButton);
    ASSERT_EQ(view.listModel()->rowCount(), 1);
    // The message names both handlers by their display names, not by their desktop file ids.
    const QModelIndex row = view.listModel()->index(0);
    EXPECT_EQ(row.data().toString(), twin.logMessage(firstName, secondName));
    EXPECT_EQ(ChangeLogEntryDelegate::symbolName(ChangeLogType(row.data(ChangeLogListModel::KindRole).toInt())),
              twin.pick("globe", "envelope"));

    // The other kind's filter hides it.
    view.setFilterType(twin.browser ? LogFilterType::Email : LogFilterType::Browser);
    EXPECT_TRUE(view.emptyState()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Twins, LogTabOnGio, ::testing::Values(browserTwin(), emailTwin()),
                         [](const auto &info) { return info.param.name; });

} // namespace
