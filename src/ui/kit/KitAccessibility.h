#pragma once

namespace kestrune {

// Makes the kit's own controls known to assistive technology with the role
// and state of what they stand for (a switch reads as a check box, a group
// box as a grouping), and our own top-level windows as windows. Safe to call
// any number of times.
void installKitAccessibility();

} // namespace kestrune
