#include "session/sessionend.h"

#ifndef Q_OS_WIN
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace {

#ifndef Q_OS_WIN
// A signal handler may do almost nothing: it writes one byte, which the event loop reads.
int signalPipe[2] = { -1, -1 };

void onSignal(int)
{
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(signalPipe[1], &byte, 1);
    errno = saved;
}

const int endSignals[] = { SIGTERM, SIGHUP };
#endif

} // namespace

SessionEnd::SessionEnd(QObject* parent)
    : QObject(parent)
{
#ifndef Q_OS_WIN
    if (signalPipe[0] < 0
        && ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalPipe) != 0)
        return;
    m_notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        char bytes[16];
        while (::read(signalPipe[0], bytes, sizeof bytes) > 0) { }
        Q_EMIT endRequested();
    });
    struct sigaction action { };
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : endSignals)
        ::sigaction(signal, &action, nullptr);
#endif
}

SessionEnd::~SessionEnd()
{
#ifndef Q_OS_WIN
    // From here on a signal ends the program as it would without this object.
    if (m_notifier) {
        for (const int signal : endSignals)
            ::signal(signal, SIG_DFL);
    }
#endif
}
