#pragma once

#include "platform/Timer.h"

#include <deque>
#include <functional>
#include <vector>

namespace orvandel {

/// Connections that wait without a socket for the gateway to be done with them. Those that it does not hear
/// are refused within a second; those that it has refused are closed half a second after their refusal.
/// Each costs a descriptor, and nothing in the turns of the event loop.
class Closings {
public:
    /// `closed` hears when refused ones have been closed.
    Closings(Clock& clock, std::function<void()> closed);
    ~Closings();
    Closings(const Closings&) = delete;
    Closings& operator=(const Closings&) = delete;

    /// Refuses it within a second.
    void refuse(int handle);
    /// Closes it half a second from now, since it has had its refusal.
    void close(int handle);
    /// Deals with the oldest at once, until no more than `most` wait.
    void keepTo(std::size_t most);
    /// Refuses now those that wait for their refusal, to free their descriptors.
    void refuseNow();
    /// Deals with all of them now.
    void clear();
    std::size_t size() const { return m_unheard.size() + m_refused.size(); }

private:
    void closeDue();

    Clock& m_clock;
    std::function<void()> m_closed;
    std::vector<int> m_unheard;
    Timer m_refuse;
    /// With the time of their close, oldest first.
    std::deque<std::pair<double, int>> m_refused;
    Timer m_close;
};

} // namespace orvandel
