#include "app/BusWarmUp.h"

#include <QDBusConnection>

namespace kestrune {

BusWarmUp::BusWarmUp()
    : m_thread([] {
        // The session bus first: the tray icon waits on it.
        QDBusConnection::sessionBus();
        QDBusConnection::systemBus();
    })
{
}

BusWarmUp::~BusWarmUp()
{
    finish();
}

void BusWarmUp::finish()
{
    if (m_thread.joinable())
        m_thread.join();
}

} // namespace kestrune
