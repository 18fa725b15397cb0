#include "gateway/Listener.h"

#include <cerrno>
#include <system_error>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace orvandel {

namespace {

/// How many connections are taken in one turn of the event loop, so that those already connected are heard
/// in between, however fast strangers dial.
constexpr int mostPerTurn = 16;
/// The system's queue of connections not yet taken. A short one makes the system hold back a stranger who
/// dials faster than the gateway takes his connections, rather than the gateway spend itself on them.
constexpr int queued = 50;

std::string reason(int error)
{
    return std::generic_category().message(error);
}

/// Whether a failed accept concerns only the connection that it would have given: one that was reset in
/// the queue, or a network that went away under it. The next may do well.
bool concernsOneConnection(int error)
{
    switch (error) {
    case EINTR:
    case ECONNABORTED:
    case EPROTO:
    case EPERM:
    case ENETDOWN:
    case ENETUNREACH:
    case EHOSTDOWN:
    case EHOSTUNREACH:
    case ENONET:
    case ENOPROTOOPT:
    case EOPNOTSUPP:
        return true;
    default:
        return false;
    }
}

/// A socket that hears IPv4 as well as IPv6 where the system has IPv6, else IPv4 alone.
int boundSocket(int port, int& error)
{
    int handle = ::socket(AF_INET6, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const bool both = handle >= 0;
    if (!both)
        handle = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (handle < 0) {
        error = errno;
        return -1;
    }
    const int on = 1;
    const int off = 0;
    ::setsockopt(handle, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    int bound = -1;
    if (both) {
        ::setsockopt(handle, IPPROTO_IPV6, IPV6_V6ONLY, &off, sizeof off);
        sockaddr_in6 address{};
        address.sin6_family = AF_INET6;
        address.sin6_port = htons(std::uint16_t(port));
        address.sin6_addr = in6addr_any;
        bound = ::bind(handle, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    } else {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(std::uint16_t(port));
        address.sin_addr.s_addr = htonl(INADDR_ANY);
        bound = ::bind(handle, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    }
    if (bound != 0 || ::listen(handle, queued) != 0) {
        error = errno;
        ::close(handle);
        return -1;
    }
    return handle;
}

} // namespace

Listener::Listener(std::function<void(int, const QHostAddress&)> accepted,
                   std::function<void(const std::string&)> failed)
    : m_accepted(std::move(accepted))
    , m_failed(std::move(failed))
{
}

Listener::~Listener()
{
    // Nothing that the notifier calls ends the program, so it is not in its own signal now.
    m_notifier.reset();
    close();
}

std::optional<std::string> Listener::listen(int port)
{
    close();
    int error = 0;
    m_handle = boundSocket(port, error);
    if (m_handle < 0)
        return reason(error);
    m_notifier = std::make_unique<QSocketNotifier>(m_handle, QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] { acceptWaiting(); });
    return std::nullopt;
}

void Listener::close()
{
    // It may be closed from within the notifier's own signal.
    if (m_notifier) {
        m_notifier->setEnabled(false);
        m_notifier.release()->deleteLater();
    }
    if (m_handle >= 0)
        ::close(std::exchange(m_handle, -1));
}

void Listener::pause()
{
    if (m_notifier)
        m_notifier->setEnabled(false);
}

void Listener::resume()
{
    if (!m_notifier)
        return;
    m_notifier->setEnabled(true);
    acceptWaiting();
}

void Listener::acceptWaiting()
{
    for (int taken = 0; taken < mostPerTurn && m_handle >= 0; ++taken) {
        sockaddr_storage peer{};
        socklen_t length = sizeof peer;
        const int handle =
            ::accept4(m_handle, reinterpret_cast<sockaddr*>(&peer), &length, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (handle >= 0) {
            m_accepted(handle, QHostAddress(reinterpret_cast<const sockaddr*>(&peer)));
            continue;
        }
        const int error = errno;
        if (error == EAGAIN || error == EWOULDBLOCK)
            return;
        if (concernsOneConnection(error))
            continue;
        // The connection stays queued, and the notifier would ring at once for it again.
        m_notifier->setEnabled(false);
        m_failed(reason(error));
        return;
    }
}

} // namespace orvandel
