#pragma once

#include <QProcess>

namespace kestrune::test {

// Has `process` sent SIGTERM when this test process ends, however it ends (a
// failed assertion that aborts, a crash, ctest's kill after a timeout), so no
// server a test starts outlives the test. Call before start(), from the thread
// that lives as long as the test: the signal follows the thread that started
// the child.
void endWithThisProcess(QProcess &process);

} // namespace kestrune::test
