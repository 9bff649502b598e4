#include "core/updates/UpdateFeedClient.h"
#include "network/NetworkFeedTransport.h"

#include "FakeConsole.h"
#include "FakeFeedTransport.h"
#include "LocalHttpServer.h"
#include "LocalTls.h"
#include "platform/Clock.h"

#include <QDir>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <gtest/gtest.h>

using namespace kestrune;
using namespace kestrune::test;
using namespace std::chrono_literals;

namespace {

using Mode = LocalHttpServer::Reply::Mode;
using Status = FeedCheckResult::Status;
using Failure = FeedCheckResult::Failure;

// The network transport as shipped, except that it may also talk plain HTTP
// to the test's own server on 127.0.0.1.
class LoopbackFeedTransport final : public NetworkFeedTransport
{
public:
    using NetworkFeedTransport::NetworkFeedTransport;

protected:
    bool isAllowed(const QUrl &url) const override
    {
        return (url.scheme() == u"http" && url.host() == u"127.0.0.1") || NetworkFeedTransport::isAllowed(url);
    }
};

// 1,048,576 bytes. The same constant limits the transports and sizes the padded bodies, so the
// cases at the limit and one byte over it move together when it changes.
constexpr qint64 kCap = 1024 * 1024;

// The defaults give a complete body with its length declared. With sendContentLength false the
// size is not announced, so a limit can take effect only while the body is being read.
LocalHttpServer::Reply reply(int status, QByteArray body, Mode mode = Mode::Complete, bool sendContentLength = true)
{
    LocalHttpServer::Reply r;
    r.status = status;
    r.body = std::move(body);
    r.mode = mode;
    r.sendContentLength = sendContentLength;
    return r;
}

QByteArray paddedTo(QByteArray xml, qint64 size)
{
    // Padding inside a comment keeps the document well-formed.
    const QByteArray open = "<!--", close = "-->";
    // The comment marks take 4 + 3 = 7 bytes: a 500-byte feed padded to 1,048,576 gets 1,048,069
    // fill bytes and comes out exact. size must be at least xml.size() + 7; below that the fill is
    // empty and the result is longer than asked.
    const qint64 fill = size - xml.size() - open.size() - close.size();
    return xml + open + QByteArray(fill, 'x') + close;
}

class FeedClientOverHttp : public testing::Test
{
protected:
    // A fatal failure in SetUp keeps googletest from running the test body, so no test goes on
    // with a server that does not listen.
    void SetUp() override { ASSERT_TRUE(server.isListening()); }

    // Runs one check to its end; fails the test if it never calls back.
    FeedCheckResult check(FeedTransport &transport, const QString &path, const QString &running = QStringLiteral("1.0"))
    {
        // The client lives only for this call. If the wait below runs out, it is destroyed on
        // return together with result, which the call-back holds by reference;
        // DestroyedClientNeverCallsBack pins that nothing arrives after that.
        UpdateFeedClient client(transport, clock, &console, server.url(path), running);
        std::optional<FeedCheckResult> result;
        client.check([&](const FeedCheckResult &r) { result = r; });
        // qWaitFor processes events while it waits, which Qt's network classes need to deliver a
        // reply; a plain sleep would never see the call-back. 15 s is far above the fixture's 400
        // ms limit, so a stalled request ends as a result and not as a failed wait.
        const bool done = QTest::qWaitFor([&] { return result.has_value(); }, 15000);
        EXPECT_TRUE(done) << "no call-back for " << path.toStdString();
        // Without a call-back the caller still gets a default result, so its own expectations run
        // on instead of reading an empty optional.
        return result.value_or(FeedCheckResult{});
    }

    LocalHttpServer server;
    SystemClock clock;
    FakeConsole console;
    // The short time limit keeps the stall cases quick, as each of them has to wait for it to run
    // out.
    LoopbackFeedTransport transport{NetworkFeedTransport::Limits{400ms, kCap}};
};

// One server reply and the outcome it must lead to. The rows hold plain data, as they are made
// when the tests are registered, before a fixture or a server exists.
struct ReplyCase
{
    const char *name;
    LocalHttpServer::Reply reply;
    Status status;
    Failure failure;
    QString version;   // latest version read, when the feed was read
    QStringList lines; // exactly what the check prints
};

// The case's name stands for it in test listings.
void PrintTo(const ReplyCase &c, std::ostream *os)
{
    *os << c.name;
}

// Each row is checked as running version 1.0, the default of check(), so a feed with 2.0 is newer
// and one with 1.0 is the same.
std::vector<ReplyCase> replyCases()
{
    const QByteArray newer = appcastWithVersions({QStringLiteral("2.0")});
    const QByteArray same = appcastWithVersions({QStringLiteral("1.0")});
    const QString failed = QStringLiteral("❌ Update check failed: ");
    const QStringList updateLines{QStringLiteral("📦 Current version: 1.0"), QStringLiteral("📦 Latest version: 2.0"),
                                  QStringLiteral("✅ Update available!")};
    // A body that parses gives Failure::None even without a version: the 404 page yields an empty
    // latest version, which counts as no update. A body that is not well-formed is Unreadable,
    // like the 500 page with its unclosed br. The last four rows fail in the transport: one
    // declares a length one byte over the limit, one sends 3 MiB without declaring it, so the
    // limit has to hold during reading too, and two stall until the 400 ms are over.
    return {
        {"NewerVersion", reply(200, newer), Status::UpdateAvailable, Failure::None, QStringLiteral("2.0"), updateLines},
        {"SameVersion",
         reply(200, same),
         Status::NoUpdate,
         Failure::None,
         QStringLiteral("1.0"),
         {QStringLiteral("📦 Current version: 1.0"), QStringLiteral("📦 Latest version: 1.0"),
          QStringLiteral("✅ No update available")}},
        // The status is not looked at: an error page is read like the feed.
        {"ErrorStatusWithFeedBody", reply(503, newer), Status::UpdateAvailable, Failure::None, QStringLiteral("2.0"),
         updateLines},
        {"ErrorStatusWithWellFormedPage",
         reply(404, "<html><body>Not here</body></html>"),
         Status::NoUpdate,
         Failure::None,
         QString(),
         {QStringLiteral("📦 Current version: 1.0"), QStringLiteral("📦 Latest version: "),
          QStringLiteral("✅ No update available")}},
        {"ErrorStatusWithBrokenPage",
         reply(500, "<html><body>oops<br></body></html>"),
         Status::Failed,
         Failure::Unreadable,
         QString(),
         {QStringLiteral("❌ Failed to parse appcast")}},
        {"EmptyBody",
         reply(200, ""),
         Status::Failed,
         Failure::Unreadable,
         QString(),
         {QStringLiteral("❌ Failed to parse appcast")}},
        {"MalformedBody",
         reply(200, "<rss><channel><item></channel>"),
         Status::Failed,
         Failure::Unreadable,
         QString(),
         {QStringLiteral("❌ Failed to parse appcast")}},
        {"BodyAtTheCap", reply(200, paddedTo(newer, kCap)), Status::UpdateAvailable, Failure::None,
         QStringLiteral("2.0"), updateLines},
        {"OversizedDeclared",
         reply(200, paddedTo(newer, kCap + 1)),
         Status::Failed,
         Failure::Transport,
         QString(),
         {failed + NetworkFeedTransport::oversizedDescription()}},
        {"OversizedStreamed",
         reply(200, paddedTo(newer, 3 * kCap), Mode::Complete, false),
         Status::Failed,
         Failure::Transport,
         QString(),
         {failed + NetworkFeedTransport::oversizedDescription()}},
        {"StalledBeforeHeaders",
         reply(200, newer, Mode::StallBeforeHeaders),
         Status::Failed,
         Failure::Transport,
         QString(),
         {failed + NetworkFeedTransport::timedOutDescription()}},
        {"StalledMidBody",
         reply(200, newer, Mode::StallMidBody),
         Status::Failed,
         Failure::Transport,
         QString(),
         {failed + NetworkFeedTransport::timedOutDescription()}},
    };
}

// googletest makes a new fixture for each row, so a row starts with no printed lines and no
// requested paths.
class FeedReplies : public FeedClientOverHttp, public testing::WithParamInterface<ReplyCase>
{};

TEST_P(FeedReplies, EndAsExpected)
{
    const ReplyCase &c = GetParam();
    server.route(QStringLiteral("/app/Kestrune/appcast.xml"), c.reply);
    const FeedCheckResult result = check(transport, QStringLiteral("/app/Kestrune/appcast.xml"));
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.failure, c.failure);
    // After a failure there is no version to compare. The 404 row does get here, and expects an
    // empty one.
    if (c.failure == Failure::None) {
        EXPECT_EQ(result.feed.latestVersion, c.version);
    }
    // The whole list is compared, so an extra, missing or reordered line fails the row as well.
    EXPECT_EQ(console.lines, c.lines);
    // Exactly one request: a retry after an error status or a time-out would show up as a second
    // path.
    EXPECT_EQ(server.requestedPaths(), QStringList{QStringLiteral("/app/Kestrune/appcast.xml")});
}

// The row's name ends the test's name, as in Cases/FeedReplies.EndAsExpected/EmptyBody. googletest
// wants such names to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, FeedReplies, testing::ValuesIn(replyCases()),
                         [](const testing::TestParamInfo<ReplyCase> &info) { return std::string(info.param.name); });

} // namespace

TEST_F(FeedClientOverHttp, NoServerIsATransportFailure)
{
    // Port 0 lets the system choose a free port. Closing the server again leaves an address that
    // was free a moment ago, so the connection should be refused.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
    const QUrl url(QStringLiteral("http://127.0.0.1:%1/feed").arg(closed.serverPort()));
    closed.close();

    // The fixture's check() builds its address from the running server, so this test needs a
    // client of its own.
    UpdateFeedClient client(transport, clock, &console, url, QStringLiteral("1.0"));
    std::optional<FeedCheckResult> result;
    client.check([&](const FeedCheckResult &r) { result = r; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 15000));
    EXPECT_EQ(result->failure, Failure::Transport);
    EXPECT_FALSE(result->transportError.isEmpty());
    ASSERT_EQ(console.lines.size(), 1);
    // The error text comes from the network layer and its wording is not fixed here; the line is
    // compared with the text in the result.
    EXPECT_EQ(console.lines.first(), QStringLiteral("❌ Update check failed: ") + result->transportError);
}

int threadCount()
{
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

// A check runs once a day or so: the network manager, and the thread it runs
// its connections on, go once the check is over, and the next check makes
// them anew.
TEST_F(FeedClientOverHttp, NoNetworkManagerOutlivesAFinishedCheck)
{
    server.route(QStringLiteral("/feed"), reply(200, appcastWithVersions({QStringLiteral("2.0")})));
    const int threadsBefore = threadCount();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        UpdateFeedClient client(transport, clock, &console, server.url(QStringLiteral("/feed")), QStringLiteral("1.0"));
        std::optional<FeedCheckResult> result;
        client.check([&](const FeedCheckResult &r) { result = r; });
        EXPECT_TRUE(transport.holdsNetworkManager());
        ASSERT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 15000));
        EXPECT_EQ(result->status, Status::UpdateAvailable);
        EXPECT_FALSE(transport.holdsNetworkManager());
        EXPECT_TRUE(QTest::qWaitFor([&] { return threadCount() <= threadsBefore; }, 5000))
            << threadCount() << " threads after the check, " << threadsBefore << " before";
    }
}

TEST_F(FeedClientOverHttp, ANewCheckCancelsTheOneInFlightSilently)
{
    server.route(QStringLiteral("/feed"), reply(200, appcastWithVersions({QStringLiteral("2.0")})));
    UpdateFeedClient client(transport, clock, &console, server.url(QStringLiteral("/feed")), QStringLiteral("1.0"));
    int first = 0, second = 0;
    // Both checks start before any event is processed, so the first request is still open when the
    // second one replaces it.
    client.check([&](const FeedCheckResult &) { ++first; });
    client.check([&](const FeedCheckResult &) { ++second; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return second > 0; }, 15000));
    // Events are processed for another 300 ms so that a late first call-back or a repeated second
    // one can show. Looking at the counts at once could miss both.
    QTest::qWait(300);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    // Only the second check prints its three lines.
    EXPECT_EQ(console.lines.size(), 3);
}

TEST_F(FeedClientOverHttp, CancellingAStalledRequestIsNotATimeOut)
{
    // A stalled request cancelled by us must end silently even though the
    // network layer reports a cancel and a time-out alike.
    server.route(QStringLiteral("/stall"), reply(200, "", Mode::StallBeforeHeaders));
    server.route(QStringLiteral("/feed"), reply(200, appcastWithVersions({QStringLiteral("1.0")})));
    // The address is given once, at construction, so the second check asks for /stall as well.
    UpdateFeedClient client(transport, clock, &console, server.url(QStringLiteral("/stall")), QStringLiteral("1.0"));
    int first = 0;
    client.check([&](const FeedCheckResult &) { ++first; });
    // Waits until the server has seen the request, so the cancel meets one that is really under
    // way. The second check has to start within the first one's 400 ms; otherwise the first ends
    // by its own time-out and first becomes 1.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.requestedPaths().size() == 1; }, 5000));
    std::optional<FeedCheckResult> second;
    client.check([&](const FeedCheckResult &r) { second = r; });
    // The second request stalls too and ends by its own time-out.
    ASSERT_TRUE(QTest::qWaitFor([&] { return second.has_value(); }, 15000));
    EXPECT_EQ(second->failure, Failure::Transport);
    // Gives a late call-back of the cancelled request time to show up.
    QTest::qWait(100);
    EXPECT_EQ(first, 0);
    // One line only: the second request's.
    EXPECT_EQ(console.lines,
              QStringList{QStringLiteral("❌ Update check failed: ") + NetworkFeedTransport::timedOutDescription()});
}

TEST_F(FeedClientOverHttp, DestroyedClientNeverCallsBack)
{
    server.route(QStringLiteral("/feed"), reply(200, appcastWithVersions({QStringLiteral("2.0")})));
    // The call-back holds its own share of the flag, so the flag lives as long as either the test
    // or a stored call-back needs it.
    auto called = std::make_shared<bool>(false);
    {
        UpdateFeedClient client(transport, clock, &console, server.url(QStringLiteral("/feed")), QStringLiteral("1.0"));
        // The block ends before any event is processed, so the client is destroyed with its
        // request still open.
        client.check([called](const FeedCheckResult &) { *called = true; });
    }
    // Longer than the 400 ms limit of the transport, so a reply and a time-out would both have had
    // time to arrive.
    QTest::qWait(500);
    EXPECT_FALSE(*called);
    EXPECT_TRUE(console.lines.isEmpty());
}

TEST_F(FeedClientOverHttp, ShippedTransportRefusesPlainHttp)
{
    server.route(QStringLiteral("/feed"), reply(200, appcastWithVersions({QStringLiteral("2.0")})));
    NetworkFeedTransport shipped;
    const FeedCheckResult result = check(shipped, QStringLiteral("/feed"));
    EXPECT_EQ(result.failure, Failure::Transport);
    EXPECT_EQ(result.transportError, NetworkFeedTransport::refusedAddressDescription());
    // The address is judged before anything is sent: the server is running and has the feed, yet
    // sees no request.
    EXPECT_TRUE(server.requestedPaths().isEmpty());
}

TEST(ShippedTransport, FailsWhenTlsFails)
{
    // A server that answers the TLS greeting with plain HTTP: the handshake
    // fails at once, and the error is not ignored.
    QTcpServer plain;
    ASSERT_TRUE(plain.listen(QHostAddress::LocalHost, 0));
    // The socket is a child of the server and goes with it. Being also the context object of the
    // inner connection, it ends that connection when it is destroyed.
    QObject::connect(&plain, &QTcpServer::newConnection, [&plain] {
        QTcpSocket *socket = plain.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] {
            // The client's greeting is read and dropped. The answer is clear text where a TLS
            // record is expected, so the reply never counts as HTTP, although it would be a
            // complete one.
            socket->readAll();
            socket->write("HTTP/1.1 200 OK\r\nContent-Length: 5\r\nConnection: close\r\n\r\n<rss/>");
            socket->disconnectFromHost();
        });
    });
    NetworkFeedTransport shipped(NetworkFeedTransport::Limits{10s, kCap});
    SystemClock clock;
    FakeConsole console;
    UpdateFeedClient client(shipped, clock, &console,
                            QUrl(QStringLiteral("https://127.0.0.1:%1/feed").arg(plain.serverPort())),
                            QStringLiteral("1.0"));
    std::optional<FeedCheckResult> result;
    client.check([&](const FeedCheckResult &r) { result = r; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 15000));
    EXPECT_EQ(result->status, Status::Failed);
    EXPECT_EQ(result->failure, Failure::Transport);
    // A time-out is a transport failure too. This tells the two apart: the check must end through
    // the failed handshake and not by waiting out the 10 s.
    EXPECT_NE(result->transportError, NetworkFeedTransport::timedOutDescription());
}

TEST(ShippedTransport, AcceptsOnlyHttpsWithAHost)
{
    // The using-declaration makes the inherited isAllowed callable from the test and leaves the
    // rule itself unchanged.
    struct Probe : NetworkFeedTransport
    {
        using NetworkFeedTransport::isAllowed;
    } probe;
    EXPECT_TRUE(probe.isAllowed(QUrl(QStringLiteral("https://kestrune.example/app/Kestrune/appcast.xml"))));
    // The first three have the wrong scheme, and the fourth has the right one but no host.
    // HTTPS//broken lacks the colon, so QUrl sees a path without a scheme.
    for (const char *url : {"http://kestrune.example/appcast.xml", "file:///etc/passwd", "ftp://kestrune.example/a",
                            "https:///nohost", "HTTPS//broken", ""})
        EXPECT_FALSE(probe.isAllowed(QUrl(QString::fromLatin1(url)))) << url;
}

// --- Over TLS, with the transport as shipped -------------------------------

namespace {

// A TLS server on 127.0.0.1 with a certificate made for this test alone, and
// a plain one beside it to redirect to.
class FeedOverTls : public testing::Test
{
protected:
    void SetUp() override
    {
        // Skipping in SetUp also skips the test body, so a machine without openssl reports these
        // tests as skipped and not as failed.
        if (!LocalTls::opensslAvailable())
            GTEST_SKIP() << "openssl is missing; scripts/install-deps.sh installs it";
        ASSERT_TRUE(m_certificate.error().isEmpty()) << m_certificate.error().toStdString();
        // The server takes its TLS configuration from the certificate, so the certificate is
        // checked first. Until this line m_tls is null.
        m_tls = std::make_unique<LocalHttpServer>(m_certificate.serverConfiguration());
        ASSERT_TRUE(m_tls->isListening());
        ASSERT_TRUE(m_plain.isListening());
    }

    // SetUp does not call this, so a test that leaves it out meets a certificate the client does
    // not trust. Call it before check().
    void trustCertificate() { m_certificate.trust(); }

    // Takes a whole URL and uses the fixture's transport, whose address rule is not loosened for
    // the local servers.
    FeedCheckResult check(const QUrl &url)
    {
        UpdateFeedClient client(m_transport, m_clock, &m_console, url, QStringLiteral("1.0"));
        std::optional<FeedCheckResult> result;
        client.check([&](const FeedCheckResult &r) { result = r; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 15000)) << "no call-back";
        return result.value_or(FeedCheckResult{});
    }

    // The location goes into the header as given: a full URL can lead to another server, while a
    // path alone stays on the scheme and host that were asked.
    static LocalHttpServer::Reply redirectTo(const QByteArray &location)
    {
        LocalHttpServer::Reply r = reply(302, QByteArray());
        r.headers = {{QByteArrayLiteral("Location"), location}};
        return r;
    }

    const QString m_feedPath = QStringLiteral("/app/Kestrune/appcast.xml");
    LocalTls m_certificate;
    std::unique_ptr<LocalHttpServer> m_tls;
    LocalHttpServer m_plain;
    // 10 s lies below the 15 s wait in check(), so a stuck request ends as a timed-out result and
    // not as a missing call-back.
    NetworkFeedTransport m_transport{NetworkFeedTransport::Limits{10s, kCap}};
    SystemClock m_clock;
    FakeConsole m_console;
};

} // namespace

TEST_F(FeedOverTls, ATrustedSiteIsRead)
{
    // This call is the only difference in set-up from the next test, so the two together show that
    // the certificate decides.
    trustCertificate();
    m_tls->route(m_feedPath, reply(200, appcastWithVersions({QStringLiteral("2.0")})));
    const FeedCheckResult result = check(m_tls->url(m_feedPath));
    EXPECT_EQ(result.status, Status::UpdateAvailable) << result.transportError.toStdString();
    EXPECT_EQ(result.feed.latestVersion, QStringLiteral("2.0"));
    EXPECT_EQ(m_tls->requestedPaths(), QStringList{m_feedPath});
}

TEST_F(FeedOverTls, AnUntrustedCertificateEndsTheCheck)
{
    m_tls->route(m_feedPath, reply(200, appcastWithVersions({QStringLiteral("2.0")})));
    const FeedCheckResult result = check(m_tls->url(m_feedPath));
    EXPECT_EQ(result.status, Status::Failed);
    EXPECT_EQ(result.failure, Failure::Transport);
    // Rules out that the check merely ran into the 10 s limit, which would also be a transport
    // failure.
    EXPECT_NE(result.transportError, NetworkFeedTransport::timedOutDescription());
    EXPECT_TRUE(m_tls->requestedPaths().isEmpty()) << "nothing is asked of a server that is not trusted";
}

TEST_F(FeedOverTls, ARedirectToPlainHttpIsNotFollowed)
{
    trustCertificate();
    // The plain server holds a newer version, so following the redirect would turn the check into
    // a success and leave a path in its list.
    m_plain.route(m_feedPath, reply(200, appcastWithVersions({QStringLiteral("2.0")})));
    m_tls->route(m_feedPath, redirectTo(m_plain.url(m_feedPath).toEncoded()));
    const FeedCheckResult result = check(m_tls->url(m_feedPath));
    EXPECT_EQ(result.status, Status::Failed);
    EXPECT_EQ(result.failure, Failure::Transport);
    EXPECT_EQ(m_tls->requestedPaths(), QStringList{m_feedPath});
    EXPECT_TRUE(m_plain.requestedPaths().isEmpty());
}

TEST_F(FeedOverTls, ARedirectThatStaysOnHttpsIsFollowed)
{
    trustCertificate();
    // Only a path is sent as the location. It is resolved against the https address that was
    // asked, so scheme, host and port stay the same.
    m_tls->route(QStringLiteral("/old/appcast.xml"), redirectTo(m_feedPath.toLatin1()));
    m_tls->route(m_feedPath, reply(200, appcastWithVersions({QStringLiteral("2.0")})));
    const FeedCheckResult result = check(m_tls->url(QStringLiteral("/old/appcast.xml")));
    EXPECT_EQ(result.status, Status::UpdateAvailable) << result.transportError.toStdString();
    // Both paths in this order: the old address is asked first, then the one it names.
    EXPECT_EQ(m_tls->requestedPaths(), (QStringList{QStringLiteral("/old/appcast.xml"), m_feedPath}));
}

// The same steps without a network, for what a real server cannot produce.
TEST(FeedResponseHandling, ReplyWithoutBodyOrError)
{
    FakeFeedTransport transport;
    SystemClock clock;
    FakeConsole console;
    UpdateFeedClient client(transport, clock, &console, QUrl(QStringLiteral("https://kestrune.example/a")),
                            QStringLiteral("1.0"));
    std::optional<FeedCheckResult> result;
    client.check([&](const FeedCheckResult &r) { result = r; });
    // A default FeedResponse has neither body nor error. That is NoData, unlike the EmptyBody row
    // above, where a body of no bytes arrives and is Unreadable.
    transport.respond(0, FeedResponse{});
    // The completion is posted, never run inside the transport's call-back.
    EXPECT_FALSE(result.has_value());
    ASSERT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 5000));
    EXPECT_EQ(result->failure, Failure::NoData);
    EXPECT_EQ(console.lines, QStringList{QStringLiteral("❌ No data received from appcast")});
}

TEST(FeedResponseHandling, OutsideTextIsPrintedWithoutControlCharacters)
{
    FakeFeedTransport transport;
    SystemClock clock;
    FakeConsole console;
    UpdateFeedClient client(transport, clock, &console, QUrl(QStringLiteral("https://kestrune.example/a")),
                            QStringLiteral("1.0"));
    std::optional<FeedCheckResult> result;
    client.check([&](const FeedCheckResult &r) { result = r; });
    // Character references 10 and 133 stand for a line feed and U+0085, so the version contains
    // control characters only after the XML has been decoded.
    transport.respondWithBody(0, "<rss><item><enclosure sparkle:version=\"2.0&#10;✅ forged&#133;x\"/></item></rss>");
    ASSERT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 5000));
    // The result keeps the text as it was sent; the control characters are taken out for printing
    // only. Code that shows latestVersion elsewhere gets them unfiltered.
    EXPECT_EQ(result->feed.latestVersion, QStringLiteral("2.0\n✅ forged\u0085x"));
    ASSERT_EQ(console.lines.size(), 3);
    // With the line feed left in, the forged part would start a console line of its own and look
    // like a message of the check. Both characters are dropped without a substitute, which joins
    // 2.0 to the check mark and the word to the x.
    EXPECT_EQ(console.lines.at(1), QStringLiteral("📦 Latest version: 2.0✅ forgedx"));
}
