// The Log tab over the real layers: a change of default made by another
// program (xdg-mime) in a fixture desktop, found by a handler manager on GIO,
// shows in the tab's list.

#include "ui/settings/log/LogView.h"

#include "core/handlers/BrowserManager.h"
#include "core/handlers/ChangeLog.h"
#include "core/handlers/EmailClientManager.h"
#include "core/i18n/LanguageManager.h"
#include "platform/linux/GioHandlerRegistry.h"
#include "ui/kit/SymbolView.h"

#include "FakeAlertPresenter.h"
#include "FakeAnalyticsClient.h"
#include "FakeClock.h"
#include "FakeConsole.h"
#include "FakeSettingsStore.h"
#include "FakeSystemEvents.h"
#include "FixtureHome.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace kestrune;
using namespace kestrune::test;
using namespace std::chrono_literals;

namespace {

struct Kind
{
    std::string name;
    bool browser;
    QStringList schemes;
    QString first, second, firstName, secondName;
    QString message;
};

const Kind kKinds[] = {
    {"Browser",
     true,
     {QStringLiteral("http"), QStringLiteral("https")},
     QStringLiteral("alpha-browser.desktop"),
     QStringLiteral("beta-browser.desktop"),
     QStringLiteral("Alpha Browser"),
     QStringLiteral("Beta Browser"),
     QStringLiteral("Browser changed from Alpha Browser to Beta Browser")},
    {"Email",
     false,
     {QStringLiteral("mailto")},
     QStringLiteral("post-mail.desktop"),
     QStringLiteral("quill-mail.desktop"),
     QStringLiteral("Post Mail"),
     QStringLiteral("Quill Mail"),
     QStringLiteral("Email client changed from Post Mail to Quill Mail")},
};

void PrintTo(const Kind &kind, std::ostream *os)
{
    *os << kind.name;
}

class LogTabOnGio : public ::testing::TestWithParam<Kind>
{
protected:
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
    const Kind &k = GetParam();
    QStringList types;
    for (const QString &s : k.schemes)
        types.append(QStringLiteral("x-scheme-handler/") + s);
    ASSERT_TRUE(home.install({k.first, k.firstName, types}));
    ASSERT_TRUE(home.install({k.second, k.secondName, types}));
    for (const QString &s : k.schemes)
        ASSERT_EQ(home.xdgMimeDefault(k.first, s), 0);

    const HandlerManagerConfig cfg = k.browser ? BrowserManager::configuration() : EmailClientManager::configuration();
    HandlerEntry target;
    target.name = k.firstName;
    target.bundleIdentifier = k.first;
    settings.preset(cfg.keys.hasLaunchedBefore.key, true);
    settings.preset(cfg.keys.monitoringEnabled.key, true);
    settings.preset(cfg.keys.checkInterval.key, QStringLiteral("1min"));
    settings.preset(cfg.keys.target.key, cfg.encodeRecord(target));
    HandlerManagerDependencies deps{settings, console, clock, registry, events, alerts, log, language, false};
    std::unique_ptr<HandlerManager> manager;
    if (k.browser)
        manager = std::make_unique<BrowserManager>(deps);
    else
        manager = std::make_unique<EmailClientManager>(deps);
    clock.advance(0ms);

    LogView view(log, language, console, clock, [](QWidget *, const QString &, auto) {});
    view.resize(550, 500);
    view.show();
    EXPECT_TRUE(view.emptyState()->isVisible()) << "the first check found the chosen default";

    // Another program takes over between two checks.
    for (const QString &s : k.schemes)
        ASSERT_EQ(home.xdgMimeDefault(k.second, s), 0);
    clock.advance(60s);
    ASSERT_EQ(manager->changeCount(), 1);
    EXPECT_TRUE(view.rows().isEmpty()) << "the open tab shows it only when read again";

    QTest::mouseClick(view.refreshButton(), Qt::LeftButton);
    const QList<ChangeLogEntryRow *> rows = view.rows();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first()->entry().message, k.message);
    EXPECT_EQ(rows.first()->findChild<SymbolView *>(QStringLiteral("entrySymbol"))->symbol(),
              k.browser ? QStringLiteral("globe") : QStringLiteral("envelope"));

    // The other kind's filter hides it.
    view.setFilterType(k.browser ? LogFilterType::Email : LogFilterType::Browser);
    EXPECT_TRUE(view.emptyState()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Twins, LogTabOnGio, ::testing::ValuesIn(kKinds),
                         [](const auto &info) { return info.param.name; });

} // namespace
