#pragma once

#include <QThread>

#include <chrono>
#include <memory>

namespace orvandel {

/// Stands on loopback between the program and a server as a network between two computers would: the
/// connection, the bytes each way and each end's close all arrive `delay` late, in the order sent. Once one
/// end has closed, it closes the other, as proxies do. It runs on a thread of its own, so that what it
/// carries moves on while the server is busy, as on a network.
class DelayingProxy {
public:
    /// The server's first answer on each connection, and all that follows it, can be held back `stall` as
    /// well, as if the server had stopped for a while.
    DelayingProxy(quint16 serverPort, std::chrono::milliseconds delay,
                  std::chrono::milliseconds stall = std::chrono::milliseconds(0));
    ~DelayingProxy();
    DelayingProxy(const DelayingProxy&) = delete;
    DelayingProxy& operator=(const DelayingProxy&) = delete;

    quint16 port() const { return m_port; }

private:
    class Relay;

    QThread m_thread;
    QObject* m_context;
    std::unique_ptr<Relay> m_relay;
    quint16 m_port = 0;
};

} // namespace orvandel
