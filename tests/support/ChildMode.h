#pragma once

// A test that needs a second process of its own runs its test binary again
// in a child mode: the binary's main() then runs that mode's function, with
// the QApplication built, instead of the tests. A mode is no test, so no test
// run lists or skips it.

namespace kestrune::test {

inline constexpr char kChildModeVariable[] = "KESTRUNE_TEST_CHILD_MODE";

using ChildMain = int (*)();

// Registers a mode, from a static initialiser of the test's file.
bool registerChildMode(const char *name, ChildMain main);

// Called by main(): the exit code of the mode KESTRUNE_TEST_CHILD_MODE names,
// or -1 when it names none.
int runChildModeIfAsked();

} // namespace kestrune::test
