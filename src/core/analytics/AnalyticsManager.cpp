/*
 * Turns usage reports into named events with a property map and passes them to one client. Every
 * tracking call ends in send(), which picks the installed or the built-in client at that moment;
 * the browser, email and launch events first merge in the system properties. The client is started
 * in the constructor, which runs on the first shared() call, so that call has to come before the
 * first event: the built-in client drops events until it is started. The session length reported
 * at termination comes from a separate tracker that counts from its own start time.
 */
#include "core/analytics/AnalyticsManager.h"

#include "BuildConfig.h"
#include "core/BundleVersion.h"
#include "core/analytics/ModuleAnalyticsClient.h"
#include "platform/Clock.h"
#include "platform/Console.h"
#include "platform/Services.h"

#include <QFile>
#include <QLocale>
#include <QSysInfo>
#include <QVersionNumber>

namespace kestrune {

namespace {

AnalyticsClient *g_installedClient = nullptr;

// Created on first use, so it is not built while an installed client takes all events. The console
// pointer is read at that moment and kept.
AnalyticsClient &builtInClient()
{
    // Lives as long as the process, like the service it stands for.
    static ModuleAnalyticsClient *const client =
        new ModuleAnalyticsClient(QUrl(QStringLiteral(KESTRUNE_ANALYTICS_ENDPOINT)), services().console);
    return *client;
}

// Chosen anew for each event, so installing or removing a client takes effect with the next one.
AnalyticsClient &client()
{
    return g_installedClient ? *g_installedClient : builtInClient();
}

void send(const QString &event, const QVariantMap &properties)
{
    client().record(event, properties);
}

// The event's own properties win over the system properties.
void sendWithSystemProperties(const QString &event, const QVariantMap &own)
{
    // QMap::insert() overwrites a key that is already there, so the system values have to go in
    // first.
    QVariantMap merged = AnalyticsManager::systemProperties();
    for (auto it = own.constBegin(); it != own.constEnd(); ++it)
        merged.insert(it.key(), it.value());
    send(event, merged);
}

// Keeps a property present with a readable value where the system gives none, instead of sending
// empty text.
QString orUnknown(const QString &text)
{
    return text.isEmpty() ? QStringLiteral("unknown") : text;
}

} // namespace

AnalyticsManager::AnalyticsManager()
{
    AnalyticsClient &c = client();
    // Must come before the isEnabled() check below: the built-in client answers false until
    // start() has given it the key.
    c.start(QStringLiteral(KESTRUNE_ANALYTICS_KEY));
    Console *console = services().console;
    if (!console)
        return;
    if (c.isEnabled())
        console->printLine(QStringLiteral("✅ ") + c.name() + QStringLiteral(" initialized"));
    else
        console->printLine(QStringLiteral("ℹ️ Analytics is off: no application key or HTTPS endpoint configured"));
}

AnalyticsManager &AnalyticsManager::shared()
{
    // The constructor, and with it the client's start(), runs once, on the first call.
    static AnalyticsManager instance;
    return instance;
}

void AnalyticsManager::setClient(AnalyticsClient *c)
{
    // Stores the pointer only, so the caller keeps the client alive until another one or null
    // replaces it. A client installed after the first shared() call is not started by this class.
    g_installedClient = c;
}

void AnalyticsManager::trackEvent(const QString &name, const QVariantMap &properties)
{
    send(name, properties);
}

void AnalyticsManager::trackScreenView(const QString &screenName)
{
    send(QStringLiteral("screen_view"), {{QStringLiteral("screen_name"), screenName}});
}

void AnalyticsManager::trackSettingsChanged(const QString &setting, const QString &value)
{
    send(QStringLiteral("settings_changed"), {{QStringLiteral("setting"), setting}, {QStringLiteral("value"), value}});
}

void AnalyticsManager::trackMonitoringToggled(const QString &type, bool enabled)
{
    // The flag stays a bool in the map, one of the three value types a client accepts.
    send(QStringLiteral("monitoring_toggled"),
         {{QStringLiteral("monitoring_type"), type}, {QStringLiteral("enabled"), enabled}});
}

void AnalyticsManager::trackAlertShown(const QString &type)
{
    send(QStringLiteral("alert_shown"), {{QStringLiteral("alert_type"), type}});
}

void AnalyticsManager::trackAlertAction(const QString &type, const QString &action)
{
    send(QStringLiteral("alert_action"), {{QStringLiteral("alert_type"), type}, {QStringLiteral("action"), action}});
}

void AnalyticsManager::trackSnoozeActivated(const QString &type, const QString &duration)
{
    send(QStringLiteral("snooze_activated"), {{QStringLiteral("type"), type}, {QStringLiteral("duration"), duration}});
}

void AnalyticsManager::trackBrowserChanged(const QString &from, const QString &to, bool autoFix)
{
    // None of these three keys is also a system property, so the event carries ten properties:
    // three of its own and seven from the system.
    sendWithSystemProperties(QStringLiteral("browser_changed"), {{QStringLiteral("from_browser"), from},
                                                                 {QStringLiteral("to_browser"), to},
                                                                 {QStringLiteral("auto_fix"), autoFix}});
}

void AnalyticsManager::trackBrowserSet(const QString &browser)
{
    sendWithSystemProperties(QStringLiteral("browser_set"), {{QStringLiteral("browser"), browser}});
}

void AnalyticsManager::trackEmailClientChanged(const QString &from, const QString &to, bool autoFix)
{
    sendWithSystemProperties(QStringLiteral("email_client_changed"), {{QStringLiteral("from_client"), from},
                                                                      {QStringLiteral("to_client"), to},
                                                                      {QStringLiteral("auto_fix"), autoFix}});
}

void AnalyticsManager::trackEmailClientSet(const QString &clientName)
{
    sendWithSystemProperties(QStringLiteral("email_client_set"), {{QStringLiteral("client"), clientName}});
}

void AnalyticsManager::trackAppLaunched()
{
    sendWithSystemProperties(QStringLiteral("app_launched"), {});
}

void AnalyticsManager::trackAppTerminated()
{
    // If nothing has used the tracker before, it is built right here and the duration comes out as
    // 0.
    send(QStringLiteral("app_terminated"),
         {{QStringLiteral("session_duration_seconds"), SessionTracker::shared().sessionDuration()}});
}

QVariantMap AnalyticsManager::systemProperties()
{
    // Files read once: they do not change while the program runs, and each
    // recorded change sends an event.
    static const QString osVersion = versionText(QSysInfo::productVersion());
    static const QString model = deviceModel();
    // Asked for on each call, unlike the two statics above, so the locale is the one in force when
    // the event is made.
    const QLocale locale = QLocale::system();
    // AnyLanguage and C stand for no actual language, and AnyTerritory for no region; they are
    // reported as unknown rather than as a code.
    const bool hasLanguage = locale.language() != QLocale::AnyLanguage && locale.language() != QLocale::C;
    const bool hasRegion = locale.territory() != QLocale::AnyTerritory;
    return {
        // The key keeps its established name; here it holds the running OS's version.
        {QStringLiteral("macos_version"), osVersion},
        {QStringLiteral("locale"), orUnknown(locale.name())},
        {QStringLiteral("language"),
         hasLanguage ? orUnknown(QLocale::languageToCode(locale.language())) : QStringLiteral("unknown")},
        {QStringLiteral("region"),
         hasRegion ? orUnknown(QLocale::territoryToCode(locale.territory())) : QStringLiteral("unknown")},
        {QStringLiteral("app_version"), appVersion()},
        {QStringLiteral("build_number"), buildNumber()},
        {QStringLiteral("device_model"), model},
    };
}

// Segments are read as numbers, so leading zeros go: "24.04" gives "24.4.0", "13.1-rc" gives
// "13.1.0" and "12" gives "12.0.0". Text without a leading number gives "0.0.0", and a fourth
// segment is left out.
QString AnalyticsManager::versionText(const QString &productVersion)
{
    // Only the leading dotted numbers count: "12", "24.04", "13.1-rc" alike.
    const QVersionNumber v = QVersionNumber::fromString(productVersion.trimmed());
    // Absent segments read as 0.
    return QString::number(v.majorVersion()) + QLatin1Char('.') + QString::number(v.minorVersion()) + QLatin1Char('.')
           + QString::number(v.microVersion());
}

QString AnalyticsManager::deviceModel(const QString &dmiProductNamePath)
{
    QFile file(dmiProductNamePath);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("unknown");
    // The file holds one short line; never read more than a page of it.
    const QString model = QString::fromUtf8(file.read(4096)).trimmed();
    // Checked after trimming, so a file with nothing but white space counts as empty too.
    return model.isEmpty() ? QStringLiteral("unknown") : model;
}

SessionTracker &SessionTracker::shared()
{
    // Binds to the clock installed at the first call, which must not be null by then. A clock
    // installed later is not picked up.
    static SessionTracker instance(*services().clock);
    return instance;
}

// The clock is held by reference and must outlive the tracker. Counting begins at construction, so
// start() is needed only to begin again.
SessionTracker::SessionTracker(Clock &clock)
    : m_clock(clock)
    , m_startTime(clock.now())
{
}

void SessionTracker::start()
{
    m_startTime = m_clock.now();
}

// For example, 59999 ms gives 59, and 999 ms gives 0.
qint64 SessionTracker::sessionDuration() const
{
    // Integer division drops the fraction.
    return m_startTime.msecsTo(m_clock.now()) / 1000;
}

} // namespace kestrune
