#pragma once

namespace kestrune {

// When a listener on the desktop's buses makes its subscriptions. Each one
// named by a service asks the bus for the name's owner and waits for the
// answer, so a program with more urgent work at start-up subscribes later,
// through the listener's listen().
enum class Listening { AtOnce, Later };

} // namespace kestrune
