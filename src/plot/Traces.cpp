#include "plot/Traces.h"

#include "core/History.h"
#include "core/Options.h"
#include "core/Ranges.h"
#include "core/Statistics.h"
#include "platform/Number.h"
#include "platform/Text.h"
#include "plot/Coordinates.h"
#include "plot/Grid.h"

#include <algorithm>
#include <cmath>

namespace orvandel {

namespace {

constexpr std::size_t plottedFields = 9;
constexpr int digitalRowsOnLogAxis = 16;

// The numbers of a picture's traces. Later ones are painted over earlier ones.
constexpr std::size_t firstFieldTrace = 0;
constexpr std::size_t firstChannelTrace = 1;
constexpr std::size_t firstDigitalTrace = firstChannelTrace + Picture::channelCount;

/// Draws the part of the segment that lies within the time range, as its end `to` does.
void drawClipped(const Target& target, std::size_t trace, QPointF from, QPointF to, const TracePen& pen)
{
    const double x = std::clamp(from.x(), target.axes.TMIN(), target.axes.TMAX());
    if (x != from.x())
        from = {x, from.y() + (to.y() - from.y()) * ((x - from.x()) / (to.x() - from.x()))};
    target.picture.trace(trace, from, to, pen);
}

bool isHigh(std::string_view bits, std::size_t index)
{
    return index < bits.size() && isDigit(bits[index]) && bits[index] != '0';
}

} // namespace

Traces::Traces(const Ranges& ranges, const DisplayOptions& options, const PlotTime& time,
               const Coordinates& coordinates, Statistics& statistics, History& history)
    : m_ranges(ranges)
    , m_options(options)
    , m_time(time)
    , m_coordinates(coordinates)
    , m_statistics(statistics)
    , m_history(history)
{
}

bool Traces::plotAnalog(const Target& page, std::string_view line)
{
    bool fits = true;
    for (std::size_t index = 0; !line.empty(); ++index) {
        const std::size_t length = std::size_t(std::ranges::find(line, ',') - line.begin());
        fits = plotField(page, index, line.substr(0, length)) && fits;
        line.remove_prefix(std::min(length + 1, line.size()));
    }
    return fits;
}

bool Traces::plotField(const Target& page, std::size_t index, std::string_view field)
{
    const auto value = parseNumber(field);
    if (!value)
        return true;
    m_statistics.widenDataRange(*value);
    if (index >= plottedFields)
        return true;
    // A product too large is left out here, where a failure would end the line: its other fields, its object
    // code and its default routine.
    if (index == 0) {
        const double multiplied = *value * m_ranges.AMUL;
        if (!std::isfinite(multiplied))
            return false;
        m_statistics.widenDataRange(multiplied);
        m_statistics.addFirstField({multiplied, m_time.moment()});
        drawFirstField(page, {m_time.plotSeconds, multiplied});
        m_history.add(Record::firstField(multiplied, m_time));
    } else {
        if (!std::isfinite(*value * m_coordinates.multiplier(page)))
            return false;
        plotChannel(page, index, *value, paletteColours[index]);
        m_history.add(Record::channel(int(index), *value, field, m_time));
    }
    return true;
}

void Traces::plotChannel(const Target& target, std::size_t channel, double value, Colour colour)
{
    const double multiplied = checked(value * m_coordinates.multiplier(target));
    m_statistics.channels[channel].add({multiplied, m_time.moment()});
    if (!target.isObject)
        m_statistics.widenDataRange(multiplied);
    drawChannel(target, channel, {m_time.plotSeconds, value}, colour);
}

void Traces::plotDigital(const Target& page, std::string_view line)
{
    m_history.add(Record::line("D", std::string(line), m_time));
    drawDigital(page, digital, from(line, 1), m_time.plotSeconds);
}

void Traces::drawFirstField(const Target& page, Picture::Sample sample)
{
    drawSample(page, firstFieldTrace, m_prevAnalog, sample, m_options.colorAnalog);
}

void Traces::drawChannel(const Target& target, std::size_t channel, Picture::Sample sample, Colour colour)
{
    sample.value *= m_coordinates.multiplier(target);
    drawSample(target, firstChannelTrace + channel, target.picture.chanLastValue[channel], sample, colour);
}

void Traces::drawSample(const Target& target, std::size_t trace, std::optional<Picture::Sample>& previous,
                        Picture::Sample sample, Colour colour)
{
    const Axes& axes = target.axes;
    const Picture::Sample start = previous.value_or(sample);
    previous = sample;
    const bool isShown = target.isObject || m_options.mnuAnalog;
    if (!isShown || !axes.isValid() || sample.time <= axes.TMIN() || sample.time > axes.TMAX())
        return;
    const auto pointOf = [&](Picture::Sample s) {
        return QPointF(s.time, axes.mirrored(std::clamp(target.heightOf(s.value), axes.lo(), axes.hi())));
    };
    drawClipped(target, trace, pointOf(start), pointOf(sample),
                {colour, m_options.widthAnalog, target.picture.DrawMode});
}

void Traces::drawDigital(const Target& page, DigitalState& state, std::string_view bits, double time)
{
    if (!state.prevDigitalTime)
        state = {std::string(bits), time};
    if (m_options.mnuDigital && page.axes.isValid() && time >= page.axes.TMIN() && time <= page.axes.TMAX())
        drawBits(page, state, bits, time);
    state.lastDigital = bits;
    state.prevDigitalTime = time;
}

void Traces::drawBits(const Target& page, const DigitalState& state, std::string_view bits, double time)
{
    const Axes& axes = page.axes;
    const int rows =
        axes.isLogarithmic() ? digitalRowsOnLogAxis : std::clamp(*m_ranges.gridLinesY, 1, mostGridLines);
    const TracePen pen{m_options.colorDigital, m_options.widthDigital, page.picture.DrawMode, true};
    // Bits beyond the last row go on into the margin, and soon off the page.
    const std::size_t count = std::min(bits.size(), std::size_t(2 * rows));
    for (std::size_t bit = 0; bit < count; ++bit) {
        const auto level = [&](std::string_view of) {
            return axes.lo() + (double(bit) + (isHigh(of, bit) ? 0.5 : 1)) * axes.valueSpan() / rows;
        };
        QPointF start(*state.prevDigitalTime, level(state.lastDigital));
        if (m_options.mnuSquareDig) {
            drawClipped(page, firstDigitalTrace + bit, start, {time, start.y()}, pen);
            start.setX(time);
        }
        drawClipped(page, firstDigitalTrace + bit, start, {time, level(bits)}, pen);
    }
}

} // namespace orvandel
