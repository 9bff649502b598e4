#pragma once

#include <QObject>

namespace kestrune {

// Desktop events after which the defaults are checked again.
class SystemEvents : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~SystemEvents() override = default;

Q_SIGNALS:
    // The machine woke from sleep.
    void woke();
    // The user unlocked the screen (one signal per unlock, whatever the
    // number of desktop services that reported it).
    void screenUnlocked();
};

} // namespace kestrune
