#pragma once

namespace kestrune {

// What the update scheduler needs of the update manager.
class AutomaticUpdateCheck
{
public:
    virtual ~AutomaticUpdateCheck() = default;
    // Returns at once; checks the feed and offers a newer version on its own.
    virtual void checkAutomaticallyAndPresentIfAvailable() = 0;
};

} // namespace kestrune
