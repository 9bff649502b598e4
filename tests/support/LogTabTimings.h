#pragma once

// How long the Log tab holds the event loop: shown as the settings window
// shows it on a click, its filter changed there and back, and scrolled a
// page at a time to the end.

#include "EventLoopBlock.h"

#include "ui/settings/log/LogView.h"

#include <QAbstractScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <chrono>
#include <optional>

namespace kestrune::test {

struct LogTabTimings
{
    std::chrono::nanoseconds show{0};
    std::chrono::nanoseconds filter{0};
    std::chrono::nanoseconds scroll{0};
    // The list reached its end.
    bool scrolledToEnd = false;
};

inline LogTabTimings timeLogTab(LogManager &log, LanguageManager &language, Console &console, Clock &clock)
{
    LogTabTimings out;
    std::optional<LogView> built;
    out.show = longestBlock([&] {
        built.emplace(log, language, console, clock, [](QWidget *, const QString &, auto) {});
        built->resize(550, 550);
        built->show();
    });
    LogView &view = *built;
    out.filter = std::max(longestBlock([&] { view.setFilterType(LogFilterType::Email); }),
                          longestBlock([&] { view.setFilterType(LogFilterType::All); }));
    auto *list = view.findChild<QAbstractScrollArea *>(QStringLiteral("logList"));
    if (!list)
        return out;
    QScrollBar *bar = list->verticalScrollBar();
    for (int step = 0; step < 400 && !(bar->value() == bar->maximum() && step > 0); ++step)
        out.scroll =
            std::max(out.scroll, longestBlock([&] { bar->setValue(bar->value() + list->viewport()->height()); }));
    out.scrolledToEnd = bar->value() == bar->maximum();
    return out;
}

} // namespace kestrune::test
