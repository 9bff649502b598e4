#pragma once

// A Feedback tab in a window of the width the settings window gives it, on
// a language manager in memory. Its sender posts to an address where nothing
// listens until a test starts the feedback service over TLS on 127.0.0.1
// that the process trusts (that alone needs openssl).

#include "core/feedback/FeedbackSender.h"
#include "core/i18n/LanguageManager.h"
#include "ui/settings/SettingsWindow.h"
#include "ui/settings/feedback/FeedbackView.h"

#include "FakeAnalyticsClient.h"
#include "FakeClock.h"
#include "FakeConsole.h"
#include "FakeSettingsStore.h"
#include "LocalHttpServer.h"
#include "LocalTls.h"
#include "LogCapture.h"
#include "SettingsTabArea.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace kestrune::test {

class FeedbackViewFixture : public testing::Test
{
protected:
    static inline const QString kPath = QStringLiteral("/api/feedback");
    static inline const QString kKey = QStringLiteral("view-test-key");
    // Where nothing listens.
    static inline const QUrl kNowhere{QStringLiteral("https://127.0.0.1:1/api/feedback")};

    void SetUp() override { sender = std::make_unique<FeedbackSender>(FeedbackSender::Settings{kNowhere, kKey}); }

    // Starts the service and points the sender at it; false when openssl is
    // missing. A test that needs the service skips then:
    //     if (!startService())
    //         GTEST_SKIP() << kNoOpenssl;
    bool startService()
    {
        if (!LocalTls::opensslAvailable())
            return false;
        tls = std::make_unique<LocalTls>();
        EXPECT_TRUE(tls->error().isEmpty()) << tls->error().toStdString();
        tls->trust();
        service = std::make_unique<LocalHttpServer>(tls->serverConfiguration());
        EXPECT_TRUE(service->isListening());
        sender = std::make_unique<FeedbackSender>(FeedbackSender::Settings{service->url(kPath), kKey});
        return true;
    }
    static constexpr char kNoOpenssl[] = "openssl is missing; scripts/install-deps.sh installs it";

    // The view in a window as wide as the settings window's content.
    FeedbackView *show()
    {
        window = std::make_unique<QWidget>();
        window->setFixedSize(test::kTabArea);
        view = new FeedbackView(language, *sender, window.get());
        view->setGeometry(window->rect());
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return view;
    }

    void answerWith(int status)
    {
        LocalHttpServer::Reply reply;
        reply.status = status;
        service->route(kPath, reply);
    }

    // Until the send under way has ended.
    bool waitForSend() const
    {
        return QTest::qWaitFor([&] { return sender->pendingCount() == 0; }, 15000);
    }

    FakeSettingsStore settings;
    FakeConsole console;
    FakeClock clock;
    LanguageManager language{settings, console, clock, {QStringLiteral("en")}};
    FakeAnalyticsClient analytics;
    ScopedAnalyticsClient scopedAnalytics{analytics};
    LogCapture log{"Feedback"};
    std::unique_ptr<LocalTls> tls;
    std::unique_ptr<LocalHttpServer> service;
    std::unique_ptr<FeedbackSender> sender;
    std::unique_ptr<QWidget> window;
    FeedbackView *view = nullptr;
};

} // namespace kestrune::test
