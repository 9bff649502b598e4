/*
 * Loads the network module from the build folder and from a fresh install, reads a feed through
 * the built one, and checks what callers see when there is no module. The loading tests call
 * networkModuleFiles() and loadNetworkModule() directly and work on the services these return. The
 * tests without a module change the services of the whole process instead, so their fixture has to
 * put the linked ones back. Both kinds use fetch(), which also checks that no answer comes from
 * inside get().
 */
#include "core/NetworkServices.h"

#include "FakeAnalyticsClient.h"
#include "FakeFeedTransport.h"
#include "LocalHttpServer.h"
#include "LocalTls.h"
#include "core/feedback/FeedbackSender.h"
#include "core/updates/FeedTransport.h"
#include "core/updates/ModuleFeedTransport.h"
#include "network/LinkedNetworkServices.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace kestrune {
namespace {

using namespace test;
using namespace std::chrono_literals;

const QString kFeedPath = QStringLiteral("/app/Kestrune/appcast.xml");

// Fetches `url` through the transport and waits for the answer.
std::optional<FeedResponse> fetch(FeedTransport &transport, const QUrl &url)
{
    // Declared before the request so that it outlives it, as the call-back writes to it by
    // reference. The request is held through the wait; after 15 seconds without an answer the
    // result is empty.
    std::optional<FeedResponse> response;
    const std::unique_ptr<FeedRequest> request = transport.get(url, [&](const FeedResponse &r) { response = r; });
    EXPECT_FALSE(response.has_value()) << "answered inside get()";
    EXPECT_TRUE(QTest::qWaitFor([&] { return response.has_value(); }, 15000)) << "no call-back";
    return response;
}

// The module as the program finds it, the module's transport reading the
// feed from a trusted site over TLS.
TEST(NetworkModuleTest, TheBuiltProgramFindsItsModuleAndReadsTheFeedThroughIt)
{
    if (!LocalTls::opensslAvailable())
        GTEST_SKIP() << "openssl is missing; scripts/install-deps.sh installs it";
    const QStringList files = networkModuleFiles(QFileInfo(QStringLiteral(KESTRUNE_BINARY_PATH)).absolutePath());
    ASSERT_FALSE(files.isEmpty());
    // Canonical paths, because links or ".." can spell the same file in several ways and a plain
    // comparison would then fail.
    EXPECT_EQ(QFileInfo(files.first()).canonicalFilePath(),
              QFileInfo(QStringLiteral(KESTRUNE_NETWORK_MODULE_PATH)).canonicalFilePath());
    const NetworkModule module = loadNetworkModule(files);
    ASSERT_NE(module.services, nullptr) << module.failure.toStdString();
    EXPECT_TRUE(module.failure.isEmpty());
    // The test binary links these classes itself, so a working fetch alone would not show that the
    // module was used.
    EXPECT_NE(module.services, &linkedNetworkServices()) << "the test's own classes, not the module's";

    LocalTls certificate;
    ASSERT_TRUE(certificate.error().isEmpty()) << certificate.error().toStdString();
    certificate.trust();
    LocalHttpServer site(certificate.serverConfiguration());
    ASSERT_TRUE(site.isListening());
    LocalHttpServer::Reply feed;
    feed.body = appcastWithVersions({QStringLiteral("2.0")});
    site.route(kFeedPath, feed);

    const std::unique_ptr<FeedTransport> transport = module.services->feedTransport();
    ASSERT_NE(transport, nullptr);
    const std::optional<FeedResponse> response = fetch(*transport, site.url(kFeedPath));
    ASSERT_TRUE(response.has_value());
    EXPECT_FALSE(response->error.has_value()) << response->error.value_or(QString()).toStdString();
    EXPECT_EQ(response->body, feed.body);
    EXPECT_EQ(site.requestedPaths(), QStringList{kFeedPath});
}

// `cmake --install` puts the program and its module where the program
// looks for it.
TEST(NetworkModuleTest, TheInstalledProgramFindsItsModule)
{
    QTemporaryDir prefix;
    ASSERT_TRUE(prefix.isValid());
    // The build folder is taken to be the parent of the binary's folder: for /b/src/kestrune this
    // gives /b/src/.., which is /b.
    const QString buildDir =
        QFileInfo(QStringLiteral(KESTRUNE_BINARY_PATH)).absoluteDir().filePath(QStringLiteral(".."));
    QProcess install;
    install.start(QStringLiteral("cmake"),
                  {QStringLiteral("--install"), buildDir, QStringLiteral("--prefix"), prefix.path()});
    ASSERT_TRUE(install.waitForFinished(60000));
    ASSERT_EQ(install.exitCode(), 0) << install.readAllStandardError().toStdString();

    const QString bin = prefix.filePath(QStringLiteral("bin"));
    ASSERT_TRUE(QFileInfo::exists(QDir(bin).filePath(QStringLiteral("kestrune"))));
    const NetworkModule module = loadNetworkModule(networkModuleFiles(bin));
    EXPECT_NE(module.services, nullptr) << module.failure.toStdString();
}

TEST(NetworkModuleTest, AFileThatIsNoModuleIsSaidWithItsName)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString missing = dir.filePath(QStringLiteral("libkestrune-network.so"));
    // Two different failures: a file that does not exist, and one that exists but is a program.
    // Neither may give services, and the message has to name at least the missing one.
    const NetworkModule module = loadNetworkModule({missing, QStringLiteral(KESTRUNE_BINARY_PATH)});
    EXPECT_EQ(module.services, nullptr);
    EXPECT_TRUE(module.failure.startsWith(QStringLiteral("The network module could not be loaded (")))
        << module.failure.toStdString();
    EXPECT_TRUE(module.failure.contains(missing)) << module.failure.toStdString();
}

// A program whose module is missing still runs: what would go online fails,
// with why, as a lost connection would.
class WithoutTheModule : public testing::Test
{
protected:
    // The test binary's folder holds no module.
    void SetUp() override { installNetworkServices(nullptr); }
    // Later tests in this process would otherwise go on without services.
    void TearDown() override { installNetworkServices(&linkedNetworkServices()); }
};

TEST_F(WithoutTheModule, AFeedCheckFailsWithWhy)
{
    // Makes sure the failure below comes from the absent module and not from a connection that was
    // tried and lost.
    ASSERT_EQ(networkServices(), nullptr);
    ModuleFeedTransport transport;
    const std::optional<FeedResponse> response =
        fetch(transport, QUrl(QStringLiteral("https://kestrune.example/app/Kestrune/appcast.xml")));
    ASSERT_TRUE(response.has_value());
    // The reason has to arrive as the response's error, in the words of networkFailure(), and not
    // as a cancellation.
    EXPECT_FALSE(response->cancelled);
    EXPECT_EQ(response->error, networkFailure());
    EXPECT_TRUE(networkFailure().startsWith(QStringLiteral("The network module could not be loaded")));
}

TEST_F(WithoutTheModule, SendingFeedbackFailsAndIsCounted)
{
    FakeAnalyticsClient analytics;
    // Declared after analytics, so it is destroyed first, while the client it was given still
    // exists.
    ScopedAnalyticsClient scoped(analytics);
    FeedbackSender sender(
        FeedbackSender::Settings{QUrl(QStringLiteral("https://kestrune.example/api/feedback")), QStringLiteral("key")});
    std::optional<FeedbackSender::Outcome> outcome;
    const FeedbackPayload payload =
        FeedbackPayload::fromForm(FeedbackForm{1, FeedbackTag::Issue, QStringLiteral("text")}, QStringLiteral("en"),
                                  QDateTime::currentDateTimeUtc());
    // The payload is accepted even without a module: send() returns true, and the failure comes
    // later through the call-back, not during the call itself.
    ASSERT_TRUE(sender.send(payload, [&](FeedbackSender::Outcome o) { outcome = o; }));
    EXPECT_FALSE(outcome.has_value());
    ASSERT_TRUE(QTest::qWaitFor([&] { return outcome.has_value(); }, 5000));
    EXPECT_EQ(*outcome, FeedbackSender::Outcome::Failed);
    EXPECT_EQ(sender.pendingCount(), 0);
    const QList<FakeAnalyticsClient::Event> failed = analytics.named(QStringLiteral("feedback_send_failed"));
    // One failed send counts once, and its reason is the same text a feed check gets.
    ASSERT_EQ(failed.size(), 1);
    EXPECT_EQ(failed.first().properties.value(QStringLiteral("reason")).toString(), networkFailure());
}

} // namespace
} // namespace kestrune
