#pragma once

#include <QDateTime>
#include <QObject>

#include <chrono>
#include <functional>
#include <memory>

namespace kestrune {

// A timer that can be driven by a real event loop or by a test.
class Timer : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~Timer() override = default;

    // Starts (or restarts) the timer. A repeating timer fires every interval
    // until stopped; a single-shot one fires once.
    virtual void start(std::chrono::milliseconds interval, bool repeating) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
    virtual std::chrono::milliseconds interval() const = 0;

Q_SIGNALS:
    void timeout();
};

// The present moment, timers and delayed work: everything that waits goes
// through here so that tests can move time forward at will.
class Clock
{
public:
    virtual ~Clock() = default;

    // Local time now.
    virtual QDateTime now() const = 0;
    // A new stopped timer.
    virtual std::unique_ptr<Timer> createTimer() = 0;
    // Runs work once after the delay unless context has been destroyed first.
    virtual void callLater(std::chrono::milliseconds delay, QObject *context, std::function<void()> work) = 0;
};

// The real clock: wall time and QTimer on the thread's event loop.
class SystemClock final : public Clock
{
public:
    QDateTime now() const override;
    std::unique_ptr<Timer> createTimer() override;
    void callLater(std::chrono::milliseconds delay, QObject *context, std::function<void()> work) override;
};

} // namespace kestrune
