// How long the Log tab holds the event loop with a full log: showing it,
// changing the filter and scrolling to the end must each leave the loop
// free within a frame.

#include "ui/settings/log/LogView.h"

#include "core/handlers/ChangeLog.h"
#include "core/i18n/LanguageManager.h"

#include "FakeClock.h"
#include "FakeConsole.h"
#include "FakeSettingsStore.h"
#include "StoredLog.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>

using namespace kestrune;
using namespace std::chrono_literals;

namespace {

constexpr auto kFrame = 16ms;

// The longest the event loop was held: by the step itself, then by each of
// its turns until the view has nothing more to do.
std::chrono::nanoseconds longestBlock(const std::function<void()> &step)
{
    QElapsedTimer timer;
    timer.start();
    step();
    qint64 longest = timer.nsecsElapsed();
    for (int turn = 0; turn < 100; ++turn) {
        timer.restart();
        QCoreApplication::processEvents();
        longest = std::max(longest, timer.nsecsElapsed());
    }
    return std::chrono::nanoseconds(longest);
}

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
        // Built and shown in one turn, as the settings window does on a
        // click on the tab.
        std::optional<LogView> built;
        show = std::min(show, longestBlock([&] {
                            built.emplace(log, language, console, clock, [](QWidget *, const QString &, auto) {});
                            built->resize(550, 550);
                            built->show();
                        }));
        LogView &view = *built;
        filter = std::min(filter, std::max(longestBlock([&] { view.setFilterType(LogFilterType::Email); }),
                                           longestBlock([&] { view.setFilterType(LogFilterType::All); })));

        auto *list = view.findChild<QAbstractScrollArea *>(QStringLiteral("logList"));
        ASSERT_NE(list, nullptr);
        QScrollBar *bar = list->verticalScrollBar();
        std::chrono::nanoseconds longest{0};
        // Down a page at a time to the end, as a user who drags the bar.
        for (int step = 0; step < 400 && !(bar->value() == bar->maximum() && step > 0); ++step)
            longest =
                std::max(longest, longestBlock([&] { bar->setValue(bar->value() + list->viewport()->height()); }));
        EXPECT_EQ(bar->value(), bar->maximum());
        scroll = std::min(scroll, longest);
    }
    EXPECT_LT(show, kFrame) << "showing took " << ms(show);
    EXPECT_LT(filter, kFrame) << "filtering took " << ms(filter);
    EXPECT_LT(scroll, kFrame) << "scrolling took " << ms(scroll);
    std::cout << "show " << ms(show) << ", filter " << ms(filter) << ", scroll " << ms(scroll) << std::endl;
}

} // namespace
