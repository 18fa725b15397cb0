#pragma once

#include "platform/Timer.h"

#include <string>

namespace orvandel {

class ObjectCode;

/// The special objects oTimer0 and oTimer1: each runs its code at every tick.
class ObjectTimer {
public:
    ObjectTimer(Clock& clock, ObjectCode& runner, std::string code = {});

    Milliseconds interval() const { return m_interval; }
    /// 0 stops the timer. Fails for a negative time, or one of more than 24 days.
    void setInterval(double seconds);

    std::string Code;

private:
    Milliseconds m_interval{};
    Timer m_timer;
};

} // namespace orvandel
