/*
 * Sends feedback to a local HTTPS server and checks what a send leaves behind: the request
 * received, the log lines and the analytics event. A test sets a reply for the path, builds a
 * sender from settings(), and send() runs the event loop until the outcome is in. The fixture does
 * not make the test's certificate trusted, so a test that needs an answer calls m_tls.trust()
 * before it sends. Log and analytics collect over a whole test, so loops clear the events and
 * remember where their own lines begin. The last tests need no server and cover the cleaning of a
 * logged body and the settings.
 */
#include "core/feedback/FeedbackSender.h"

#include "BuildConfig.h"
#include "FakeAnalyticsClient.h"
#include "LocalHttpServer.h"
#include "LocalTls.h"
#include "LogCapture.h"
#include "QtPrinters.h"

#include <QElapsedTimer>
#include <QTest>

#include <gtest/gtest.h>

using namespace kestrune;
using namespace kestrune::test;
using namespace std::chrono_literals;

namespace {

using Mode = LocalHttpServer::Reply::Mode;
using Outcome = FeedbackSender::Outcome;

const QString kPath = QStringLiteral("/api/feedback");
const QString kKey = QStringLiteral("k3y-for-this-test-only");

LocalHttpServer::Reply answer(int status, const QByteArray &body = QByteArray())
{
    LocalHttpServer::Reply r;
    r.status = status;
    r.body = body;
    return r;
}

// The message has outer spaces to be trimmed, and quotes and a line break that must reach the JSON
// escaped. The mood is given as 1 and comes out as rating 2. The current time goes in, so two
// calls may give different payloads: a test that compares the body has to keep the one it sent.
FeedbackPayload samplePayload()
{
    const FeedbackForm form{1, FeedbackTag::Issue, QStringLiteral("  It \"crashed\"\n twice  ")};
    return FeedbackPayload::fromForm(form, QStringLiteral("de"), QDateTime::currentDateTimeUtc());
}

// A feedback service on 127.0.0.1 over TLS with a certificate of this test,
// a second one on another port (another origin), and the sender.
class FeedbackSenderTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // GTEST_SKIP returns from SetUp(), and a skip or a fatal failure here keeps the test body
        // from running, so the tests can use both servers without checking them.
        if (!LocalTls::opensslAvailable())
            GTEST_SKIP() << "openssl is missing; scripts/install-deps.sh installs it";
        ASSERT_TRUE(m_tls.error().isEmpty()) << m_tls.error().toStdString();
        m_service = std::make_unique<LocalHttpServer>(m_tls.serverConfiguration());
        m_elsewhere = std::make_unique<LocalHttpServer>(m_tls.serverConfiguration());
        ASSERT_TRUE(m_service->isListening());
        ASSERT_TRUE(m_elsewhere->isListening());
    }

    // The default of 10 s is shorter than the 15 s send() waits, so a sender reaches its own limit
    // before the test gives up on it.
    FeedbackSender::Settings settings(std::chrono::milliseconds timeout = 10s) const
    {
        return FeedbackSender::Settings{m_service->url(kPath), kKey, timeout};
    }

    // Sends and waits for the call-back.
    std::optional<Outcome> send(FeedbackSender &sender, const FeedbackPayload &payload = samplePayload())
    {
        // Stays empty when no call-back comes. An empty optional equals no Outcome, so the
        // caller's comparison fails too. The checks here are EXPECT because ASSERT cannot be used
        // in a function that returns a value.
        std::optional<Outcome> outcome;
        EXPECT_TRUE(sender.send(payload, [&](Outcome o) { outcome = o; }));
        EXPECT_TRUE(QTest::qWaitFor([&] { return outcome.has_value(); }, 15000)) << "no call-back";
        EXPECT_EQ(sender.pendingCount(), 0);
        return outcome;
    }

    QString sendingLine() const
    {
        return QStringLiteral("Sending feedback to ") + m_service->url(kPath).toDisplayString();
    }

    // The failure path: the three kinds of lines, the analytics reason.
    void expectFailure(const QStringList &middleLines, const QString &reason)
    {
        // The whole log since the start of the test is compared, so this fits a test with a single
        // send. middleLines is empty when no status arrived, and holds the "status=…, body=…" line
        // when the service refused.
        QStringList expected{sendingLine()};
        expected += middleLines;
        expected.append(QStringLiteral("Feedback send exception: ") + reason);
        EXPECT_EQ(m_log.texts(), expected) << m_log.dump().toStdString();
        ASSERT_EQ(m_analytics.events.size(), 1);
        EXPECT_EQ(m_analytics.events.front().name, QStringLiteral("feedback_send_failed"));
        EXPECT_EQ(m_analytics.events.front().properties, (QVariantMap{{QStringLiteral("reason"), QVariant(reason)}}));
        expectKeyNotLogged();
    }

    void expectKeyNotLogged() const
    {
        EXPECT_FALSE(m_log.dump().contains(kKey));
        for (const auto &e : m_analytics.events)
            for (const QVariant &v : e.properties)
                EXPECT_FALSE(v.toString().contains(kKey));
    }

    // Declared before the servers that are set up from it, so it is destroyed after them.
    LocalTls m_tls;
    std::unique_ptr<LocalHttpServer> m_service;
    std::unique_ptr<LocalHttpServer> m_elsewhere;
    FakeAnalyticsClient m_analytics;
    // Has to follow m_analytics: members are built in order of declaration, and this one is given
    // a reference to it.
    ScopedAnalyticsClient m_scopedAnalytics{m_analytics};
    LogCapture m_log{"Feedback"};
};

} // namespace

TEST_F(FeedbackSenderTest, TheServiceReceivesTheExactJsonAndHeaders)
{
    m_tls.trust();
    m_service->route(kPath, answer(201, "{\"ok\":true}"));
    FeedbackSender sender(settings());
    const FeedbackPayload payload = samplePayload();
    EXPECT_EQ(send(sender, payload), Outcome::Sent);

    ASSERT_EQ(m_service->requests().size(), 1);
    const LocalHttpServer::Request &request = m_service->requests().front();
    EXPECT_EQ(request.method, QByteArrayLiteral("POST"));
    EXPECT_EQ(request.path, kPath);
    EXPECT_EQ(request.header("Content-Type"), QByteArrayLiteral("application/json"));
    EXPECT_EQ(request.header("X-API-Key"), kKey.toUtf8());
    EXPECT_EQ(request.body, payload.toJson());
    // Fixed text is compared only up to the language; the rest is covered by the comparison with
    // toJson() above. The mood bytes F0 9F 98 95 are U+1F615 in UTF-8, the same character the
    // analytics event must carry.
    EXPECT_TRUE(request.body.startsWith("{\"mood\":\"\xF0\x9F\x98\x95\",\"rating\":2,\"tag\":\"issue\","
                                        "\"message\":\"It \\\"crashed\\\"\\n twice\",\"language\":\"de\","))
        << request.body.toStdString();

    EXPECT_EQ(m_log.texts(), (QStringList{sendingLine(), QStringLiteral("Feedback sent successfully: status=201")}));
    for (const LogCapture::Line &line : m_log.lines())
        EXPECT_EQ(line.type, QtInfoMsg);
    ASSERT_EQ(m_analytics.events.size(), 1);
    EXPECT_EQ(m_analytics.events.front().name, QStringLiteral("feedback_sent"));
    EXPECT_EQ(m_analytics.events.front().properties,
              (QVariantMap{{QStringLiteral("tag"), QStringLiteral("issue")},
                           {QStringLiteral("mood"), QString::fromUtf8("\U0001F615")},
                           {QStringLiteral("rating"), qint64(2)}}));
    // QVariant compares numbers by value across integer types, so the map comparison above would
    // also accept an int of 2. The type needs its own check.
    EXPECT_EQ(m_analytics.events.front().properties.value(QStringLiteral("rating")).typeId(), QMetaType::LongLong);
    expectKeyNotLogged();
}

TEST_F(FeedbackSenderTest, OnlyStatusesFrom200To299AreAccepted)
{
    m_tls.trust();
    struct Case
    {
        int status;
        bool accepted;
    };
    // 299 and 300 are the two sides of the upper limit. The redirect statuses come without a
    // Location from answer(), so there is nowhere to go on to and they count as refusals.
    const Case cases[] = {{200, true},  {201, true},  {299, true},  {300, false}, {304, false},
                          {400, false}, {401, false}, {404, false}, {500, false}, {503, false}};
    FeedbackSender sender(settings());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.status);
        m_analytics.clear();
        // The log is not cleared between rounds. From this index on the lines belong to this
        // round: first the sending line, then the result.
        const qsizetype logged = m_log.lines().size();
        // A 304 has no body in HTTP. For the others the control character between "no" and "pe"
        // must be gone from the log, which leaves "nope".
        m_service->route(kPath, answer(c.status, c.status == 304 ? QByteArray() : QByteArrayLiteral("no\x01pe")));
        EXPECT_EQ(send(sender), c.accepted ? Outcome::Sent : Outcome::Failed);
        const QStringList lines = m_log.texts().mid(logged);
        if (c.accepted) {
            // value() gives an empty string when there is no second line, so a short log fails the
            // comparison instead of stopping the test binary.
            EXPECT_EQ(lines.value(1), QStringLiteral("Feedback sent successfully: status=%1").arg(c.status));
            EXPECT_EQ(m_analytics.names(), QStringList{QStringLiteral("feedback_sent")});
        } else {
            const QString reason = FeedbackSender::errorDescription(c.status);
            const QString body = c.status == 304 ? QString() : QStringLiteral("nope");
            EXPECT_EQ(lines,
                      (QStringList{sendingLine(),
                                   QStringLiteral("Feedback send failed: status=%1, body=%2").arg(c.status).arg(body),
                                   QStringLiteral("Feedback send exception: ") + reason}));
            EXPECT_EQ(m_log.lines().at(logged + 1).type, QtWarningMsg);
            EXPECT_EQ(m_analytics.names(), QStringList{QStringLiteral("feedback_send_failed")});
            EXPECT_EQ(m_analytics.events.front().properties.value(QStringLiteral("reason")).toString(), reason);
        }
    }
    expectKeyNotLogged();
}

TEST_F(FeedbackSenderTest, AnAnswerThatIsNotHttpFails)
{
    // Qt reads an answer without an HTTP status line as a connection that
    // broke off.
    m_tls.trust();
    LocalHttpServer::Reply garbage;
    garbage.mode = Mode::Raw;
    garbage.body = "SSH-2.0-OpenSSH_9.2\r\n\r\n";
    m_service->route(kPath, garbage);
    FeedbackSender sender(settings());
    EXPECT_EQ(send(sender), Outcome::Failed);
    ASSERT_EQ(m_analytics.events.size(), 1);
    // The wording is Qt's, so it is taken from the event and not spelled out. expectFailure() then
    // demands the same text in the log, and the check for emptiness keeps two blank reasons from
    // passing.
    const QString reason = m_analytics.events.front().properties.value(QStringLiteral("reason")).toString();
    EXPECT_FALSE(reason.isEmpty());
    expectFailure({}, reason);
}

TEST_F(FeedbackSenderTest, AServiceThatStaysSilentTimesOut)
{
    m_tls.trust();
    LocalHttpServer::Reply silent;
    silent.mode = Mode::StallBeforeHeaders;
    m_service->route(kPath, silent);
    FeedbackSender sender(settings(600ms));
    EXPECT_EQ(send(sender), Outcome::Failed);
    expectFailure({}, QStringLiteral("The request timed out."));
}

// The limit is for the whole exchange: an answer that keeps trickling in
// never holds the form longer.
TEST_F(FeedbackSenderTest, AnAnswerThatDripsInEndsAtTheLimit)
{
    m_tls.trust();
    // 200 bytes at 40 ms each take 8 s, ten times the 800 ms limit. The status is 200, so a sender
    // that reported success as soon as the head was in would fail here.
    LocalHttpServer::Reply drip = answer(200, QByteArray(200, 'd'));
    drip.mode = Mode::Drip;
    drip.dripIntervalMs = 40;
    m_service->route(kPath, drip);
    FeedbackSender sender(settings(800ms));
    QElapsedTimer took;
    took.start();
    EXPECT_EQ(send(sender), Outcome::Failed);
    // 4 s leaves a slow machine plenty of room after the 800 ms and is still only half of what the
    // full answer needs.
    EXPECT_LT(took.elapsed(), 4000) << "the answer would have taken 8 s";
    EXPECT_GT(m_service->bodyBytesSent(), 0) << "the answer did start";
    expectFailure({}, QStringLiteral("The request timed out."));
}

// Only what is logged of a refused answer is read: a huge body is neither
// kept nor waited for.
TEST_F(FeedbackSenderTest, AHugeRefusedAnswerIsReadOnlyAsFarAsItIsLogged)
{
    m_tls.trust();
    LocalHttpServer::Reply huge = answer(500);
    huge.mode = Mode::Huge;
    huge.hugeBodySize = qint64(128) * 1024 * 1024;
    m_service->route(kPath, huge);
    FeedbackSender sender(settings());
    EXPECT_EQ(send(sender), Outcome::Failed);
    // An eighth is 16 MiB. The server can hand over more than the sender reads, because socket
    // buffers on both sides fill up, so the bound is far above the logged length.
    EXPECT_LT(m_service->bodyBytesSent(), huge.hugeBodySize / 8) << "the whole body was read";
    const QString body = QString(FeedbackSender::kMaxLoggedBodyBytes, u'x') + QStringLiteral("…");
    expectFailure({QStringLiteral("Feedback send failed: status=500, body=") + body},
                  FeedbackSender::errorDescription(500));
}

// Qt sends a request again on its own when a connection closes before the
// answer has come; one send is one request, whatever the answer does.
TEST_F(FeedbackSenderTest, AConnectionClosedMidAnswerSendsOnlyOnce)
{
    m_tls.trust();
    for (const Mode mode : {Mode::CloseAtOnce, Mode::CloseMidHead, Mode::CloseMidBody}) {
        SCOPED_TRACE(static_cast<int>(mode));
        m_analytics.clear();
        // A new server for each round makes requests() count this round alone. The sender is built
        // after it, since settings() takes the address from the server that is current.
        m_service = std::make_unique<LocalHttpServer>(m_tls.serverConfiguration());
        // In the round that breaks off within the body, a status of 200 may already have arrived;
        // the send still has to end as failed.
        LocalHttpServer::Reply cut = answer(200, QByteArray(4000, 'c'));
        cut.mode = mode;
        m_service->route(kPath, cut);
        FeedbackSender sender(settings());
        EXPECT_EQ(send(sender), Outcome::Failed);
        EXPECT_EQ(m_service->requests().size(), 1);
        EXPECT_EQ(m_analytics.names(), QStringList{QStringLiteral("feedback_send_failed")});
    }
}

TEST_F(FeedbackSenderTest, AnUntrustedCertificateEndsTheSend)
{
    // m_tls.trust() is not called here, so the TLS handshake fails before any HTTP is exchanged,
    // although a 200 is waiting on this path.
    m_service->route(kPath, answer(200));
    FeedbackSender sender(settings());
    EXPECT_EQ(send(sender), Outcome::Failed);
    EXPECT_TRUE(m_service->requests().isEmpty()) << "nothing reaches a server that is not trusted";
    ASSERT_EQ(m_log.lines().size(), 2) << m_log.dump().toStdString();
    // Only the start of the line is fixed, as the reason after it is the TLS layer's own text.
    EXPECT_TRUE(m_log.texts().at(1).startsWith(QStringLiteral("Feedback send exception: ")))
        << m_log.dump().toStdString();
    EXPECT_EQ(m_analytics.names(), QStringList{QStringLiteral("feedback_send_failed")});
    expectKeyNotLogged();
}

TEST_F(FeedbackSenderTest, ARedirectToAnotherOriginIsNotFollowed)
{
    m_tls.trust();
    // 307 and 308 ask for the same method and body at the new address, while clients commonly turn
    // a POST into a GET on 302. None of them may lead to the other server.
    for (int status : {307, 308, 302}) {
        SCOPED_TRACE(status);
        m_analytics.clear();
        LocalHttpServer::Reply redirect = answer(status);
        redirect.headers = {{QByteArrayLiteral("Location"), m_elsewhere->url(kPath).toEncoded()}};
        m_service->route(kPath, redirect);
        // The other server would accept the request, so a redirect that was followed would show up
        // twice: as Outcome::Sent and as a request there.
        m_elsewhere->route(kPath, answer(200));
        FeedbackSender sender(settings());
        EXPECT_EQ(send(sender), Outcome::Failed);
        EXPECT_TRUE(m_elsewhere->requests().isEmpty()) << "the key went on to another origin";
        EXPECT_EQ(m_analytics.names(), QStringList{QStringLiteral("feedback_send_failed")});
    }
    expectKeyNotLogged();
}

TEST_F(FeedbackSenderTest, ARedirectWithinTheServiceIsFollowed)
{
    m_tls.trust();
    // A 307 keeps method and body, which is why the second request must again be a POST with the
    // same JSON. The Location is a bare path and is resolved against the address of the first
    // request, so the origin stays the same.
    LocalHttpServer::Reply redirect = answer(307);
    redirect.headers = {{QByteArrayLiteral("Location"), QByteArrayLiteral("/api/v2/feedback")}};
    m_service->route(kPath, redirect);
    m_service->route(QStringLiteral("/api/v2/feedback"), answer(200));
    FeedbackSender sender(settings());
    const FeedbackPayload payload = samplePayload();
    EXPECT_EQ(send(sender, payload), Outcome::Sent) << m_log.dump().toStdString();
    ASSERT_EQ(m_service->requests().size(), 2);
    EXPECT_EQ(m_service->requests().at(1).method, QByteArrayLiteral("POST"));
    EXPECT_EQ(m_service->requests().at(1).body, payload.toJson());
}

TEST_F(FeedbackSenderTest, NoRequestWithoutAUsableKeyOrAddress)
{
    m_tls.trust();
    m_service->route(kPath, answer(200));
    struct Case
    {
        QString key;
        QUrl endpoint;
        QString line;
    };
    const QUrl good = m_service->url(kPath);
    // A line break would end the X-API-Key header early, so CR LF, LF alone and CR alone are each
    // refused, also at the very end of the key. The last row has a good key and fails on its
    // scheme.
    const QList<Case> cases{
        {QString(), good, QStringLiteral("Feedback send aborted: missing KESTRUNE_FEEDBACK_KEY build setting")},
        {QStringLiteral("abc\r\nX-Injected: 1"), good,
         QStringLiteral("Feedback send aborted: KESTRUNE_FEEDBACK_KEY holds a line break")},
        {QStringLiteral("abc\n"), good,
         QStringLiteral("Feedback send aborted: KESTRUNE_FEEDBACK_KEY holds a line break")},
        {QStringLiteral("abc\r"), good,
         QStringLiteral("Feedback send aborted: KESTRUNE_FEEDBACK_KEY holds a line break")},
        {kKey, QUrl(QStringLiteral("http://127.0.0.1:1/api/feedback")),
         QStringLiteral("Feedback send aborted: KESTRUNE_FEEDBACK_URL is not an https address")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        const qsizetype logged = m_log.lines().size();
        FeedbackSender sender(FeedbackSender::Settings{c.endpoint, c.key});
        bool called = false;
        // A refused send returns false and does not run the call-back, so a caller has to act on
        // the return value. The short wait below gives a queued call-back the chance to show
        // itself.
        EXPECT_FALSE(sender.send(samplePayload(), [&](Outcome) { called = true; }));
        QTest::qWait(100);
        EXPECT_FALSE(called);
        // The reason is the only line: "Sending feedback to" is not logged for a request that is
        // never made.
        EXPECT_EQ(m_log.texts().mid(logged), QStringList{c.line});
        EXPECT_EQ(m_log.lines().at(logged).type, QtWarningMsg);
    }
    EXPECT_TRUE(m_service->requests().isEmpty());
    // An aborted send is not counted as feedback_send_failed; that event is for requests that were
    // started.
    EXPECT_TRUE(m_analytics.events.isEmpty());
}

TEST_F(FeedbackSenderTest, ASendWithoutAnyoneWaitingStillEndsLoggedAndCounted)
{
    m_tls.trust();
    m_service->route(kPath, answer(500));
    FeedbackSender sender(settings());
    ASSERT_TRUE(sender.send(samplePayload(), nullptr));
    // With no call-back to wait for, the pending count is the only sign of the end. Log and
    // analytics must be complete by the time it is seen at 0.
    ASSERT_TRUE(QTest::qWaitFor([&] { return sender.pendingCount() == 0; }, 15000));
    EXPECT_EQ(m_log.lines().size(), 3) << m_log.dump().toStdString();
    EXPECT_EQ(m_analytics.names(), QStringList{QStringLiteral("feedback_send_failed")});
}

TEST(FeedbackSenderBody, ARefusedAnswersBodyIsLoggedSafely)
{
    struct Case
    {
        QByteArray body;
        QString logged;
    };
    // Invalid UTF-8 gives "<empty>" for the whole body, while a body of no bytes gives an empty
    // string. Of the escape sequence only the control character goes, so "[31m" stays as plain
    // text. The last literal is split before "deliaf" because d and e are hex digits and would be
    // read as part of the escape \xAE.
    const QList<Case> cases{
        {QByteArray(), QString()},
        {QByteArrayLiteral("Bad request"), QStringLiteral("Bad request")},
        {QByteArrayLiteral("\xff\xfe not UTF-8"), QStringLiteral("<empty>")},
        {QByteArrayLiteral("line one\r\nFake: line\x1b[31m red\x7f"), QStringLiteral("line oneFake: line[31m red")},
        {QByteArray(3000, 'x'), QString(2048, u'x') + QStringLiteral("…")},
        // Marks that would turn the rest of the line around.
        {QByteArrayLiteral("ok \xE2\x80\xAE"
                           "deliaf \xE2\x81\xA6x\xE2\x81\xA9 \xE2\x80\x8F."),
         QStringLiteral("ok deliaf x .")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FeedbackSender::loggedBody(c.body), c.logged) << c.body.left(40).toStdString();
    // A cut never leaves half of a character.
    const QString emoji = QString::fromUtf8("\U0001F929");
    // The emoji takes four bytes in UTF-8 and two units in a QString. After 2047 letters a cut at
    // 2048 falls inside it by either measure, so the whole character goes and 2047 letters remain.
    const QString cut = FeedbackSender::loggedBody(QString(QString(2047, u'a') + emoji).toUtf8());
    EXPECT_EQ(cut, QString(2047, u'a') + QStringLiteral("…"));
}

TEST(FeedbackSenderSettings, EndpointAndTimeout)
{
    EXPECT_EQ(FeedbackSender::Settings{}.timeout, 20s);
    // Without an address of its own, the endpoint is the site plus /api/feedback, and the site's
    // trailing slash must not be doubled. A configured address wins over the site and is trimmed,
    // as the next check shows.
    EXPECT_EQ(FeedbackSender::endpointFor(QString(), QStringLiteral("https://kestrune.example/")),
              QUrl(QStringLiteral("https://kestrune.example/api/feedback")));
    EXPECT_EQ(FeedbackSender::endpointFor(QStringLiteral(" https://feedback.example/in "),
                                          QStringLiteral("https://kestrune.example")),
              QUrl(QStringLiteral("https://feedback.example/in")));
    const FeedbackSender::Settings built = FeedbackSender::fromBuild();
    // Compared with the same build macros and not with fixed text, so the test holds for whatever
    // values a build sets.
    EXPECT_EQ(built.endpoint,
              FeedbackSender::endpointFor(QStringLiteral(KESTRUNE_FEEDBACK_URL), QStringLiteral(KESTRUNE_SITE)));
    EXPECT_EQ(built.apiKey, QStringLiteral(KESTRUNE_FEEDBACK_KEY));
    EXPECT_EQ(built.timeout, 20s);
}
