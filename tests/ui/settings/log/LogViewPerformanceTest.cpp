// How long the Log tab holds the event loop with a full log: showing it,
// changing the filter and scrolling to the end must each leave the loop
// free within a frame.

#include "core/handlers/ChangeLog.h"
#include "core/i18n/LanguageManager.h"

#include "FakeClock.h"
#include "FakeConsole.h"
#include "FakeSettingsStore.h"
#include "LogTabTimings.h"
#include "StoredLog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

using namespace kestrune;
using namespace std::chrono_literals;

namespace {

constexpr auto kFrame = 16ms;

std::string ms(std::chrono::nanoseconds d)
{
    return std::to_string(d.count() / 1000000.0) + " ms";
}

class LogViewAtTheCap : public ::testing::Test
{
protected:
    test::FakeSettingsStore settings;
    test::FakeConsole console;
    test::FakeClock clock;
    LogManager log{settings, console, clock};
    LanguageManager language{settings, console, clock, {QStringLiteral("en")}};
};

TEST_F(LogViewAtTheCap, ShowingFilteringAndScrollingEachTakeLessThanAFrame)
{
    settings.preset(LogManager::logsKey(),
                    test::storedLog(test::manyEntries(LogManager::kMaxLogs, clock.now().addSecs(-30))));
    ASSERT_EQ(log.getAllLogs().size(), LogManager::kMaxLogs);

    // The quickest of a few runs: a busy machine only ever makes a run slower.
    std::chrono::nanoseconds show = 1h, filter = 1h, scroll = 1h;
    for (int run = 0; run < 3; ++run) {
        const test::LogTabTimings t = test::timeLogTab(log, language, console, clock);
        EXPECT_TRUE(t.scrolledToEnd);
        show = std::min(show, t.show);
        filter = std::min(filter, t.filter);
        scroll = std::min(scroll, t.scroll);
    }
    EXPECT_LT(show, kFrame) << "showing took " << ms(show);
    EXPECT_LT(filter, kFrame) << "filtering took " << ms(filter);
    EXPECT_LT(scroll, kFrame) << "scrolling took " << ms(scroll);
    std::cout << "show " << ms(show) << ", filter " << ms(filter) << ", scroll " << ms(scroll) << std::endl;
}

} // namespace
