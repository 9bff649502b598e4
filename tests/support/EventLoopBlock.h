#pragma once

// How long a step holds the event loop: the step itself, then each of the
// turns after it, until the widgets it touched have nothing more to do.

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <chrono>
#include <functional>

namespace kestrune::test {

inline std::chrono::nanoseconds longestBlock(const std::function<void()> &step, int turns = 100)
{
    QElapsedTimer timer;
    timer.start();
    step();
    qint64 longest = timer.nsecsElapsed();
    for (int turn = 0; turn < turns; ++turn) {
        timer.restart();
        QCoreApplication::processEvents();
        longest = std::max(longest, timer.nsecsElapsed());
    }
    return std::chrono::nanoseconds(longest);
}

} // namespace kestrune::test
