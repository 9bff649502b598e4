#pragma once

#include "core/updates/AutomaticUpdateCheck.h"
#include "platform/Clock.h"

#include <QDateTime>
#include <QList>

namespace kestrune::test {

// Records when the scheduler asked for an automatic update check.
class FakeAutomaticUpdateCheck final : public AutomaticUpdateCheck
{
public:
    explicit FakeAutomaticUpdateCheck(const Clock &clock)
        : m_clock(clock)
    {
    }

    void checkAutomaticallyAndPresentIfAvailable() override { calls.append(m_clock.now()); }
    int count() const { return static_cast<int>(calls.size()); }

    QList<QDateTime> calls;

private:
    const Clock &m_clock;
};

} // namespace kestrune::test
