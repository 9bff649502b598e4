/*
 * Checks when the analytics client sends, what it sends and what is left behind when sending
 * fails, without reaching a real service. Tests that send aim at port 1 of the local machine,
 * where requests are expected to fail; the others inspect a payload or request that is built but
 * not sent. start() with a key has to come before record(), and pendingRequests() is read before
 * the event loop runs again, so the counts right after record() are exact.
 */
#include "network/HttpAnalyticsClient.h"

#include "FakeConsole.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTest>

#include <gtest/gtest.h>

using namespace kestrune;
using namespace kestrune::test;

namespace {

// One shared value, so the tests can search the address and the console lines for it.
const QString kKey = QStringLiteral("EU7391046282");

} // namespace

TEST(HttpAnalyticsClient, OnOnlyWithKeyAndHttpsEndpoint)
{
    struct Case
    {
        const char *endpoint;
        QString key;
        bool enabled;
    };
    const std::vector<Case> cases{
        {"https://127.0.0.1:1/v1/events", kKey, true}, {"https://127.0.0.1:1/v1/events", "  " + kKey + " ", true},
        {"http://127.0.0.1:1/v1/events", kKey, false}, {"ftp://127.0.0.1:1/", kKey, false},
        {"https:///v1/events", kKey, false},           {"", kKey, false},
        {"https://127.0.0.1:1/v1/events", "", false},  {"https://127.0.0.1:1/v1/events", "   ", false},
    };
    for (const Case &c : cases) {
        FakeConsole console;
        HttpAnalyticsClient client(QUrl(QString::fromLatin1(c.endpoint)), &console);
        EXPECT_FALSE(client.isEnabled()) << "not before start";
        client.start(c.key);
        EXPECT_EQ(client.isEnabled(), c.enabled) << c.endpoint << " / '" << c.key.toStdString() << "'";
        // Called on disabled clients too, where it must start no request and print nothing. For
        // the enabled rows the console is still empty because the failure is reported only once
        // the event loop runs.
        client.record(QStringLiteral("settings_changed"), {{"setting", QString("x")}});
        EXPECT_EQ(client.pendingRequests(), c.enabled ? 1 : 0) << c.endpoint;
        EXPECT_TRUE(console.lines.isEmpty());
    }
}

TEST(HttpAnalyticsClient, PayloadIsOneJsonObjectKeepingValueKinds)
{
    const QDateTime at(QDate(2026, 3, 14), QTime(9, 26, 53, 589), Qt::UTC);
    const QByteArray body = HttpAnalyticsClient::payload(
        QStringLiteral("browser_changed"),
        {{"from_browser", QString("Chromium")}, {"auto_fix", true}, {"rating", qint64(5)}}, at);
    EXPECT_FALSE(body.contains('\n'));
    QJsonParseError error{};
    const QJsonObject o = QJsonDocument::fromJson(body, &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError);
    // QJsonObject gives its keys sorted, so this holds whatever order they were written in.
    EXPECT_EQ(o.keys(), (QStringList{"event", "properties", "timestamp"}));
    EXPECT_EQ(o.value("event").toString(), QStringLiteral("browser_changed"));
    EXPECT_EQ(o.value("timestamp").toString(), QStringLiteral("2026-03-14T09:26:53.589Z"));
    const QJsonObject p = o.value("properties").toObject();
    EXPECT_EQ(p.value("from_browser").toString(), QStringLiteral("Chromium"));
    // A flag written as text would fail here. JSON has a single number type, so the whole number 5
    // is checked as a double.
    EXPECT_TRUE(p.value("auto_fix").isBool());
    EXPECT_TRUE(p.value("auto_fix").toBool());
    EXPECT_TRUE(p.value("rating").isDouble());
    EXPECT_EQ(p.value("rating").toInt(), 5);
}

TEST(HttpAnalyticsClient, RequestCarriesTheKeyInAHeaderAndFollowsNoRedirect)
{
    HttpAnalyticsClient client(QUrl(QStringLiteral("https://events.kestrune.example/v1/events")));
    client.start(kKey);
    const QNetworkRequest r = client.request();
    EXPECT_EQ(r.url(), QUrl(QStringLiteral("https://events.kestrune.example/v1/events")));
    EXPECT_FALSE(r.url().toString().contains(kKey));
    EXPECT_EQ(r.rawHeader(HttpAnalyticsClient::keyHeader()), kKey.toUtf8());
    EXPECT_EQ(r.header(QNetworkRequest::ContentTypeHeader).toString(), QStringLiteral("application/json"));
    // Following a redirect could carry the key header to another address. The attribute is read as
    // an int, hence the cast of the policy.
    EXPECT_EQ(r.attribute(QNetworkRequest::RedirectPolicyAttribute).toInt(),
              int(QNetworkRequest::ManualRedirectPolicy));
    EXPECT_EQ(r.transferTimeout(), HttpAnalyticsClient::kTransferTimeoutMs);
}

TEST(HttpAnalyticsClient, FailuresStayInsideAndRepliesAreFreed)
{
    FakeConsole console;
    // Nothing listens on port 1: every request fails quickly.
    HttpAnalyticsClient client(QUrl(QStringLiteral("https://127.0.0.1:1/v1/events")), &console);
    client.start(kKey);
    for (int i = 0; i < 3; ++i)
        client.record(QStringLiteral("alert_shown"), {{"alert_type", QString("browser_changed")}});
    EXPECT_EQ(client.pendingRequests(), 3);

    QTRY_COMPARE_WITH_TIMEOUT(client.pendingRequests(), 0, 20000);
    // deleteLater() only posts an event. Delivering it here makes sure finished replies are gone
    // before the client's children are counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(client.findChildren<QNetworkReply *>().isEmpty());

    EXPECT_EQ(console.lines.size(), 3);
    for (const QString &line : console.lines) {
        EXPECT_TRUE(line.startsWith(QStringLiteral("⚠️ Analytics event alert_shown not sent: ")))
            << line.toStdString();
        EXPECT_FALSE(line.contains(kKey));
    }
}

TEST(HttpAnalyticsClient, UnansweredRequestsAreCapped)
{
    auto client = std::make_unique<HttpAnalyticsClient>(QUrl(QStringLiteral("https://127.0.0.1:1/v1/events")));
    client->start(kKey);
    // No event loop runs between the calls, so no request can finish and make room: the last five
    // must not raise the count.
    for (int i = 0; i < HttpAnalyticsClient::kMaxPendingRequests + 5; ++i)
        client->record(QStringLiteral("screen_view"), {});
    EXPECT_EQ(client->pendingRequests(), HttpAnalyticsClient::kMaxPendingRequests);
    // Going away with requests in flight must be safe.
    client.reset();
}
