/*
 * Describes the handler of http and https to the shared HandlerManager as plain data: settings
 * keys, console texts, event names, schemes, keyword lists and alert texts. configuration() fills
 * one value with all of it and the constructor passes that value to the base class. No method is
 * overridden here, so what sets this manager apart is changed by editing a value below.
 */
#include "core/handlers/BrowserManager.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/i18n/Localization.h"
#include "platform/KnownHandlers.h"

namespace kestrune {

HandlerManagerConfig BrowserManager::configuration()
{
    HandlerManagerConfig c;
    c.keys = settings::browser;
    // The texts carry no names, so position alone tells them apart: one left out or swapped puts
    // the wrong words on another event. The email configuration keeps the same order. A text that
    // ends in a space leaves room for a value.
    c.lines = {
        QStringLiteral("✨ First launch - defaults set"),
        QStringLiteral("✅ Found: "),
        QStringLiteral("📊 Total: "),
        QStringLiteral("🚀 Launched at login"),
        QStringLiteral("🔍 Checking after "),
        QStringLiteral("🔘 setDefaultBrowser called for: "),
        QStringLiteral("   ✅ isChangingBrowser = true"),
        QStringLiteral("🛑 User cancelled browser change"),
        QStringLiteral("🔄 Starting polling"),
        QStringLiteral("📡 Poll "),
        QStringLiteral("✅ Match!"),
        QStringLiteral("✅ Browser set to "),
        QStringLiteral("⏱️ Timeout"),
        QStringLiteral("   Default browser is still not "),
        QStringLiteral("🔄 Browser counters reset"),
    };
    c.analyticsType = QStringLiteral("browser");
    c.settingPrefix = QStringLiteral("browser_");
    c.alertType = QStringLiteral("browser_changed");
    // The address of a method, not a call: building the configuration reports nothing.
    c.trackTargetSet = &AnalyticsManager::trackBrowserSet;
    c.trackChanged = &AnalyticsManager::trackBrowserChanged;
    c.logType = ChangeLogType::Browser;

    c.registeredSchemes = {QStringLiteral("http"), QStringLiteral("https")};
    // https leads here, while http leads in the lists around it. Sorting them alike would change
    // which scheme comes first for a reader that starts at the front.
    c.currentSchemes = {QStringLiteral("https"), QStringLiteral("http")};
    // The second label opens with a comma, so in this order the two read as one line: "   HTTP:
    // ..., HTTPS: ...". The error texts are each indented to stand alone.
    c.setSchemes = {
        {QStringLiteral("http"), QStringLiteral("   HTTP: "), QStringLiteral("   HTTP error: ")},
        {QStringLiteral("https"), QStringLiteral(", HTTPS: "), QStringLiteral("   HTTPS error: ")},
    };
    // The rest of what `xdg-settings set default-web-browser` writes, so that
    // local pages follow too and a browser asking xdg-settings hears "yes".
    c.alsoSetTypes = {QStringLiteral("text/html"), QStringLiteral("x-scheme-handler/about"),
                      QStringLiteral("x-scheme-handler/unknown")};

    c.knownIds = knownBrowserIds();
    c.excludeKeywords = {
        QStringLiteral("automator"),  QStringLiteral("script editor"),
        QStringLiteral("terminal"),   QStringLiteral("xcode"),
        QStringLiteral("mail"),       QStringLiteral("notes"),
        QStringLiteral("textedit"),   QStringLiteral("preview"),
        QStringLiteral("quicktime"),  QStringLiteral("pages"),
        QStringLiteral("keynote"),    QStringLiteral("numbers"),
        QStringLiteral("music"),      QStringLiteral("tv"),
        QStringLiteral("books"),      QStringLiteral("news"),
        QStringLiteral("stocks"),     QStringLiteral("weather"),
        QStringLiteral("calculator"), QStringLiteral("calendar"),
    };
    // Short words also occur inside longer ones: "min" is part of "terminal", which the list above
    // excludes.
    c.includeKeywords = {
        QStringLiteral("safari"),  QStringLiteral("chrome"),   QStringLiteral("firefox"), QStringLiteral("edge"),
        QStringLiteral("brave"),   QStringLiteral("opera"),    QStringLiteral("vivaldi"), QStringLiteral("arc"),
        QStringLiteral("browser"), QStringLiteral("chromium"), QStringLiteral("orion"),   QStringLiteral("sigma"),
        QStringLiteral("min"),     QStringLiteral("kagi"),
    };
    c.includeCategory = QStringLiteral("WebBrowser");
    c.fallbackName = QStringLiteral("Unknown Browser");
    useRecordCodec<Browser>(c);

    c.alertTitleKey = LK("alert_browser_changed_title");
    c.alertMessageKey = LK("alert_browser_changed_message %@ %@");
    return c;
}

BrowserManager::BrowserManager(const HandlerManagerDependencies &deps, QObject *parent)
    : HandlerManager(configuration(), deps, parent)
{
}

} // namespace kestrune
