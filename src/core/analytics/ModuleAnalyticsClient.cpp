/*
 * Forwards events to the analytics client of the network module, which it obtains on the first
 * event it may send. A failure is remembered, so later events are dropped without another attempt
 * or message.
 */
#include "core/analytics/ModuleAnalyticsClient.h"

#include "core/NetworkServices.h"
#include "platform/Console.h"

namespace kestrune {

ModuleAnalyticsClient::ModuleAnalyticsClient(QUrl endpoint, Console *console)
    : m_endpoint(std::move(endpoint))
    , m_console(console)
{
}

ModuleAnalyticsClient::~ModuleAnalyticsClient() = default;

void ModuleAnalyticsClient::start(const QString &applicationKey)
{
    // A key of nothing but white space becomes empty here, which leaves the client disabled.
    m_key = applicationKey.trimmed();
    m_started = true;
}

void ModuleAnalyticsClient::record(const QString &event, const QVariantMap &properties)
{
    if (!isEnabled())
        return;
    if (!m_client && !m_failed) {
        if (NetworkServices *network = networkServices())
            m_client = network->analyticsClient(m_endpoint, m_console);
        if (m_client) {
            // The real client did not exist when start() was called, so it gets the stored key
            // now, before its first event.
            m_client->start(m_key);
        } else {
            m_failed = true;
            if (m_console)
                m_console->printLine(QStringLiteral("⚠️ Analytics events not sent: ") + networkFailure());
        }
    }
    if (m_client)
        m_client->record(event, properties);
}

} // namespace kestrune
