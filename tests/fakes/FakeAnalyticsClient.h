#pragma once

#include "core/analytics/AnalyticsManager.h"

#include <QList>
#include <QStringList>

#include <functional>

namespace kestrune::test {

// Records every event in order instead of sending it.
class FakeAnalyticsClient final : public AnalyticsClient
{
public:
    struct Event
    {
        QString name;
        QVariantMap properties;
    };

    void start(const QString &applicationKey) override
    {
        ++startCount;
        startedWithKey = applicationKey;
    }
    void record(const QString &event, const QVariantMap &properties) override
    {
        events.append(Event{event, properties});
        if (onRecord)
            onRecord(events.constLast());
    }
    QString name() const override { return QStringLiteral("FakeAnalytics"); }

    QStringList names() const
    {
        QStringList out;
        for (const Event &e : events)
            out.append(e.name);
        return out;
    }
    QList<Event> named(const QString &name) const
    {
        QList<Event> out;
        for (const Event &e : events)
            if (e.name == name)
                out.append(e);
        return out;
    }
    void clear() { events.clear(); }

    QList<Event> events;
    // Told of every event as it is recorded (for traces across fakes).
    std::function<void(const Event &)> onRecord;
    int startCount = 0;
    QString startedWithKey;
};

// Installs a fake as the process-wide client for the life of a test.
class ScopedAnalyticsClient
{
public:
    explicit ScopedAnalyticsClient(AnalyticsClient &client) { AnalyticsManager::setClient(&client); }
    ~ScopedAnalyticsClient() { AnalyticsManager::setClient(nullptr); }
    ScopedAnalyticsClient(const ScopedAnalyticsClient &) = delete;
    ScopedAnalyticsClient &operator=(const ScopedAnalyticsClient &) = delete;
};

} // namespace kestrune::test
