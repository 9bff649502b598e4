#include "network/HttpAnalyticsClient.h"

#include "network/NetworkErrors.h"
#include "platform/Console.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace kestrune {

HttpAnalyticsClient::HttpAnalyticsClient(QUrl endpoint, Console *console, QObject *parent)
    : QObject(parent)
    , m_endpoint(std::move(endpoint))
    , m_console(console)
{
}

HttpAnalyticsClient::~HttpAnalyticsClient()
{
    deleteNetwork(m_network, this);
}

void HttpAnalyticsClient::start(const QString &applicationKey)
{
    m_key = applicationKey.trimmed();
    m_started = true;
}

bool HttpAnalyticsClient::isEnabled() const
{
    return m_started && analyticsCanSend(m_key, m_endpoint);
}

QByteArray HttpAnalyticsClient::payload(const QString &event, const QVariantMap &properties, const QDateTime &at)
{
    QJsonObject object;
    object.insert(QStringLiteral("event"), event);
    object.insert(QStringLiteral("properties"), QJsonObject::fromVariantMap(properties));
    object.insert(QStringLiteral("timestamp"), at.toUTC().toString(Qt::ISODateWithMs));
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QNetworkRequest HttpAnalyticsClient::request() const
{
    QNetworkRequest request(m_endpoint);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    request.setRawHeader(keyHeader(), m_key.toUtf8());
    // A redirect would carry the key to an address nobody configured.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(kTransferTimeoutMs);
    return request;
}

void HttpAnalyticsClient::record(const QString &event, const QVariantMap &properties)
{
    if (!isEnabled() || m_pending >= kMaxPendingRequests)
        return;
    if (!m_network)
        m_network = new QNetworkAccessManager(this);

    QNetworkReply *reply = m_network->post(request(), payload(event, properties, QDateTime::currentDateTimeUtc()));
    ++m_pending;
    connect(reply, &QNetworkReply::finished, this, [this, reply, event] {
        --m_pending;
        if (reply->error() != QNetworkReply::NoError && m_console) {
            // The error text names the endpoint at most, never the key.
            m_console->printLine(QStringLiteral("⚠️ Analytics event ") + Console::sanitized(event)
                                 + QStringLiteral(" not sent: ") + Console::sanitized(reply->errorString()));
        }
        reply->deleteLater();
    });
}

} // namespace kestrune
