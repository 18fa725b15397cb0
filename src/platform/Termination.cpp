#include "platform/Termination.h"

#include <cerrno>
#include <csignal>

#include <sys/eventfd.h>
#include <unistd.h>

namespace orvandel {

namespace {

/// A signal handler has no other way to find it.
volatile std::sig_atomic_t wakeUp = -1;

void handleSignals(void (*handler)(int))
{
    for (const int number : {SIGTERM, SIGINT, SIGHUP}) {
        struct sigaction action {};
        sigaction(number, nullptr, &action);
        // A program started by "nohup" is meant to outlive its terminal.
        if (action.sa_handler == SIG_IGN)
            continue;
        action.sa_handler = handler;
        action.sa_flags = int(SA_RESTART | SA_RESETHAND);
        sigaction(number, &action, nullptr);
    }
}

} // namespace

Termination::Termination(std::function<void()> requested)
    : m_notifier(eventfd(0, EFD_CLOEXEC), QSocketNotifier::Read)
{
    QObject::connect(&m_notifier, &QSocketNotifier::activated, [this, requested = std::move(requested)] {
        m_notifier.setEnabled(false);
        requested();
    });
    wakeUp = int(m_notifier.socket());
    handleSignals([](int) {
        // The interrupted code may be about to read errno.
        const int interrupted = errno;
        eventfd_write(wakeUp, 1);
        errno = interrupted;
    });
}

Termination::~Termination()
{
    handleSignals(SIG_DFL);
    m_notifier.setEnabled(false);
    close(wakeUp);
}

} // namespace orvandel
