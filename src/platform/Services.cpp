#include "platform/Services.h"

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

} // namespace kestrune
