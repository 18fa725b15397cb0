#include "platform/HangUp.h"

#include <cerrno>

#include <poll.h>
#include <sys/socket.h>

namespace orvandel {

bool hasHungUp(int handle)
{
    pollfd watched{.fd = handle, .events = POLLIN};
    while (::poll(&watched, 1, 0) < 0 && errno == EINTR)
        ;
    return (watched.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

void stopSending(int handle)
{
    ::shutdown(handle, SHUT_WR);
}

} // namespace orvandel
