#pragma once

#include <thread>

namespace kestrune {

// Connecting to the session and system buses waits on the bus daemons'
// answers. Begun on a thread of its own, it goes on while start-up reads the
// settings and the defaults; finish() waits for it, before the first use of
// a bus. The connections are Qt's shared ones, used from the main thread as
// usual afterwards.
class BusWarmUp
{
public:
    BusWarmUp();
    ~BusWarmUp();
    BusWarmUp(const BusWarmUp &) = delete;
    BusWarmUp &operator=(const BusWarmUp &) = delete;

    // Returns once both connections are made or have failed.
    void finish();

private:
    std::thread m_thread;
};

} // namespace kestrune
