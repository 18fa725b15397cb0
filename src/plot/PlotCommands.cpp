#include "plot/PlotCommands.h"

#include "core/History.h"
#include "core/Statistics.h"
#include "platform/Number.h"
#include "platform/Prompts.h"
#include "platform/Text.h"
#include "plot/Grid.h"
#include "plot/Pages.h"
#include "plot/Plot.h"
#include "plot/Spans.h"

namespace orvandel {

namespace {

constexpr double narrowestAutoScale = 0.001;

std::optional<std::pair<double, double>> endsOf(std::string_view span)
{
    const auto min = findLeadingNumber(before(span, ','));
    const auto max = findLeadingNumber(after(span, ','));
    return min && max ? std::optional(std::pair(*min, *max)) : std::nullopt;
}

} // namespace

PlotCommands::PlotCommands(Plot& plot, Ranges& ranges, PlotOptions& options, const Statistics& statistics,
                           ConstantDrawings& constantDrawings, Prompts& prompts)
    : m_plot(plot)
    , m_ranges(ranges)
    , m_options(options)
    , m_statistics(statistics)
    , m_constantDrawings(constantDrawings)
    , m_prompts(prompts)
{
}

void PlotCommands::mnuAutoScale_Click()
{
    const auto min = m_statistics.dataMin;
    const auto max = m_statistics.dataMax;
    if (min && max && *max - *min > narrowestAutoScale) {
        const auto suits = [this](double end) { return !m_ranges.mnuLogY || end > 0; };
        if (suits(*min))
            m_ranges.AMIN = *min;
        if (suits(*max))
            m_ranges.AMAX = *max;
    }
    m_plot.redraw();
}

void PlotCommands::scaleValues(double factor)
{
    const Axes axes(m_ranges);
    setValues(axes.AMIN(), axes.valueAt(axes.lo() + axes.valueSpan() * factor));
}

void PlotCommands::shiftValues(int direction)
{
    const Axes axes(m_ranges);
    const double step = direction * axes.valueSpan() * m_options.shiftPct / 100;
    setValues(axes.valueAt(axes.lo() + step), axes.valueAt(axes.hi() + step));
}

void PlotCommands::setValues(double AMIN, double AMAX)
{
    if (!std::isfinite(AMIN) || !std::isfinite(AMAX))
        return;
    m_ranges.AMIN = AMIN;
    m_ranges.AMAX = AMAX;
    m_plot.redraw();
}

void PlotCommands::scaleTime(double factor)
{
    setTimes(m_ranges.TMIN, m_ranges.TMIN + (m_ranges.TMAX - m_ranges.TMIN) * factor);
}

void PlotCommands::shiftTime(int direction)
{
    const double step = direction * (m_ranges.TMAX - m_ranges.TMIN) * m_options.shiftPct / 100;
    setTimes(m_ranges.TMIN + step, m_ranges.TMAX + step);
}

void PlotCommands::setTimes(double TMIN, double TMAX)
{
    if (!std::isfinite(TMIN) || !std::isfinite(TMAX))
        return;
    m_ranges.TMIN = TMIN;
    m_ranges.TMAX = TMAX;
    m_plot.spans().showRanges();
    m_plot.redraw();
}

void PlotCommands::zoom(QPointF corner, QPointF opposite)
{
    if (const auto axes = Axes(m_ranges).zoomedTo(corner, opposite)) {
        m_ranges.TMIN = axes->TMIN();
        m_ranges.TMAX = axes->TMAX();
        setValues(axes->AMIN(), axes->AMAX());
    }
}

void PlotCommands::cboASpans_click(std::string_view span)
{
    if (const auto ends = endsOf(span)) {
        m_plot.spans().cboASpans.select(std::string(span));
        setValues(ends->first, ends->second);
    }
    m_plot.spans().showRanges();
}

void PlotCommands::cbotSpans_click(std::string_view span)
{
    if (const auto ends = endsOf(span)) {
        m_plot.spans().cboTSpans.select(std::string(span));
        setTimes(ends->first * m_ranges.timeDivisor, ends->second * m_ranges.timeDivisor);
    }
    m_plot.spans().showRanges();
}

void PlotCommands::setLogY(bool on)
{
    m_plot.spans().checkLogY(on);
    m_plot.redraw();
}

void PlotCommands::mnuLogY_Click()
{
    setLogY(!m_ranges.mnuLogY);
}

void PlotCommands::mnuRealTime_Click()
{
    m_ranges.mnuRealTime = !m_ranges.mnuRealTime;
    m_plot.redraw();
}

void PlotCommands::setTimeUnit(double seconds, std::string label)
{
    m_ranges.timeDivisor = seconds;
    m_ranges.xLabel = std::move(label);
    m_plot.redraw();
}

void PlotCommands::setPlotMode(int mode)
{
    m_ranges.plotMode = mode;
    m_plot.redraw();
}

void PlotCommands::mnuClrDraw_Click()
{
    m_constantDrawings.clear();
    m_plot.redraw();
}

void PlotCommands::mnuCLear0_Click()
{
    m_plot.pages().clear(0);
}

void PlotCommands::mnuClear1_Click()
{
    m_plot.pages().clear(1);
    m_plot.redraw();
}

void PlotCommands::mnuAmin_Click()
{
    askAnalogEnd("Please enter the Analog Minimum value", m_ranges.AMIN);
}

void PlotCommands::mnuAmax_Click()
{
    askAnalogEnd("Please enter the Analog Maximum value", m_ranges.AMAX);
}

void PlotCommands::mnuTmin_Click()
{
    askTimeEnd("Please enter the Time Minimum value", m_ranges.TMIN);
}

void PlotCommands::mnuTmax_Click()
{
    askTimeEnd("Please enter the Time Maximum value", m_ranges.TMAX);
}

void PlotCommands::mnuGridX_Click()
{
    askGridLines(m_ranges.gridLinesX);
}

void PlotCommands::mnuGridY_Click()
{
    askGridLines(m_ranges.gridLinesY);
}

void PlotCommands::mnuShiftvar_Click()
{
    askPercentage("Enter the % to shift the plot", m_options.shiftPct);
}

void PlotCommands::mnuShiftAamount_Click()
{
    askPercentage("Enter the % to shift the plot", m_options.maxShiftPct);
}

void PlotCommands::mnuFlushAmount_Click()
{
    // Any answer but Cancel counts, one without a number as 0: a flush at the maximum still drops a point.
    const auto answer =
        m_prompts.input({"Enter the % to shift the plot at Max", numberText(m_options.flushPct)});
    if (answer)
        m_options.flushPct = leadingNumber(*answer);
}

void PlotCommands::mnuYlabel_Click()
{
    askText("Enter a label for Y axis:", m_ranges.Aunits);
}

void PlotCommands::mnuCustomTime_Click()
{
    askText("Enter a label for X axis:", m_ranges.xLabel);
}

void PlotCommands::mnuValueMask_Click()
{
    askText("Enter a mask for analog values", m_ranges.analogMask);
}

void PlotCommands::setGridLines(Setting<int>& lines, double count)
{
    if (count >= 1)
        lines = clampToInt(count, 1, mostGridLines);
}

std::optional<double> PlotCommands::askNumber(std::string prompt, double current)
{
    const auto answer = m_prompts.input({std::move(prompt), numberText(current)});
    return answer ? parseNumber(*answer) : std::nullopt;
}

bool PlotCommands::checkSpan(std::string_view axis, double min, double max)
{
    if (min != max)
        return true;
    m_prompts.show({concat(axis, " Min and ", axis, " Max are both ", numberText(min),
                           ", which leaves the axis no span."),
                    {},
                    {},
                    MessageBox::Icon::Warning});
    return false;
}

void PlotCommands::askAnalogEnd(std::string prompt, Setting<double>& end)
{
    const auto answer = askNumber(std::move(prompt), end);
    if (!answer)
        return;
    const bool isMin = &end == &m_ranges.AMIN;
    if (checkSpan("Analog", isMin ? *answer : *m_ranges.AMIN, isMin ? *m_ranges.AMAX : *answer)) {
        end = *answer;
        m_plot.redraw();
    }
}

void PlotCommands::askTimeEnd(std::string prompt, Setting<double>& end)
{
    // In the unit that the axis and the configuration's boxes show, as the time instructions take it.
    const double secondsPerUnit = m_ranges.timeDivisor;
    if (const auto answer = askNumber(std::move(prompt), divide(end, secondsPerUnit))) {
        end = checked(*answer * secondsPerUnit);
        m_plot.redraw();
    }
}

void PlotCommands::askGridLines(Setting<int>& lines)
{
    if (const auto answer = askNumber("Enter the number of grid lines", lines)) {
        setGridLines(lines, *answer);
        m_plot.redraw();
    }
}

void PlotCommands::askPercentage(std::string prompt, Setting<double>& percentage)
{
    // The leading number, so that "30%" will do.
    const auto answer = m_prompts.input({std::move(prompt), numberText(percentage)});
    percentage = findLeadingNumber(answer.value_or("")).value_or(*percentage);
}

void PlotCommands::askText(std::string prompt, Setting<std::string>& text)
{
    if (const auto answer = m_prompts.input({std::move(prompt), text})) {
        text = *answer;
        m_plot.redraw();
    }
}

} // namespace orvandel
