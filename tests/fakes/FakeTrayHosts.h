#pragma once

#include "platform/TrayHosts.h"

namespace kestrune::test {

// Tray hosts that come and go when a test says so. Counts every look, so a
// test can tell when looking has stopped.
class FakeTrayHosts final : public TrayHosts
{
public:
    using TrayHosts::TrayHosts;

    void start() override { started = true; }
    void stop() override { started = false; }
    void recheck() override { ++rechecks; }
    Presence statusNotifierHost() const override
    {
        ++looks;
        return statusNotifier;
    }
    bool hasXEmbedTray() const override
    {
        ++looks;
        return xembed;
    }

    // A change the hosts announce, as a watcher's signal or a tray's MANAGER
    // message would; announced only while started, as the real ones are.
    void set(Presence sni, bool x11)
    {
        statusNotifier = sni;
        xembed = x11;
        if (started)
            Q_EMIT changed();
    }

    Presence statusNotifier = Presence::Absent;
    bool xembed = false;
    bool started = false;
    int rechecks = 0;
    mutable int looks = 0;
};

} // namespace kestrune::test
