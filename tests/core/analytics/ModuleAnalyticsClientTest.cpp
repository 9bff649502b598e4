/*
 * Checks that the client asks the network services for a real client only once an event is
 * recorded, and that it stays off without a key, with an endpoint that is not https or before
 * start(). The fixture installs its own services before each test and puts the linked ones back
 * afterwards, so what the client asks for can be counted. Whatever it is handed forwards into one
 * fake that the services own. The last test installs no services, which leads to the path where
 * the module itself has to be loaded.
 */
#include "core/analytics/ModuleAnalyticsClient.h"

#include "FakeAnalyticsClient.h"
#include "FakeConsole.h"
#include "core/NetworkServices.h"
#include "core/feedback/FeedbackPoster.h"
#include "core/updates/FeedTransport.h"
#include "network/LinkedNetworkServices.h"

#include <gtest/gtest.h>

namespace kestrune {
namespace {

using namespace test;

const QUrl kEndpoint(QStringLiteral("https://events.kestrune.example/v1/events"));

// Network services that hand out clients recording into one fake.
class RecordingServices final : public NetworkServices
{
public:
    std::unique_ptr<FeedTransport> feedTransport() override { return nullptr; }
    std::unique_ptr<FeedbackPoster> feedbackPoster() override { return nullptr; }
    std::unique_ptr<AnalyticsClient> analyticsClient(const QUrl &endpoint, Console *) override
    {
        ++made;
        madeFor = endpoint;
        // The caller owns the forwarder, which only refers to `recorded`: these services must
        // outlive every client made from them.
        return std::make_unique<Forwarding>(recorded);
    }

    int made = 0;
    QUrl madeFor;
    FakeAnalyticsClient recorded;

private:
    class Forwarding final : public AnalyticsClient
    {
    public:
        explicit Forwarding(FakeAnalyticsClient &to)
            : m_to(to)
        {
        }
        void start(const QString &key) override { m_to.start(key); }
        void record(const QString &event, const QVariantMap &properties) override { m_to.record(event, properties); }
        QString name() const override { return m_to.name(); }

    private:
        FakeAnalyticsClient &m_to;
    };
};

class ModuleAnalyticsClientTest : public testing::Test
{
protected:
    // The services are a member of the fixture. TearDown() runs before members are destroyed, so
    // the installed pointer is replaced while it is still valid.
    void SetUp() override { installNetworkServices(&services); }
    void TearDown() override { installNetworkServices(&linkedNetworkServices()); }

    RecordingServices services;
    FakeConsole console;
};

TEST_F(ModuleAnalyticsClientTest, TheModulesClientIsMadeOnTheFirstEventAndGetsEveryOne)
{
    ModuleAnalyticsClient client(kEndpoint, &console);
    // The spaces around the key are to be trimmed before it is passed on: "  k3y " has to arrive
    // as "k3y".
    client.start(QStringLiteral("  k3y "));
    EXPECT_TRUE(client.isEnabled());
    EXPECT_EQ(services.made, 0) << "nothing is loaded before there is an event";

    client.record(QStringLiteral("app_launched"), {});
    client.record(QStringLiteral("screen_view"), {{QStringLiteral("screen_name"), QStringLiteral("About")}});
    EXPECT_EQ(services.made, 1);
    EXPECT_EQ(services.madeFor, kEndpoint);
    EXPECT_EQ(services.recorded.startCount, 1);
    EXPECT_EQ(services.recorded.startedWithKey, QStringLiteral("k3y"));
    EXPECT_EQ(services.recorded.names(), (QStringList{QStringLiteral("app_launched"), QStringLiteral("screen_view")}));
    EXPECT_TRUE(console.lines.isEmpty());
}

TEST_F(ModuleAnalyticsClientTest, OffItLoadsNothing)
{
    struct Case
    {
        QUrl endpoint;
        QString key;
        bool started;
    };
    // Each row spoils one condition and leaves the other two good: no key, http instead of https,
    // and start() not called. `made` adds up over the loop, so 0 at the end covers all three rows.
    const Case cases[] = {
        {kEndpoint, QString(), true},
        {QUrl(QStringLiteral("http://events.kestrune.example/v1/events")), QStringLiteral("k3y"), true},
        {kEndpoint, QStringLiteral("k3y"), false},
    };
    for (const Case &c : cases) {
        ModuleAnalyticsClient client(c.endpoint, &console);
        if (c.started)
            client.start(c.key);
        EXPECT_FALSE(client.isEnabled()) << c.endpoint.toString().toStdString();
        client.record(QStringLiteral("app_launched"), {});
    }
    EXPECT_EQ(services.made, 0);
    EXPECT_TRUE(console.lines.isEmpty());
}

TEST_F(ModuleAnalyticsClientTest, WithoutTheModuleEventsAreDroppedAndWhyIsSaidOnce)
{
    // The test binary's folder holds no module.
    installNetworkServices(nullptr);
    ModuleAnalyticsClient client(kEndpoint, &console);
    client.start(QStringLiteral("k3y"));
    // Both events fail for the same reason, but only one console line may come of it.
    client.record(QStringLiteral("app_launched"), {});
    client.record(QStringLiteral("app_terminated"), {});
    ASSERT_EQ(console.lines.size(), 1);
    EXPECT_EQ(console.lines.first(), QStringLiteral("⚠️ Analytics events not sent: ") + networkFailure());
    EXPECT_TRUE(networkFailure().startsWith(QStringLiteral("The network module could not be loaded")));
}

} // namespace
} // namespace kestrune
