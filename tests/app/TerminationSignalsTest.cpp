/*
 * Raises a real termination signal inside the test process and checks that it ends the event loop
 * with exit code 0 and that the delegate's clock timers are stopped afterwards. The delegate is
 * launched on fakes first, then the signal handler object is installed, and only then is the
 * signal raised from within the running loop.
 */
#include "app/TerminationSignals.h"
#include "app/AppDelegate.h"

#include "FakeAutomaticUpdateCheck.h"
#include "FakeClock.h"
#include "FakeConsole.h"
#include "FakeSettingsStore.h"
#include "FakeSystemEvents.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include <csignal>

using namespace kestrune;

namespace {

class TerminationSignalsTest : public ::testing::TestWithParam<int>
{};

// The session ends us with SIGTERM; Ctrl+C and a closed terminal send the
// other two. Each must go through the normal quit, so the termination work
// runs.
TEST_P(TerminationSignalsTest, ASignalQuitsThroughTheEventLoopAndTheDelegateDisarms)
{
    test::FakeSettingsStore settings;
    test::FakeConsole console;
    test::FakeClock clock;
    test::FakeSystemEvents events;
    test::FakeAutomaticUpdateCheck updates{clock};
    AppDelegate delegate(settings, console, clock, updates, events);
    delegate.applicationDidFinishLaunching();
    // Two running timers are the baseline; without it the zero at the end would prove nothing.
    ASSERT_EQ(clock.activeTimers(), 2);

    TerminationSignals signalsHandler;
    ASSERT_TRUE(signalsHandler.isInstalled());
    int received = 0;
    QObject::connect(&signalsHandler, &TerminationSignals::received, [&](int sig) { received = sig; });

    bool timedOut = false;
    const int sig = GetParam();
    // The zero timer fires once exec is running, so the quit has a live loop to end.
    QTimer::singleShot(0, [sig] { ::raise(sig); });
    // Ends a hung run after ten seconds; the flag and exit code 3 tell it from a normal quit,
    // which returns 0.
    QTimer::singleShot(10000, [&] {
        timedOut = true;
        QCoreApplication::exit(3);
    });
    const int rc = QApplication::exec();
    EXPECT_FALSE(timedOut);
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(received, GetParam());
    EXPECT_EQ(clock.activeTimers(), 0) << "aboutToQuit ran the termination work";
}

INSTANTIATE_TEST_SUITE_P(Signals, TerminationSignalsTest, ::testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const ::testing::TestParamInfo<int> &info) {
                             switch (info.param) {
                             case SIGTERM:
                                 return std::string("SIGTERM");
                             case SIGINT:
                                 return std::string("SIGINT");
                             default:
                                 return std::string("SIGHUP");
                             }
                         });

} // namespace
