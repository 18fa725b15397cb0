#pragma once

#include "platform/Clock.h"

namespace orvandel {

using namespace std::chrono_literals;

/// Calls a function once or repeatedly, by a Clock.
class Timer {
public:
    Timer(Clock& clock, std::function<void()> tick);
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    /// Ticks every `interval`, counted from now, without drifting. An interval of 0 means off.
    void start(Milliseconds interval);
    /// Ticks once. A delay of 0 means at the next turn of the event loop.
    void startOnce(Milliseconds delay);
    void stop();

    bool isRunning() const { return m_running; }

private:
    void ring();

    Clock& m_clock;
    std::function<void()> m_tick;
    std::unique_ptr<Clock::Alarm> m_alarm;
    Milliseconds m_interval{};
    double m_due = 0;
    bool m_running = false;
};

} // namespace orvandel
