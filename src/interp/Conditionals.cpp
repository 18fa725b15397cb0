#include "interp/Conditionals.h"

#include "core/InputBuffer.h"
#include "core/KeywordTable.h"
#include "core/Ranges.h"
#include "macro/Substitution.h"
#include "platform/Error.h"
#include "platform/Number.h"
#include "plot/Axes.h"
#include "plot/Coordinates.h"
#include "plot/Plot.h"
#include "plot/PointerReadout.h"

#include <compare>

namespace orvandel {

namespace {

bool satisfies(std::partial_ordering order, std::string_view relation)
{
    constexpr std::pair<std::string_view, bool (*)(std::partial_ordering)> relations[] = {
        {"=", [](std::partial_ordering o) { return o == 0; }},
        {"==", [](std::partial_ordering o) { return o == 0; }},
        {"!", [](std::partial_ordering o) { return o != 0; }},
        {"<>", [](std::partial_ordering o) { return o != 0; }},
        {"<", [](std::partial_ordering o) { return o < 0; }},
        {"<=", [](std::partial_ordering o) { return o <= 0; }},
        {">", [](std::partial_ordering o) { return o > 0; }},
        {">=", [](std::partial_ordering o) { return o >= 0; }},
    };
    return std::ranges::any_of(relations, [&](auto& r) { return r.first == relation && r.second(order); });
}

/// Compares as numbers if both operands are, and as texts otherwise.
bool holds(std::string_view left, std::string_view relation, std::string_view right)
{
    if (isNumeric(left) && isNumeric(right))
        return satisfies(leadingNumber(left) <=> leadingNumber(right), relation);
    if (relation == "~")
        return equalsNoCase(trim(left), trim(right));
    if (relation == "@")
        return contains(trim(left), trim(right));
    return satisfies(trim(left) <=> trim(right), relation);
}

/// What follows the third comma. The count starts over when the commas run out.
std::string_view consequence(const Fields& fields)
{
    return fields.rest(3 % fields.size());
}

} // namespace

Conditionals::Conditionals(InputBuffer& rawdatain, Substitution& substitution, Plot& plot,
                           const Ranges& ranges)
    : m_buffer(rawdatain)
    , m_substitution(substitution)
    , m_plot(plot)
    , m_ranges(ranges)
{
}

void Conditionals::addInstructions(InstructionTable& table)
{
    table.add("IFTH", [this](Argument a) { ifThen(a); });
    table.add("IFXY", [this](Argument a) { ifMouseIn(a); });
    table.add("FORP", [this](Argument a) { forEach(a); });
}

/// left,relation,right,line
void Conditionals::ifThen(Argument argument)
{
    const auto text = m_substitution.substituted(argument.text(), true);
    const Fields fields = ParseData(text);
    const auto left = operand(fields[0]);
    const auto right = operand(fields[2]);
    if (holds(left, fields[1], right))
        m_buffer.QueueFront(consequence(fields));
}

/// Dates and times are compared as the plot times that they stand for.
std::string Conditionals::operand(std::string_view field)
{
    const auto seconds = m_plot.coordinates().TConvert(field);
    return seconds ? numberText(*seconds) + ',' : std::string(field);
}

/// left;bottom;right;top,line
void Conditionals::ifMouseIn(Argument argument)
{
    const Fields fields = argument.fields();
    const auto failure = [&] { return concat("Error in IF-XY instruction ", argument.text()); };
    if (failingAs(failure, [&] { return isMouseIn(fields[0]); }))
        m_buffer.QueueFront(fields[1]);
}

bool Conditionals::isMouseIn(std::string_view region)
{
    const Fields edges = ParseDataC(region);
    const double left = m_plot.AconvertX(edges[0]);
    const double bottom = m_plot.AconvertY(edges[1]) * m_ranges.AMUL;
    const double right = m_plot.AconvertX(edges[2]);
    const double top = m_plot.AconvertY(edges[3]) * m_ranges.AMUL;
    const double x = m_plot.pointer().mouseX;
    const double y = Axes(m_ranges).mirrored(m_plot.pointer().mouseY);
    return left <= x && x <= right && bottom <= y && y < top;
}

/// first,last,line
void Conditionals::forEach(Argument argument)
{
    constexpr double mostCopies = 100'000;
    constexpr std::size_t mostCharacters = 16 << 20;

    const Fields fields = argument.fields();
    const double first = toNumber(m_substitution.substituted(fields[0]));
    const double last = toNumber(m_substitution.substituted(fields[1]));
    const double step = first > last ? -1 : 1;
    // The nudge keeps the last value of a loop such as 0.1 to 4.1.
    const double copies = std::floor(std::abs(last - first) + 1e-9) + 1;

    std::string block;
    for (double copy = 0; copy < copies; ++copy) {
        if (copies > mostCopies || block.size() > mostCharacters)
            throw Error(concat("Too many lines in FORP", argument.text()));
        block += replaceAll(fields[2], "&", numberText(first + copy * step)) += '\r';
    }
    m_buffer.QueueFront(block);
    m_buffer.makeRoom();
}

} // namespace orvandel
