#pragma once

#include "core/HttpsUrl.h"

#include <QDateTime>
#include <QString>
#include <QUrl>
#include <QVariantMap>

namespace kestrune {

// Where usage events go. Property values are QString, qint64 or bool only.
class AnalyticsClient
{
public:
    virtual ~AnalyticsClient() = default;
    // Once per process, before the first event.
    virtual void start(const QString &applicationKey) = 0;
    // Never blocks, never reports failure.
    virtual void record(const QString &event, const QVariantMap &properties) = 0;
    // Name printed in the start line ("✅ <name> initialized").
    virtual QString name() const = 0;
    // False when start() found nothing to send to (no key, no endpoint):
    // such a client drops every event.
    virtual bool isEnabled() const { return true; }
};

// Kestrune's own service: its name, and whether a key and an endpoint are
// something to send to (a key, and https only: the key travels with every
// event).
inline QString analyticsServiceName()
{
    return QStringLiteral("Kestrune Analytics");
}
inline bool analyticsCanSend(const QString &applicationKey, const QUrl &endpoint)
{
    return !applicationKey.isEmpty() && isHttpsUrl(endpoint);
}

// The one place through which Kestrune reports usage. All operations are
// static and run on the main thread.
class AnalyticsManager
{
public:
    // The first access starts the client and prints its line.
    static AnalyticsManager &shared();

    // Replaces the process-wide client (tests install a recording fake).
    // Not owned. Pass nullptr to return to the built-in client.
    static void setClient(AnalyticsClient *client);

    static void trackEvent(const QString &name, const QVariantMap &properties = {});
    static void trackScreenView(const QString &screenName);
    static void trackSettingsChanged(const QString &setting, const QString &value);
    static void trackMonitoringToggled(const QString &type, bool enabled);
    static void trackAlertShown(const QString &type);
    static void trackAlertAction(const QString &type, const QString &action);
    static void trackSnoozeActivated(const QString &type, const QString &duration);
    static void trackBrowserChanged(const QString &from, const QString &to, bool autoFix);
    static void trackBrowserSet(const QString &browser);
    static void trackEmailClientChanged(const QString &from, const QString &to, bool autoFix);
    static void trackEmailClientSet(const QString &client);
    static void trackAppLaunched();
    static void trackAppTerminated();

    // The seven system properties, computed now.
    static QVariantMap systemProperties();

    // "major.minor.patch" from an OS version text such as "12" or "24.04";
    // missing or unreadable pieces are 0.
    static QString versionText(const QString &productVersion);
    // The hardware model from a DMI file, trimmed; "unknown" when the file is
    // missing or empty.
    static QString deviceModel(const QString &dmiProductNamePath = QStringLiteral("/sys/class/dmi/id/product_name"));

private:
    AnalyticsManager();
};

class Clock;

// How long this process has been running, for "app_terminated".
class SessionTracker
{
public:
    // Built on the installed clock on first use.
    static SessionTracker &shared();
    explicit SessionTracker(Clock &clock);

    QDateTime startTime() const { return m_startTime; }
    // Starts counting again from now.
    void start();
    // Whole seconds since startTime(), fraction dropped.
    qint64 sessionDuration() const;

private:
    Clock &m_clock;
    QDateTime m_startTime;
};

} // namespace kestrune
