#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <functional>

namespace kestrune::test {

// Runs the event loop until done() holds or the time is up; false on timeout.
// For work that really leaves the thread (a worker, a bus), where a fake
// clock cannot stand in. done() is asked again every `pauseMs` (more for a
// costly question, such as one that runs a tool).
inline bool waitUntil(const std::function<bool()> &done, int timeoutMs = 10000, int pauseMs = 1)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(pauseMs);
    }
    return true;
}

} // namespace kestrune::test
