#pragma once

#include <functional>
#include <memory>

namespace kestrune {

// The updater that a user-initiated check is handed to. It fetches the feed
// itself and shows what it finds; it never downloads or runs code. Main
// thread only.
class UpdaterController
{
public:
    virtual ~UpdaterController() = default;
    // Gets the updater ready; sent before every check, so repeats are harmless.
    virtual void startUpdater() = 0;
    // Checks the feed now and shows the result to the user.
    virtual void checkForUpdates() = 0;
};

// Makes the one controller of the process, on first use. May return null when
// no updater can be offered.
using UpdaterControllerFactory = std::function<std::unique_ptr<UpdaterController>()>;

} // namespace kestrune
