#include "core/PlotTime.h"

#include <cmath>

namespace orvandel {

std::string Moment::text() const
{
    return replayed ? formatDate(time, dateTimeMask) + hundredthsText(plotSeconds)
                    : formatDate(time, shortDateTimeMask);
}

PlotTime::PlotTime(const Clock& clock)
    : m_clock(clock)
{
    restart();
}

void PlotTime::beginLine()
{
    stampedLine = false;
    startStamp = m_clock.now();
    // The nudge keeps an exact number of hundredths from falling just short of itself.
    if (!realTimeStamps)
        plotSeconds = std::floor((m_clock.elapsed() - m_startTimer) * 100 + 1e-6) / 100;
}

void PlotTime::restart()
{
    if (realTimeStamps)
        return;
    m_startTimer = m_clock.elapsed();
    plotSeconds = 0;
    startStamp = m_clock.now();
    dataStartTime = plotStartTime = wholeSecond(startStamp);
}

void PlotTime::beginHistory(DayCount start)
{
    realTimeStamps = true;
    plotSeconds = 0;
    dataStartTime = plotStartTime = start;
}

} // namespace orvandel
