#pragma once

#include <QSocketNotifier>

#include <functional>
#include <memory>

namespace orvandel {

/// Watches many sockets at once through one descriptor of the system's, so that the event loop looks at one
/// descriptor however many connections wait to be heard, and a watched connection costs nothing in its
/// turns. Each is watched once: it is told of the first data, hang-up or error, and then left alone until it
/// is watched again.
class DescriptorWatch {
public:
    /// `stirred` hears of each descriptor that has something to be read, or whose peer has gone.
    explicit DescriptorWatch(std::function<void(int)> stirred);
    ~DescriptorWatch();
    DescriptorWatch(const DescriptorWatch&) = delete;
    DescriptorWatch& operator=(const DescriptorWatch&) = delete;

    /// Whether it is watched now; it is not where the system has no room for it.
    bool watch(int handle);
    /// Needed only for a descriptor that is to live on unwatched: a closed one is forgotten by itself.
    void forget(int handle);

private:
    void tell();

    std::function<void(int)> m_stirred;
    int m_handle = -1;
    std::unique_ptr<QSocketNotifier> m_notifier;
};

} // namespace orvandel
