#pragma once

#include "platform/Clock.h"

#include <optional>
#include <string>

namespace orvandel {

/// When a line was handled, kept as numbers so that its text is made only if someone asks.
struct Moment {
    /// By the clock, or by the replayed log's own stamps when `replayed`.
    DayCount time = 0;
    double plotSeconds = 0;
    bool replayed = false;

    /// "12/31/2003 14:05:09", or "12/31/03 14:05:09.37" when replayed.
    std::string text() const;
};

/// The time of the line in hand. It follows the clock, unless a log is being replayed with its own stamps.
class PlotTime {
public:
    explicit PlotTime(const Clock& clock);

    /// Reads the clock, once for each line.
    void beginLine();
    /// Makes this moment plot time 0, except in history mode.
    void restart();
    /// Switches to history mode, with plot time 0 at `start`.
    void beginHistory(DayCount start);

    /// The date and time at which a plot time lies.
    DayCount at(double seconds) const { return plotStartTime + seconds / secondsPerDay; }
    Moment moment() const
    {
        return {realTimeStamps ? at(plotSeconds) : startStamp, plotSeconds, realTimeStamps};
    }

    /// Whole hundredths, when it comes from the clock.
    double plotSeconds = 0;
    /// What the clock showed when the line was begun.
    DayCount startStamp = 0;
    /// A whole second, unless a log gave it.
    DayCount plotStartTime = 0;
    /// Differs from `plotStartTime` only in a reopened plot.
    std::optional<DayCount> dataStartTime;
    /// History mode.
    bool realTimeStamps = false;
    /// The line in hand carried its own stamp.
    bool stampedLine = false;

private:
    const Clock& m_clock;
    double m_startTimer = 0;
};

} // namespace orvandel
