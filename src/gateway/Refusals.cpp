#include "gateway/Refusals.h"

namespace orvandel {

void Refusals::add(const std::string& source, double now)
{
    // Whatever the older window holds has run out by the time the newest is this old.
    if (now - m_recentBegan >= penaltySeconds || m_recent.size() >= mostInWindow) {
        m_older = std::exchange(m_recent, {});
        m_recentBegan = now;
    }
    m_recent[source] = now;
}

std::optional<double> Refusals::since(const std::string& source, double now) const
{
    // The newest window has the latest time of a source that is in both.
    for (const auto* window : {&m_recent, &m_older}) {
        if (const auto found = window->find(source); found != window->end())
            return now - found->second < penaltySeconds ? std::optional(now - found->second) : std::nullopt;
    }
    return std::nullopt;
}

} // namespace orvandel
