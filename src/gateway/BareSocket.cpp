#include "gateway/BareSocket.h"

#include "platform/GatewayProtocol.h"

#include <cerrno>

#include <sys/socket.h>
#include <unistd.h>

namespace orvandel {

Arrived takeArrived(int handle, qsizetype most)
{
    constexpr qsizetype piece = 4096;
    Arrived arrived;
    while (arrived.bytes.size() < most) {
        const qsizetype before = arrived.bytes.size();
        arrived.bytes.resize(before + std::min(piece, most - before));
        const ssize_t count = ::recv(handle, arrived.bytes.data() + before,
                                     std::size_t(arrived.bytes.size() - before), MSG_DONTWAIT);
        const int failure = errno;
        arrived.bytes.resize(before + std::max<qsizetype>(count, 0));
        if (count > 0)
            continue;
        if (count < 0 && failure == EINTR)
            continue;
        arrived.gone = count == 0 || (failure != EAGAIN && failure != EWOULDBLOCK);
        break;
    }
    return arrived;
}

bool drain(int handle)
{
    return takeArrived(handle, 4096).gone;
}

void drainAndClose(int handle)
{
    drain(handle);
    ::close(handle);
}

void sendRefusal(int handle)
{
    ::send(handle, gatewayRefusal.data(), gatewayRefusal.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
}

} // namespace orvandel
