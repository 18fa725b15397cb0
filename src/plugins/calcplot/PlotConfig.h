#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace orvandel {

/// One drawing. The control draws nothing itself: it hands the program the instruction lines for it.
struct TypePlotConfig {
    /// Plot `number` as it is at the start.
    static TypePlotConfig initial(std::size_t number);

    bool hasOwnName() const { return !Name.starts_with("pName"); }

    /// Takes the fields of a plot string, of which the blank ones change nothing.
    void read(std::string_view definition);
    /// The plot string, with `gap` between its last field and the marker that ends it.
    std::string definition(std::string_view gap = "|") const;

    /// The instruction lines, separated by CR; nothing for an unknown style. `target` stands between the
    /// prefix and the keyword, and `valueOf` gives the text for an operand.
    std::string lines(std::string_view target,
                      const std::function<std::string(std::string_view)>& valueOf) const;

    bool Enabled = false;
    /// The prefix of each line: "!", "^", "~" or "@".
    std::string pType = "!";
    std::string Style = "NORMAL";
    std::string X1;
    std::string Y1;
    std::string X2;
    std::string Y2;
    std::string Color = "&h000000&";
    /// Also the end angle, the text or the picture file.
    std::string Width = "2";
    std::string Mode = "13";
    std::string Name;
    /// "Main", or the name of a plot-area object.
    std::string pName = "Main";
};

/// A style of plot: its instruction, and what the editor calls the fields that it uses.
struct PlotStyle {
    enum class Shape { Trace, Box, Circle, Arc, FilledPie, Text, Image };

    std::string_view name;
    std::string_view keyword;
    Shape shape;
    /// For X1, Y1, X2, Y2 and Width; empty where the style has no use for the field.
    std::array<std::string_view, 5> captions;
};

std::span<const PlotStyle> plotStyles();
const PlotStyle* findPlotStyle(std::string_view name);

} // namespace orvandel
