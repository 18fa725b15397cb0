#include "gateway/Closings.h"

#include "gateway/BareSocket.h"

#include <algorithm>

#include <unistd.h>

namespace orvandel {

namespace {

constexpr double closeSeconds = 0.5;

/// Sends the refusal, and closes. A peer that has hung up already gets nothing: on this machine, the system
/// would spend as much on its reset as on the refusal.
void refuseAndClose(int handle)
{
    if (!drain(handle))
        sendRefusal(handle);
    ::close(handle);
}

} // namespace

Closings::Closings(Clock& clock, std::function<void()> closed)
    : m_clock(clock)
    , m_closed(std::move(closed))
    , m_refuse(clock, [this] { refuseNow(); })
    , m_close(clock, [this] { closeDue(); })
{
}

Closings::~Closings()
{
    clear();
}

void Closings::refuse(int handle)
{
    m_unheard.push_back(handle);
    if (!m_refuse.isRunning())
        m_refuse.startOnce(1s);
}

void Closings::close(int handle)
{
    m_refused.emplace_back(m_clock.elapsed() + closeSeconds, handle);
    if (!m_close.isRunning())
        m_close.startOnce(std::chrono::round<Milliseconds>(std::chrono::duration<double>(closeSeconds)));
}

void Closings::keepTo(std::size_t most)
{
    std::size_t excess =
        m_unheard.size() + m_refused.size() - std::min(most, m_unheard.size() + m_refused.size());
    for (; excess > 0 && !m_refused.empty(); --excess, m_refused.pop_front())
        drainAndClose(m_refused.front().second);
    if (excess > 0) {
        std::for_each_n(m_unheard.begin(), excess, refuseAndClose);
        m_unheard.erase(m_unheard.begin(), m_unheard.begin() + std::ptrdiff_t(excess));
    }
}

void Closings::refuseNow()
{
    m_refuse.stop();
    for (const int handle : std::exchange(m_unheard, {}))
        refuseAndClose(handle);
}

void Closings::clear()
{
    refuseNow();
    m_close.stop();
    for (const auto& refused : std::exchange(m_refused, {}))
        drainAndClose(refused.second);
}

void Closings::closeDue()
{
    // The clock's alarms may ring a little early.
    const double now = m_clock.elapsed() + 0.001;
    for (; !m_refused.empty() && m_refused.front().first <= now; m_refused.pop_front())
        drainAndClose(m_refused.front().second);
    if (!m_refused.empty())
        m_close.startOnce(
            std::chrono::ceil<Milliseconds>(std::chrono::duration<double>(m_refused.front().first - now)));
    m_closed();
}

} // namespace orvandel
