#pragma once

#include <QHostAddress>
#include <QSocketNotifier>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace orvandel {

/// The gateway's listening socket, on every address of both protocols. It accepts by itself, so that the
/// gateway can judge a connection by its peer before anything is spent on it, and so that an empty queue is
/// never taken for a failed accept.
class Listener {
public:
    /// `accepted` owns each descriptor that it is given, with its peer's address. `failed` hears why the
    /// system gave none, with the queue still full; nothing more is accepted until `resume`.
    Listener(std::function<void(int, const QHostAddress&)> accepted,
             std::function<void(const std::string&)> failed);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    /// Why it could not listen, or nothing.
    std::optional<std::string> listen(int port);
    void close();
    bool isListening() const { return m_handle >= 0; }

    /// Leaves what waits in the system's queue until `resume`.
    void pause();
    /// Takes what waits now, and goes on hearing the queue.
    void resume();

private:
    void acceptWaiting();

    std::function<void(int, const QHostAddress&)> m_accepted;
    std::function<void(const std::string&)> m_failed;
    int m_handle = -1;
    std::unique_ptr<QSocketNotifier> m_notifier;
};

} // namespace orvandel
