#pragma once

#include "plot/Picture.h"

#include <optional>
#include <string>
#include <string_view>

namespace orvandel {

class Coordinates;
class History;
class PlotTime;
struct DisplayOptions;
struct Ranges;
struct Statistics;

/// Where the digital traces stand.
struct DigitalState {
    std::string lastDigital;
    std::optional<double> prevDigitalTime;
};

/// The analog and digital traces: the `plot` functions count, store and draw what comes in, and the `draw`
/// functions only draw.
class Traces {
public:
    Traces(const Ranges& ranges, const DisplayOptions& options, const PlotTime& time,
           const Coordinates& coordinates, Statistics& statistics, History& history);

    /// Says whether every number of the line stays finite once multiplied. One that does not is left out,
    /// as a field that is no number is, and the other fields are plotted all the same.
    bool plotAnalog(const Target& page, std::string_view line);
    void plotDigital(const Target& page, std::string_view line);
    /// Counts the value and draws it, but stores nothing.
    void plotChannel(const Target& target, std::size_t channel, double value, Colour colour);

    /// The value has been multiplied.
    void drawFirstField(const Target& page, Picture::Sample sample);
    /// The value has not.
    void drawChannel(const Target& target, std::size_t channel, Picture::Sample sample, Colour colour);
    void drawDigital(const Target& page, DigitalState& state, std::string_view bits, double time);

    /// The next first field is not joined to the last.
    void restartFirstField() { m_prevAnalog.reset(); }

    /// Of the lines that came in, not of a replay.
    DigitalState digital;

private:
    bool plotField(const Target& page, std::size_t index, std::string_view field);
    void drawSample(const Target& target, std::size_t trace, std::optional<Picture::Sample>& previous,
                    Picture::Sample sample, Colour colour);
    void drawBits(const Target& page, const DigitalState& state, std::string_view bits, double time);

    const Ranges& m_ranges;
    const DisplayOptions& m_options;
    const PlotTime& m_time;
    const Coordinates& m_coordinates;
    Statistics& m_statistics;
    History& m_history;
    std::optional<Picture::Sample> m_prevAnalog;
};

} // namespace orvandel
