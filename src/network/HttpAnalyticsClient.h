#pragma once

#include "core/analytics/AnalyticsManager.h"

#include <QDateTime>
#include <QObject>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkRequest;

namespace kestrune {

class Console;

// Our own usage-analytics client: each event goes out at once as one JSON
// object, POSTed over HTTPS to the configured endpoint with the application
// key in a request header. Without a key or an https endpoint it stays off and
// drops every event. Fire and forget: nothing is retried and no failure
// reaches the caller. Main thread only.
class HttpAnalyticsClient final : public QObject, public AnalyticsClient
{
    Q_OBJECT

public:
    // console (optional) receives one line per event that could not be sent.
    explicit HttpAnalyticsClient(QUrl endpoint, Console *console = nullptr, QObject *parent = nullptr);
    ~HttpAnalyticsClient() override;

    void start(const QString &applicationKey) override;
    void record(const QString &event, const QVariantMap &properties) override;
    QString name() const override { return analyticsServiceName(); }
    bool isEnabled() const override;

    // Requests sent and not yet finished.
    int pendingRequests() const { return m_pending; }
    // Beyond this many unanswered requests new events are dropped, so a
    // service that never answers cannot make them pile up.
    static constexpr int kMaxPendingRequests = 16;
    static constexpr int kTransferTimeoutMs = 15000;
    // Name of the header that carries the application key.
    static QByteArray keyHeader() { return QByteArrayLiteral("X-Kestrune-App-Key"); }

    // The body of one event: {"event":..,"properties":{..},"timestamp":ISO 8601 UTC}.
    static QByteArray payload(const QString &event, const QVariantMap &properties, const QDateTime &at);
    // The request an event is sent with; meaningful only while enabled.
    QNetworkRequest request() const;

private:
    QUrl m_endpoint;
    QString m_key;
    Console *m_console;
    bool m_started = false;
    int m_pending = 0;
    QNetworkAccessManager *m_network = nullptr;
};

} // namespace kestrune
