/*
 * Sets up the shared HandlerManager for the mailto scheme. configuration() gathers keys, texts,
 * schemes and keyword lists in one value, and the constructor passes it to the base class. The
 * fields are filled in the same order as for browsers, so the two functions can be compared side
 * by side; the one field set there and not here is alsoSetTypes, which keeps its default.
 */
#include "core/handlers/EmailClientManager.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/i18n/Localization.h"
#include "platform/KnownHandlers.h"

namespace kestrune {

HandlerManagerConfig EmailClientManager::configuration()
{
    HandlerManagerConfig c;
    c.keys = settings::email;
    c.lines = {
        QStringLiteral("✨ Email: First launch - defaults set"),
        QStringLiteral("✅ Found: "),
        QStringLiteral("📧 Email: Total: "),
        QStringLiteral("🚀 Email: Launched at login"),
        QStringLiteral("🔍 Email: Checking after "),
        QStringLiteral("📧 setDefaultEmailClient called for: "),
        QStringLiteral("   ✅ isChangingEmailClient = true"),
        QStringLiteral("🛑 User cancelled email client change"),
        QStringLiteral("🔄 Starting email polling"),
        QStringLiteral("📡 Email Poll "),
        QStringLiteral("✅ Email Match!"),
        QStringLiteral("✅ Email client set to "),
        QStringLiteral("⏱️ Email Timeout"),
        QStringLiteral("   Default email client is still not "),
        QStringLiteral("🔄 Email counters reset"),
    };
    c.analyticsType = QStringLiteral("email");
    c.settingPrefix = QStringLiteral("email_");
    c.alertType = QStringLiteral("email_client_changed");
    c.trackTargetSet = &AnalyticsManager::trackEmailClientSet;
    c.trackChanged = &AnalyticsManager::trackEmailClientChanged;
    // LogManager words this type as "Email client changed from ..." but stores it as "email",
    // which an export shows as "EMAIL".
    c.logType = ChangeLogType::Email;

    c.registeredSchemes = {QStringLiteral("mailto")};
    c.currentSchemes = {QStringLiteral("mailto")};
    c.setSchemes = {
        {QStringLiteral("mailto"), QStringLiteral("   mailto: "), QStringLiteral("   mailto error: ")},
    };

    c.knownIds = knownEmailClientIds();
    // Unlike the browser list, this one does not hold "mail", which is the first keyword to
    // include below; four browser names are excluded instead.
    c.excludeKeywords = {
        QStringLiteral("automator"), QStringLiteral("script editor"), QStringLiteral("terminal"),
        QStringLiteral("xcode"),     QStringLiteral("notes"),         QStringLiteral("textedit"),
        QStringLiteral("preview"),   QStringLiteral("safari"),        QStringLiteral("chrome"),
        QStringLiteral("firefox"),   QStringLiteral("edge"),
    };
    c.includeKeywords = {
        QStringLiteral("mail"),       QStringLiteral("outlook"),    QStringLiteral("thunderbird"),
        QStringLiteral("airmail"),    QStringLiteral("spark"),      QStringLiteral("postbox"),
        QStringLiteral("mailmate"),   QStringLiteral("canary"),     QStringLiteral("fastmail"),
        QStringLiteral("gmail"),      QStringLiteral("betterbird"), QStringLiteral("mimestream"),
        QStringLiteral("mailspring"), QStringLiteral("edison"),     QStringLiteral("kiwi"),
        QStringLiteral("lettre"),     QStringLiteral("mailbird"),   QStringLiteral("polymail"),
        QStringLiteral("nylas"),      QStringLiteral("unibox"),     QStringLiteral("bloop"),
        QStringLiteral("mailplane"),  QStringLiteral("mailbutler"),
    };
    c.includeCategory = QStringLiteral("Email");
    c.fallbackName = QStringLiteral("Unknown Email Client");
    useRecordCodec<EmailClient>(c);

    c.alertTitleKey = LK("alert_email_changed_title");
    // The two %@ belong to the key itself: written without them it is a different string, not a
    // shorter form of the same key.
    c.alertMessageKey = LK("alert_email_changed_message %@ %@");
    return c;
}

// configuration() runs before the base class is constructed, which is possible because it is
// static and needs no object.
EmailClientManager::EmailClientManager(const HandlerManagerDependencies &deps, QObject *parent)
    : HandlerManager(configuration(), deps, parent)
{
}

} // namespace kestrune
