/*
 * Carries termination signals from the handler into the Qt event loop. The handler writes the
 * signal number as one byte into a socket pair, the notifier wakes on the other end, and
 * readPending() emits received() for each byte before it asks the application to quit. The pair is
 * global because a signal handler has no object to reach.
 */
#include "app/TerminationSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace kestrune {

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

// Written from the signal handler, read on the main thread: the handler may
// do nothing but write(2) one byte.
int g_pipe[2] = {-1, -1};

extern "C" void onTerminationSignal(int signalNumber)
{
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(signalNumber);
    [[maybe_unused]] const ssize_t n = ::write(g_pipe[1], &byte, 1);
    errno = saved;
}

} // namespace

TerminationSignals::TerminationSignals(QObject *parent)
    : QObject(parent)
{
    if (g_pipe[0] != -1)
        return; // another instance already owns the handlers
    // Non-blocking on both ends: the handler cannot hang on a full buffer, and the read loop ends
    // once the buffer is empty.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_pipe) != 0) {
        g_pipe[0] = g_pipe[1] = -1;
        return;
    }
    m_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::readPending);

    struct sigaction action = {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    m_installed = true;
    // The call stands before the && so that the remaining signals are still tried after one fails.
    for (int sig : kSignals)
        m_installed = ::sigaction(sig, &action, nullptr) == 0 && m_installed;
}

TerminationSignals::~TerminationSignals()
{
    // Without a notifier this object never took the pair or the handlers, so it leaves them to
    // their owner.
    if (!m_notifier)
        return;
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    // The defaults go back before the descriptors close, or a late signal would write to a closed
    // one.
    for (int sig : kSignals)
        ::sigaction(sig, &action, nullptr);
    delete m_notifier;
    ::close(g_pipe[0]);
    ::close(g_pipe[1]);
    g_pipe[0] = g_pipe[1] = -1;
}

void TerminationSignals::readPending()
{
    unsigned char byte = 0;
    bool any = false;
    while (::read(g_pipe[0], &byte, 1) == 1) {
        any = true;
        Q_EMIT received(byte);
    }
    if (any)
        QCoreApplication::quit();
}

} // namespace kestrune
