#pragma once

#include "platform/Lamp.h"
#include "platform/Timer.h"

namespace orvandel {

/// The colour of a lamp that is green at rest and red for a moment when data passes.
class ActivityLamp {
public:
    explicit ActivityLamp(Clock& clock, Milliseconds moment = 200ms)
        : m_timer(clock, [this] { colour = LampColour::Green; })
        , m_moment(moment)
    {
    }

    void flash()
    {
        if (m_timer.isRunning())
            return;
        colour = LampColour::Red;
        m_timer.startOnce(m_moment);
    }

    Setting<LampColour> colour = LampColour::Green;

private:
    Timer m_timer;
    Milliseconds m_moment;
};

} // namespace orvandel
