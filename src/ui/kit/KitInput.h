#pragma once

namespace kestrune {

// Two rules of input that every window of Kestrune follows, installed once
// for the whole application (safe to call again):
//
// - The mouse wheel never changes a choice by itself: over a combo box, spin
//   box or slider that has no keyboard focus it scrolls the page the control
//   sits in, and such a control takes no focus from the wheel. With the
//   focus, the wheel goes to the control as usual.
// - Return and Enter press a focused button as Space does, whatever the
//   button: push buttons, tool buttons, the kit's rows and choices.
// - An item of a closed combo box that assistive technology selects (the
//   only way a screen reader's action can choose one) is chosen as a click
//   would choose it: activated() tells it.
void installKitInput();

} // namespace kestrune
