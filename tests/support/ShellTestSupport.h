#pragma once

// Both handler managers on a desktop in memory, for the tray and panel tests.

#include "core/handlers/BrowserManager.h"
#include "core/handlers/ChangeLog.h"
#include "core/handlers/EmailClientManager.h"
#include "core/i18n/LanguageManager.h"

#include "FakeAlertPresenter.h"
#include "FakeAnalyticsClient.h"
#include "FakeClock.h"
#include "FakeConsole.h"
#include "FakeHandlerRegistry.h"
#include "FakeSettingsStore.h"
#include "FakeSystemEvents.h"
#include "HandlerManagerTestSupport.h"

#include <memory>
#include <optional>

namespace kestrune::test {

// One side of the desktop as a case describes it. Ids name desktop files;
// an empty id means "none".
struct HandlerSide
{
    QString currentId;
    QString currentName;
    QString targetId;
    QString targetName;
    bool isProtected = true;
};

class ShellEnv
{
public:
    FakeSettingsStore settings;
    FakeConsole console;
    FakeClock clock;
    FakeHandlerRegistry registry;
    FakeSystemEvents events;
    FakeAlertPresenter browserAlerts;
    FakeAlertPresenter emailAlerts;
    FakeAnalyticsClient analytics;
    ScopedAnalyticsClient scopedAnalytics{analytics};
    LogManager log{settings, console, clock};
    LanguageManager language{settings, console, clock, {QStringLiteral("en")}};
    std::unique_ptr<BrowserManager> browser;
    std::unique_ptr<EmailClientManager> email;

    // Builds both managers on the described desktop. Protection comes from
    // the check on wake alone, so that no timer runs and nothing is checked
    // while the test looks.
    void build(const HandlerSide &b, const HandlerSide &e)
    {
        prepare(browserTwin(), b);
        prepare(emailTwin(), e);
        browser = std::make_unique<BrowserManager>(deps(browserAlerts));
        email = std::make_unique<EmailClientManager>(deps(emailAlerts));
    }

    static HandlerEntry entry(const QString &id, const QString &name)
    {
        HandlerEntry en;
        en.bundleIdentifier = id;
        en.name = name;
        return en;
    }

private:
    HandlerManagerDependencies deps(FakeAlertPresenter &alerts)
    {
        return HandlerManagerDependencies{settings, console, clock, registry, events, alerts, log, language, false};
    }

    void prepare(const Twin &twin, const HandlerSide &side)
    {
        const HandlerManagerConfig cfg = twin.config();
        settings.preset(cfg.keys.hasLaunchedBefore.key, true);
        settings.preset(cfg.keys.monitoringEnabled.key, side.isProtected);
        settings.preset(cfg.keys.checkInterval.key, QStringLiteral("none"));
        settings.preset(cfg.keys.checkOnWake.key, true);
        settings.preset(cfg.keys.checkOnUnlock.key, false);
        settings.preset(cfg.keys.checkOnLogin.key, false);
        if (!side.targetId.isEmpty())
            settings.preset(cfg.keys.target.key, cfg.encodeRecord(entry(side.targetId, side.targetName)));
        if (!side.currentId.isEmpty()) {
            installForTwin(registry, twin, side.currentId, side.currentName);
            makeDefaultForTwin(registry, twin, side.currentId);
        }
    }
};

} // namespace kestrune::test
