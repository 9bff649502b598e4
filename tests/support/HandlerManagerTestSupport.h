/*
 * Lets one test body cover both the browser manager and the mail client manager. A Twin's browser
 * flag selects the manager type, its configuration, its schemes and the exact texts expected from
 * it. ManagerEnv copies a Twin, owns the fakes and builds the manager on them: a test seeds the
 * settings and the registry, calls build(), then compares what the fakes recorded with the Twin's
 * texts. The twoids namespace supplies a registry in which two desktop IDs run one program, and a
 * table of the matches expected there.
 */
#pragma once

// A desktop in memory around one handler manager, for either twin.

#include "core/handlers/BrowserManager.h"
#include "core/handlers/ChangeLog.h"
#include "core/handlers/EmailClientManager.h"
#include "core/i18n/LanguageManager.h"

#include "EventLoopWait.h"
#include "FakeAlertPresenter.h"
#include "FakeAnalyticsClient.h"
#include "FakeClock.h"
#include "FakeConsole.h"
#include "FakeHandlerRegistry.h"
#include "FakeSettingsStore.h"
#include "FakeSystemEvents.h"

#include <functional>
#include <memory>
#include <ostream>
#include <string>

namespace kestrune::test {

// Which of the two managers a case runs on, and what it looks like from
// outside.
struct Twin
{
    // Printed by PrintTo, so it labels the case in test output; nothing here branches on it.
    std::string name;
    // The one switch behind every choice below: true for the browser, false for the mail client.
    bool browser = true;

    HandlerManagerConfig config() const
    {
        return browser ? BrowserManager::configuration() : EmailClientManager::configuration();
    }
    // Returns the base type, so callers work with either manager alike. It has to agree with
    // config(), which branches on the same flag; ManagerEnv takes its setting keys from there.
    std::unique_ptr<HandlerManager> make(const HandlerManagerDependencies &deps) const
    {
        if (browser)
            return std::make_unique<BrowserManager>(deps);
        return std::make_unique<EmailClientManager>(deps);
    }
    // The schemes an application of this kind declares.
    QStringList schemes() const
    {
        // Two schemes against one for mail, so whatever loops over this list does its work twice
        // for the browser.
        if (browser)
            return {QStringLiteral("http"), QStringLiteral("https")};
        return {QStringLiteral("mailto")};
    }
    // One of two literal texts, the browser's or the mail client's.
    QString pick(const char *browserText, const char *emailText) const
    {
        // Both texts are decoded as UTF-8, so literals with emoji or accents come through intact.
        return QString::fromUtf8(browser ? browserText : emailText);
    }
    // The "type" of monitoring and snooze in analytics.
    QString analyticsType() const { return pick("browser", "email"); }
    // The event names say "email_client" where analyticsType() says "email", so neither can be
    // built from the other.
    QString changedEvent() const
    {
        return browser ? QStringLiteral("browser_changed") : QStringLiteral("email_client_changed");
    }
    QString setEvent() const { return browser ? QStringLiteral("browser_set") : QStringLiteral("email_client_set"); }
    QString fromProperty() const { return browser ? QStringLiteral("from_browser") : QStringLiteral("from_client"); }
    QString toProperty() const { return browser ? QStringLiteral("to_browser") : QStringLiteral("to_client"); }
    // Console lines, word for word.
    QString requestLine(const QString &name) const
    {
        // The name is appended unchanged, so it must be the display name the test installed,
        // letter for letter.
        return (browser ? QStringLiteral("🔘 setDefaultBrowser called for: ")
                        : QStringLiteral("📧 setDefaultEmailClient called for: "))
               + name;
    }
    QString flagLine() const
    {
        // The three leading spaces are part of the line; a comparison of whole lines fails without
        // them.
        return browser ? QStringLiteral("   ✅ isChangingBrowser = true")
                       : QStringLiteral("   ✅ isChangingEmailClient = true");
    }
    // The browser's line repeats one code for both schemes: statusLine(0) gives "   HTTP: 0,
    // HTTPS: 0" there and "   mailto: 0" for mail. It therefore fits just those runs where http
    // and https end with the same code.
    QString statusLine(int code) const
    {
        const QString c = QString::number(code);
        return browser ? QStringLiteral("   HTTP: ") + c + QStringLiteral(", HTTPS: ") + c
                       : QStringLiteral("   mailto: ") + c;
    }
    // waitForPollStart() counts lines equal to this one, so a change in wording here makes it miss
    // every poll.
    QString pollStartLine() const
    {
        return browser ? QStringLiteral("🔄 Starting polling") : QStringLiteral("🔄 Starting email polling");
    }
    // For example, tickLine(2, "Other", "Kiwi") is "📡 Poll 2: Other vs Kiwi" for the browser: the
    // current default comes first, the target second.
    QString tickLine(int n, const QString &current, const QString &target) const
    {
        return (browser ? QStringLiteral("📡 Poll ") : QStringLiteral("📡 Email Poll ")) + QString::number(n)
               + QStringLiteral(": ") + current + QStringLiteral(" vs ") + target;
    }
    // The start that tickLine() gives every tick of this twin, for finding ticks whatever their
    // number or names. The two must change together. The browser's prefix does not match a mail
    // line, since "Email" stands before "Poll" there.
    QString tickPrefix() const { return browser ? QStringLiteral("📡 Poll ") : QStringLiteral("📡 Email Poll "); }
    QString matchLine() const { return browser ? QStringLiteral("✅ Match!") : QStringLiteral("✅ Email Match!"); }
    QString setToLine(const QString &name) const
    {
        return (browser ? QStringLiteral("✅ Browser set to ") : QStringLiteral("✅ Email client set to ")) + name;
    }
    QString timeoutLine() const
    {
        return browser ? QStringLiteral("⏱️ Timeout") : QStringLiteral("⏱️ Email Timeout");
    }
    QString cancelLine() const
    {
        return browser ? QStringLiteral("🛑 User cancelled browser change")
                       : QStringLiteral("🛑 User cancelled email client change");
    }
    QString checkingLine(const QString &type) const
    {
        return (browser ? QStringLiteral("🔍 Checking after ") : QStringLiteral("🔍 Email: Checking after ")) + type;
    }
    QString loginLine() const
    {
        return browser ? QStringLiteral("🚀 Launched at login") : QStringLiteral("🚀 Email: Launched at login");
    }
    QString alertTitle() const
    {
        return browser ? QStringLiteral("Default Browser Changed") : QStringLiteral("Default Email Client Changed");
    }
    // The order is current, then target: the name that took over comes first, the one to restore
    // second.
    QString alertMessage(const QString &current, const QString &target) const
    {
        return (browser ? QStringLiteral("Your default browser was changed to ")
                        : QStringLiteral("Your default email client was changed to "))
               + current + QStringLiteral(". Do you want to change it back to ") + target + QStringLiteral("?");
    }
    QString firstLaunchLine() const
    {
        return browser ? QStringLiteral("✨ First launch - defaults set")
                       : QStringLiteral("✨ Email: First launch - defaults set");
    }
    QString foundLine(const QString &name) const { return QStringLiteral("✅ Found: ") + name; }
    // An empty name leaves just the fixed part, "✅ Found: ", so the prefix follows any change to
    // foundLine(). Both twins share this wording, so the line does not tell which manager wrote
    // it.
    QString foundPrefix() const { return foundLine(QString()); }
    QString totalLine(qsizetype count) const
    {
        return (browser ? QStringLiteral("📊 Total: ") : QStringLiteral("📧 Email: Total: ")) + QString::number(count);
    }
    // Repeats the fixed part of totalLine(), so the two have to be kept the same.
    QString totalPrefix() const { return browser ? QStringLiteral("📊 Total: ") : QStringLiteral("📧 Email: Total: "); }
    QString countersResetLine() const
    {
        return browser ? QStringLiteral("🔄 Browser counters reset") : QStringLiteral("🔄 Email counters reset");
    }
    QString timeoutDetailLine(const QString &name) const
    {
        return (browser ? QStringLiteral("   Default browser is still not ")
                        : QStringLiteral("   Default email client is still not "))
               + name;
    }
    QString fallbackName() const
    {
        return browser ? QStringLiteral("Unknown Browser") : QStringLiteral("Unknown Email Client");
    }
    QString logMessage(const QString &from, const QString &to) const
    {
        return (browser ? QStringLiteral("Browser changed from ") : QStringLiteral("Email client changed from ")) + from
               + QStringLiteral(" to ") + to;
    }
};

// GoogleTest finds this overload through the argument's namespace and prints the name in place of
// the object's raw bytes. It must stay in the namespace of Twin.
inline void PrintTo(const Twin &twin, std::ostream *os)
{
    *os << twin.name;
}

// A static inside the function is made on first use, so this also works while other globals are
// being initialised, as when parameterised tests are registered.
inline const Twin &browserTwin()
{
    static const Twin t{"Browser", true};
    return t;
}

inline const Twin &emailTwin()
{
    static const Twin t{"Email", false};
    return t;
}

// An application of the twin's kind at /apps/<id>; registered for the twin's
// schemes unless told otherwise.
inline void installForTwin(FakeHandlerRegistry &registry, const Twin &twin, const QString &id, const QString &name,
                           bool registered = true)
{
    // An unregistered application is still installed, with an empty scheme list: the registry
    // knows it, but it handles none of the twin's schemes.
    registry.install(InstalledApplication{id, name, QStringLiteral("/apps/") + id, std::nullopt},
                     registered ? twin.schemes() : QStringList());
}

// Another program makes it the default of each of the twin's schemes.
inline void makeDefaultForTwin(FakeHandlerRegistry &registry, const Twin &twin, const QString &id)
{
    // One call per scheme: for the browser http changes first and https after it, so between the
    // two calls the schemes have different defaults.
    for (const QString &s : twin.schemes())
        registry.setDefault(s, id);
}

// One program under two desktop IDs, the listed one and a hidden copy the
// desktop made of it, and a second program; either twin lists both programs.
namespace twoids {
inline const QString kListed = QStringLiteral("kiwi.desktop");
// Shares neither its beginning nor its letter case with kListed, so comparing IDs cannot link the
// two; the program can.
inline const QString kHidden = QStringLiteral("userapp-Kiwi-3JX1K2.desktop");
inline const QString kOther = QStringLiteral("other.desktop");
inline const QString kKiwiName = QStringLiteral("Kiwi Browser");
// Contains kKiwiName as its ending, so a search for part of a name would take this program for the
// other one.
inline const QString kOtherName = QStringLiteral("Other Kiwi Browser");

inline void install(FakeHandlerRegistry &registry, const Twin &twin)
{
    // The path comes from the ID and so differs for all three entries; program is set separately,
    // which lets two entries share it.
    const auto app = [](const QString &id, const QString &name, const QString &program) {
        InstalledApplication a{id, name, QStringLiteral("/apps/") + id, std::nullopt};
        a.program = program;
        return a;
    };
    registry.install(app(kListed, kKiwiName, QStringLiteral("/usr/bin/kiwi")), twin.schemes());
    // Same name and program as the listed entry but no schemes, so it is installed without being a
    // registered handler.
    registry.install(app(kHidden, kKiwiName, QStringLiteral("/usr/bin/kiwi")), {});
    registry.install(app(kOther, kOtherName, QStringLiteral("/usr/bin/other")), twin.schemes());
}

// Which ID holds the default, which one the target was stored under, and
// whether the target then holds the default.
struct Case
{
    // Describes the case, for use in failure messages.
    const char *name;
    QString current;
    QString target;
    // True when current and target run the same program, even if their IDs differ: kHidden against
    // kListed is true, as both run /usr/bin/kiwi, while kOther against kListed is false.
    bool targetCurrent;
};

// The IDs are those that install() registers, except "Kiwi.desktop", which is left out of the
// registry so that it has no program to be matched by.
inline QList<Case> cases()
{
    return {
        {"same ID", kListed, kListed, true},
        {"target stored under the program's other ID", kListed, kHidden, true},
        {"the other ID holds the default", kHidden, kListed, true},
        {"a different program", kOther, kListed, false},
        {"a different program, target under the other ID", kOther, kHidden, false},
        // An ID that differs in letter case names another file.
        {"the ID in other letter case", kListed, QStringLiteral("Kiwi.desktop"), false},
    };
}
} // namespace twoids

// Member order matters here. The fakes are declared before log, language and scopedAnalytics,
// which are constructed from them, and manager comes last, so it is destroyed first, while
// everything it was given still exists.
class ManagerEnv
{
public:
    // In the initialiser list, twin means the parameter, and the member is a copy of it, so a
    // temporary Twin may be passed.
    explicit ManagerEnv(const Twin &twin)
        : twin(twin)
        , cfg(twin.config())
    {
    }

    Twin twin;
    HandlerManagerConfig cfg;

    FakeSettingsStore settings;
    FakeConsole console;
    FakeClock clock;
    FakeHandlerRegistry registry;
    FakeSystemEvents events;
    FakeAlertPresenter alerts;
    FakeAnalyticsClient analytics;
    ScopedAnalyticsClient scopedAnalytics{analytics};
    LogManager log{settings, console, clock};
    LanguageManager language{settings, console, clock, {QStringLiteral("en")}};
    // Set this before build(), so that the manager is constructed with the intended value.
    bool launchedAtLogin = false;
    std::unique_ptr<HandlerManager> manager;

    // The values are matched to the structure's fields by position, so the order here must follow
    // its declaration.
    HandlerManagerDependencies deps()
    {
        return HandlerManagerDependencies{settings, console, clock,    registry,       events,
                                          alerts,   log,     language, launchedAtLogin};
    }

    // On a second call the new manager is constructed before the old one is destroyed, so both
    // exist for a moment on the same fakes. References from an earlier call are invalid
    // afterwards.
    HandlerManager &build()
    {
        manager = twin.make(deps());
        return *manager;
    }

    // An application of this twin's kind; registered for its schemes unless
    // told otherwise.
    void install(const QString &id, const QString &name, bool registered = true)
    {
        installForTwin(registry, twin, id, name, registered);
    }
    // Another program makes it the default.
    void makeDefault(const QString &id) { makeDefaultForTwin(registry, twin, id); }

    // The record of an application installed as above.
    static HandlerEntry entry(const QString &id, const QString &name)
    {
        // The path must follow the same "/apps/" + id rule as installForTwin(); otherwise the
        // record would not describe the installed application.
        HandlerEntry e;
        e.name = name;
        e.bundleIdentifier = id;
        e.path = QStringLiteral("/apps/") + id;
        return e;
    }

    // Settings of a user who has run the program before: monitoring on,
    // every ten minutes, all event checks on, protecting the given target.
    void settled(const std::optional<HandlerEntry> &target = std::nullopt,
                 CheckInterval interval = CheckInterval::TenMinutes)
    {
        settings.preset(cfg.keys.hasLaunchedBefore.key, true);
        settings.preset(cfg.keys.monitoringEnabled.key, true);
        settings.preset(cfg.keys.checkInterval.key, toRawValue(interval));
        settings.preset(cfg.keys.snoozeDuration.key, QStringLiteral("1hour"));
        settings.preset(cfg.keys.checkOnWake.key, true);
        settings.preset(cfg.keys.checkOnUnlock.key, true);
        settings.preset(cfg.keys.checkOnLogin.key, true);
        // Encoded by the twin's own configuration, so the stored form is the one that manager
        // uses. Without a target the key is left alone, so a target preset earlier stays.
        if (target)
            settings.preset(cfg.keys.target.key, cfg.encodeRecord(*target));
    }

    // Reads of the current default so far: one per check, one per poll tick.
    int checks() const { return registry.defaultReads(cfg.currentSchemes.first()); }

    // Counts over the whole life of the console's line list, not from the moment of the call. To
    // wait for a second poll pass 2, since 1 is already met by the first. More polls than asked
    // for also satisfy it.
    bool waitForPollStart(int polls = 1)
    {
        return waitUntil([&] { return console.lines.count(twin.pollStartLine()) >= polls; });
    }
};

} // namespace kestrune::test
