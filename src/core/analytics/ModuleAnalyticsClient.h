#pragma once

#include "core/analytics/AnalyticsManager.h"

#include <QUrl>

#include <memory>

namespace kestrune {

class Console;

// The shipped client: Kestrune's own service through the network module,
// which is loaded only once there is an event to send. Without the module
// the events are dropped, and the console says why once.
class ModuleAnalyticsClient final : public AnalyticsClient
{
public:
    ModuleAnalyticsClient(QUrl endpoint, Console *console);
    ~ModuleAnalyticsClient() override;

    void start(const QString &applicationKey) override;
    void record(const QString &event, const QVariantMap &properties) override;
    QString name() const override { return analyticsServiceName(); }
    bool isEnabled() const override { return m_started && analyticsCanSend(m_key, m_endpoint); }

private:
    QUrl m_endpoint;
    Console *m_console;
    QString m_key;
    bool m_started = false;
    bool m_failed = false;
    std::unique_ptr<AnalyticsClient> m_client;
};

} // namespace kestrune
