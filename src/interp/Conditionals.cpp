#include "interp/Conditionals.h"

#include "core/InputBuffer.h"
#include "core/KeywordTable.h"
#include "core/Ranges.h"
#include "macro/Substitution.h"
#include "platform/DateTime.h"
#include "platform/Error.h"
#include "platform/Number.h"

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

/// Compares as dates, as numbers or as texts, whichever the operands allow first.
bool holds(std::string_view left, std::string_view relation, std::string_view right)
{
    if (contains(left, ':'))
        return satisfies(toDateTime(left) <=> toDateTime(right), relation);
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

Conditionals::Conditionals(InputBuffer& rawdatain, Substitution& substitution, const Ranges& ranges)
    : m_buffer(rawdatain)
    , m_substitution(substitution)
    , m_ranges(ranges)
{
}

void Conditionals::addInstructions(InstructionTable& table)
{
    table.add("IFTH", [this](Argument a) { ifThen(a); });
    table.add("FORP", [this](Argument a) { forEach(a); });
}

/// left,relation,right,line
void Conditionals::ifThen(Argument argument)
{
    const auto text = m_substitution.substituted(argument.text(), true);
    const Fields fields = ParseData(text);
    const auto left = std::string(fields[0]);
    const auto right = std::string(fields[2]);
    if (holds(left, fields[1], right))
        m_buffer.QueueFront(consequence(fields));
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
