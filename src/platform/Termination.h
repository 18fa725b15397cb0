#pragma once

#include <QSocketNotifier>

#include <functional>

namespace orvandel {

/// Turns SIGTERM, SIGINT and SIGHUP into a call from the event loop, so that the program can end in order.
/// The same signal a second time ends it at once. There can be only one of these at a time.
class Termination {
public:
    explicit Termination(std::function<void()> requested);
    ~Termination();

    bool wasRequested() const { return !m_notifier.isEnabled(); }

private:
    QSocketNotifier m_notifier;
};

} // namespace orvandel
