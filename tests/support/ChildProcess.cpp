#include "ChildProcess.h"

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace kestrune::test {

void endWithThisProcess(QProcess &process)
{
    const pid_t parent = ::getpid();
    process.setChildProcessModifier([parent] {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        // The test may have ended before the line above took effect.
        if (::getppid() != parent)
            ::_exit(1);
    });
}

} // namespace kestrune::test
