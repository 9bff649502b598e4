#pragma once

#include "platform/SystemEvents.h"

namespace kestrune::test {

// System events that happen when a test says so.
class FakeSystemEvents final : public SystemEvents
{
public:
    using SystemEvents::SystemEvents;

    void wake() { Q_EMIT woke(); }
    void unlockScreen() { Q_EMIT screenUnlocked(); }
};

} // namespace kestrune::test
