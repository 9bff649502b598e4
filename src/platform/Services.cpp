/*
 * Holds one process-wide set of service pointers, replaced whole by installServices() and handed
 * out by reference, so callers can also change single members.
 */
#include "platform/Services.h"

#include <QtGlobal>

namespace kestrune {

namespace {
Services g_services;
}

Services &services()
{
    return g_services;
}

void installServices(const Services &s)
{
    g_services = s;
}

Clock &givenOrInstalledClock(Clock *given, const char *user)
{
    if (given)
        return *given;
    if (!g_services.clock)
        qFatal("%s needs a clock: none given and none installed", user);
    return *g_services.clock;
}

} // namespace kestrune
