#pragma once

#include <QObject>

namespace kestrune {

// The places on the desktop that can show a tray icon, found without asking
// Qt: Qt settles at its first tray call, once per process, whether a
// StatusNotifier host exists, so it must not be asked before one is there.
class TrayHosts : public QObject
{
    Q_OBJECT

public:
    enum class Presence { Unknown, Absent, Present };

    using QObject::QObject;
    ~TrayHosts() override = default;

    // Begins following the hosts; changed() tells of every change from then on.
    virtual void start() = 0;
    // Lets go of everything start() set up: no more wake-ups from here.
    virtual void stop() = 0;
    // Looks again, for hosts that announce nothing when they appear.
    virtual void recheck() = 0;

    // A StatusNotifier host registered with the session's watcher; Unknown
    // until the first answer after start().
    virtual Presence statusNotifierHost() const = 0;
    // An X11 system tray (an XEmbed manager of this screen) runs now.
    virtual bool hasXEmbedTray() const = 0;

Q_SIGNALS:
    void changed();
};

} // namespace kestrune
