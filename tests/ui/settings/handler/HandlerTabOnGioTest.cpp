// The handler tabs on the real registry: GIO in a fixture desktop, so that
// Set now really writes mimeapps.list and the tab sees the outcome.

#include "ui/settings/handler/HandlerTab.h"

#include "core/handlers/BrowserManager.h"
#include "core/handlers/ChangeLog.h"
#include "core/handlers/EmailClientManager.h"
#include "core/i18n/LanguageManager.h"
#include "platform/linux/GioHandlerRegistry.h"
#include "ui/kit/TintedButton.h"

#include "EventLoopWait.h"
#include "FakeAlertPresenter.h"
#include "FakeAnalyticsClient.h"
#include "FakeClock.h"
#include "FakeConsole.h"
#include "FakeSettingsStore.h"
#include "FakeSystemEvents.h"
#include "FixtureHome.h"
#include "HandlerTabTestSupport.h"

#include <QComboBox>

#include <gtest/gtest.h>

using namespace kestrune;
using namespace kestrune::test;
using namespace std::chrono_literals;

namespace {

// Two desktop entries go into a fixture home, alpha is made the default for the twin's schemes,
// and beta is stored as the target, so the tab opens with a real change still to make. The test
// then builds the manager and the tab, clicks Set now and waits on the event loop until the
// console shows that polling has begun. After that it moves the fake clock and reads the result
// twice, from the tab and from the file on disk.
class HandlerTabOnGio : public ::testing::TestWithParam<Twin>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.ok()) << home.error().toStdString();
        QStringList types;
        // A scheme s becomes the MIME type x-scheme-handler/s. Both entries declare the same list,
        // so either one can take over from the other.
        for (const QString &s : GetParam().schemes())
            types.append(QStringLiteral("x-scheme-handler/") + s);
        ASSERT_TRUE(home.install({QStringLiteral("alpha-kiwi.desktop"), QStringLiteral("Alpha Kiwi Browser"), types}));
        ASSERT_TRUE(home.install({QStringLiteral("beta-kiwi.desktop"), QStringLiteral("Beta Kiwi Browser"), types}));
        // Alpha has to hold every scheme at the start. If beta did, the tab would open as already
        // default and there would be no button to click.
        for (const QString &s : GetParam().schemes())
            ASSERT_EQ(home.xdgMimeDefault(QStringLiteral("alpha-kiwi.desktop"), s), 0);
        const HandlerManagerConfig cfg = GetParam().config();
        settings.preset(cfg.keys.hasLaunchedBefore.key, true);
        HandlerEntry target;
        target.name = QStringLiteral("Beta Kiwi Browser");
        target.bundleIdentifier = QStringLiteral("beta-kiwi.desktop");
        settings.preset(cfg.keys.target.key, cfg.encodeRecord(target));
    }

    // Members are built in this order and destroyed in reverse, so the home exists before the
    // registry and outlives it.
    FixtureHome home;
    GioHandlerRegistry registry;
    FakeSettingsStore settings;
    FakeConsole console;
    FakeClock clock;
    FakeSystemEvents events;
    FakeAlertPresenter alerts;
    FakeAnalyticsClient analytics;
    ScopedAnalyticsClient scopedAnalytics{analytics};
    // The log and the language manager are given the settings, console and clock, which therefore
    // have to be declared above them.
    LogManager log{settings, console, clock};
    LanguageManager language{settings, console, clock, {QStringLiteral("en")}};
};

TEST_P(HandlerTabOnGio, SetNowMakesTheTargetTheDefaultAndTheStatusSaysSo)
{
    const Twin &twin = GetParam();
    HandlerManagerDependencies deps{settings, console, clock, registry, events, alerts, log, language, false};
    std::unique_ptr<HandlerManager> manager = twin.make(deps);

    QWidget window;
    window.resize(kTabArea);
    // The window owns the tab. It is declared after the manager, so it goes first at the end of
    // the test and the tab's reference to the manager stays valid until then.
    auto *tab = new HandlerTab(*manager, tabConfig(twin), language, clock, &window);
    tab->resize(kTabArea);
    window.show();
    QApplication::processEvents();

    ASSERT_EQ(tab->targetPicker()->currentText(), QStringLiteral("Beta Kiwi Browser"));
    ASSERT_TRUE(tab->setNowButton()->isVisibleTo(tab));
    ASSERT_FALSE(tab->alreadyDefaultRow()->isVisibleTo(tab));

    tab->setNowButton()->click();
    EXPECT_TRUE(tab->waitingRow()->isVisibleTo(tab));
    const QString pollStart = twin.pollStartLine();
    // The poll start is reached through the event loop in real time, while the poll itself runs on
    // the fake clock, so the clock is moved after this line has appeared.
    ASSERT_TRUE(waitUntil([&] { return console.lines.contains(pollStart); }));
    clock.advance(1s);

    EXPECT_TRUE(tab->alreadyDefaultRow()->isVisibleTo(tab)) << console.lines.join(u'\n').toStdString();
    EXPECT_FALSE(tab->waitingRow()->isVisibleTo(tab));
    EXPECT_FALSE(tab->setNowButton()->isVisibleTo(tab));
    // value(0) gives an empty string for an empty list, so a scheme without a default fails the
    // comparison instead of reading past the end.
    for (const QString &s : twin.schemes())
        EXPECT_EQ(home.defaultsInMimeAppsList(QStringLiteral("x-scheme-handler/") + s).value(0),
                  QStringLiteral("beta-kiwi.desktop"));
}

INSTANTIATE_TEST_SUITE_P(BothTabs, HandlerTabOnGio, ::testing::Values(browserTwin(), emailTwin()),
                         [](const auto &info) { return info.param.name; });

} // namespace
