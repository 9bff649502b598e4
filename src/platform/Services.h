#pragma once

namespace kestrune {

class Clock;
class Console;
class SettingsStore;

// The process-wide platform services that the long-lived singletons use.
// The entry point installs the real ones before anything else runs; tests
// install fakes. Never owned here.
struct Services
{
    SettingsStore *settings = nullptr;
    Console *console = nullptr;
    Clock *clock = nullptr;
};

// The installed services. Each member must be set before its first use.
Services &services();
void installServices(const Services &s);

// The given clock, or else the installed one; a user that finds neither
// stops the process with a message naming it.
Clock &givenOrInstalledClock(Clock *given, const char *user);

} // namespace kestrune
