// What the plot does when it reaches its end.

#include "core/History.h"
#include "core/Options.h"
#include "core/Ranges.h"
#include "plot/Plot.h"
#include "plot/Replay.h"
#include "plot/Spans.h"

#include <algorithm>
#include <cmath>

namespace orvandel {

namespace {

double shareOf(double whole, double percent)
{
    return whole * std::clamp(percent, 1.0, 100.0) / 100;
}

} // namespace

void Plot::CheckMax(double plotSeconds)
{
    PlotOptions& options = m_needs.plotOptions;
    if (!options.mnuPlotData || !formReady || m_checkingMax)
        return;
    m_checkingMax = true;
    const QScopeGuard leave([this] { m_checkingMax = false; });
    checkingMax.notify(plotSeconds);

    const bool late = plotSeconds >= m_needs.ranges.TMAX;
    const bool full = m_needs.history.isFull();
    if (options.mnuResetStop && (options.mnuMaxTimeReset ? late : full)) {
        options.mnuPlotData = false;
        return;
    }
    if (late && options.mnuShiftLeftMax)
        shiftPast(plotSeconds);
    else if (late && options.mnuMaxTimeReset)
        return resetAtMax(plotSeconds);
    if (full)
        makeRoom(plotSeconds);
}

void Plot::shiftPast(double plotSeconds)
{
    const Ranges& ranges = m_needs.ranges;
    const double step = shareOf(ranges.TMAX - ranges.TMIN, m_needs.plotOptions.maxShiftPct);
    if (step > 0)
        scrollBy((std::floor((plotSeconds - ranges.TMAX) / step) + 1) * step);
}

void Plot::scrollBy(double seconds)
{
    const double TMIN = m_needs.ranges.TMIN + seconds;
    const double TMAX = m_needs.ranges.TMAX + seconds;
    if (!std::isfinite(TMIN) || !std::isfinite(TMAX))
        return;
    m_spans->scrollTime(TMIN, TMAX);
    redraw();
}

void Plot::makeRoom(double plotSeconds)
{
    const PlotOptions& options = m_needs.plotOptions;
    if (options.mnuCircBuffer || options.mnuShiftLeftMax) {
        const double percent = options.mnuCircBuffer ? options.flushPct : options.maxShiftPct;
        const double count = shareOf(double(m_needs.history.DatPointer()), percent);
        m_needs.history.dropOldest(std::max<std::size_t>(1, std::size_t(count)));
        m_replay->rewind();
    } else if (!options.mnuMaxTimeReset) {
        resetAtMax(plotSeconds);
    }
}

void Plot::resetAtMax(double plotSeconds)
{
    ResetPlot();
    // A replayed log keeps its own time, so the axis has to follow it.
    if (m_needs.time.realTimeStamps)
        scrollBy(plotSeconds - m_needs.ranges.TMIN);
}

} // namespace orvandel
