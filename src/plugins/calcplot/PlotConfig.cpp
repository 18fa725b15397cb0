#include "plugins/calcplot/PlotConfig.h"

#include "platform/Number.h"
#include "platform/Text.h"

#include <algorithm>

namespace orvandel {

namespace {

using P = TypePlotConfig;
using enum PlotStyle::Shape;

/// The fields of a plot string after the first.
constexpr std::string P::*textFields[] = {&P::pType, &P::Style, &P::X1,   &P::Y1,   &P::X2,   &P::Y2,
                                          &P::Color, &P::Width, &P::Mode, &P::Name, &P::pName};

constexpr PlotStyle styles[] = {
    {"NORMAL", "ACHN", Trace, {"Value", "Channel (0-9)", "", "", "Width"}},
    {"LINE", "LINE", Box, {"X1", "Y1", "X2", "Y2", "Width"}},
    {"CIRCLE", "CIRC", Circle, {"X1", "Y1", "RADIUS", "", "Width"}},
    {"FILLED CIRCLE", "FCIR", Circle, {"X1", "Y1", "RADIUS", "", "Width"}},
    {"RECTANGLE", "RECT", Box, {"X1", "Y1", "X2", "Y2", "Width"}},
    {"FILLED RECT", "FREC", Box, {"X1", "Y1", "X2", "Y2", "Width"}},
    {"ARC", "DARC", Arc, {"X1", "Y1", "Radius", "Start Angle", "End Angle"}},
    {"PIE", "DPIE", Arc, {"X1", "Y1", "Radius", "Start Angle", "End Angle"}},
    {"FILLED PIE", "FPIE", FilledPie, {"X1", "Y1", "Radius", "Start Angle", "End Angle"}},
    {"TEXT", "TEXT", Text, {"X1", "Y1", "Size", "", "Text"}},
    {"IMAGE", "IMGP", Image, {"X1", "Y1", "X2", "Y2", "File"}},
};

} // namespace

std::span<const PlotStyle> plotStyles()
{
    return styles;
}

const PlotStyle* findPlotStyle(std::string_view name)
{
    const auto style = std::ranges::find(styles, name, &PlotStyle::name);
    return style == std::end(styles) ? nullptr : style;
}

TypePlotConfig TypePlotConfig::initial(std::size_t number)
{
    const auto channel = std::to_string(number % 10);
    return {.X1 = "AINVAL" + channel, .Y1 = channel, .Name = "pName" + std::to_string(number)};
}

void TypePlotConfig::read(std::string_view definition)
{
    const auto configFields = split(definition, "|");
    const auto enabled = trim(configFields[0]);
    if (equalsNoCase(enabled, "True") || equalsNoCase(enabled, "False"))
        Enabled = equalsNoCase(enabled, "True");
    else if (const auto number = parseNumber(enabled))
        Enabled = *number != 0;

    for (std::size_t i = 0; i < std::min(std::size(textFields), configFields.size() - 1); ++i) {
        if (const auto text = trim(configFields[i + 1]); !text.empty())
            this->*textFields[i] = text;
    }
}

std::string TypePlotConfig::definition(std::string_view gap) const
{
    std::string text = Enabled ? "True" : "False";
    for (const auto field : textFields)
        text += " | " + this->*field;
    return concat(text, gap, "(CR)'!RAW!");
}

std::string TypePlotConfig::lines(std::string_view target,
                                  const std::function<std::string(std::string_view)>& valueOf) const
{
    const PlotStyle* style = findPlotStyle(Style);
    if (!style)
        return {};

    const auto line = [&](std::string_view keyword, std::string_view arguments) {
        return concat(pType, target, keyword, ' ', arguments);
    };
    const auto values = [&](const auto&... operands) { return join(std::array{valueOf(operands)...}, ","); };
    const auto mode = line("DMOD", Mode) + '\r';
    const auto pen = [&](std::string_view width) { return mode + line("DWTH", width) + '\r'; };
    const auto keyword = style->keyword;

    switch (style->shape) {
    case Trace:
        // The width of traces is one setting for the whole program, so that line has no target.
        return concat(mode, pType, "AWTH ", valueOf(Width), '\r',
                      line(keyword, concat(trim(Y1), ',', values(X1, Color))));
    case Box:
        return pen(valueOf(Width)) + line(keyword, values(X1, Y1, X2, Y2, Color));
    case Circle:
        return pen(numberText(leadingNumber(valueOf(Width)))) + line(keyword, values(X1, Y1, X2, Color));
    case Arc:
        return pen("2") + line(keyword, values(X1, Y1, X2, Y2, Width, Color));
    case FilledPie:
        return mode + line(keyword, values(X1, Y1, X2, Y2, Width, Color));
    case Text:
        return mode + line(keyword, values(X1, Y1, X2, Color, Width));
    case Image:
        return line(keyword, concat(values(X1, Y1, X2, Y2), ",(", Width, ")\r"));
    }
    return {};
}

} // namespace orvandel
