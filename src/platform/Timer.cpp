#include "platform/Timer.h"

namespace orvandel {

using Seconds = std::chrono::duration<double>;

Timer::Timer(Clock& clock, std::function<void()> tick)
    : m_clock(clock)
    , m_tick(std::move(tick))
    , m_alarm(clock.makeAlarm([this] { ring(); }))
{
}

void Timer::start(Milliseconds interval)
{
    if (interval <= 0ms)
        return stop();
    startOnce(interval);
    m_interval = interval;
    m_due = m_clock.elapsed() + Seconds(interval).count();
}

void Timer::startOnce(Milliseconds delay)
{
    m_interval = 0ms;
    m_running = true;
    m_alarm->set(delay);
}

void Timer::stop()
{
    m_running = false;
    m_alarm->cancel();
}

void Timer::ring()
{
    m_running = m_interval > 0ms;
    if (m_running) {
        // Ticks that were missed during a stall are not made up for.
        const double now = m_clock.elapsed();
        const double interval = Seconds(m_interval).count();
        m_due = m_due + interval > now ? m_due + interval : now + interval;
        m_alarm->set(std::chrono::round<Milliseconds>(Seconds(m_due - now)));
    }
    m_tick();
}

} // namespace orvandel
