#pragma once

#include "platform/Lamp.h"
#include "platform/Timer.h"

namespace orvandel {

/// The colour of a lamp that is green at rest and red for a moment when data passes.
class ActivityLamp {
public:
    explicit ActivityLamp(Clock& clock)
        : m_timer(clock, [this] { colour = LampColour::Green; })
    {
    }

    void flash()
    {
        if (m_timer.isRunning())
            return;
        colour = LampColour::Red;
        m_timer.startOnce(200ms);
    }

    Setting<LampColour> colour = LampColour::Green;

private:
    Timer m_timer;
};

} // namespace orvandel
