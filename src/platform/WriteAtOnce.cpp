#include "platform/WriteAtOnce.h"

#include <cerrno>

#include <sys/socket.h>
#include <unistd.h>

namespace orvandel {

namespace {

void queueRest(QIODevice& device, std::string_view bytes, std::size_t done)
{
    if (done < bytes.size())
        device.write(bytes.data() + done, qint64(bytes.size() - done));
}

/// What the descriptor took: nothing where it would block, or fails.
std::size_t writeWithRetry(const auto& attempt)
{
    ssize_t count;
    do
        count = attempt();
    while (count < 0 && errno == EINTR);
    return count > 0 ? std::size_t(count) : 0;
}

} // namespace

void writeAtOnce(QAbstractSocket& socket, std::string_view bytes)
{
    std::size_t done = 0;
    const auto handle = socket.socketDescriptor();
    if (socket.bytesToWrite() == 0 && socket.state() == QAbstractSocket::ConnectedState && handle >= 0)
        // No signal for a peer that has gone: the socket reports that itself.
        done = writeWithRetry(
            [&] { return ::send(int(handle), bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT); });
    queueRest(socket, bytes, done);
}

void writeAtOnce(QSerialPort& port, std::string_view bytes)
{
    std::size_t done = 0;
    // Qt opens the port without blocking.
    if (port.bytesToWrite() == 0 && port.isOpen() && port.handle() >= 0)
        done = writeWithRetry([&] { return ::write(port.handle(), bytes.data(), bytes.size()); });
    queueRest(port, bytes, done);
}

} // namespace orvandel
