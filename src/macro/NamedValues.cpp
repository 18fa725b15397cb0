#include "macro/NamedValues.h"

#include "core/Reports.h"
#include "core/Statistics.h"
#include "core/Variables.h"
#include "macro/Expansion.h"
#include "macro/MacroNeeds.h"
#include "platform/Number.h"

namespace orvandel {

namespace {

constexpr auto noValue = "?";

std::string valueText(const std::optional<Reading>& reading)
{
    return reading ? std::string(trim(reading->value().text())) : noValue;
}

std::string timeText(const std::optional<Reading>& reading)
{
    return reading ? reading->moment.text() : noValue;
}

using Channel = const ChannelStatistics&;

constexpr std::pair<std::string_view, std::string (*)(Channel)> statisticsFamilies[] = {
    {"AINVAL", [](Channel c) { return valueText(c.ainVal); }},
    {"AINMAX", [](Channel c) { return valueText(c.ainMax); }},
    {"AINMIN", [](Channel c) { return valueText(c.ainMin); }},
    {"AINTIMEMAX", [](Channel c) { return timeText(c.ainMax); }},
    {"AINTIMEMIN", [](Channel c) { return timeText(c.ainMin); }},
    {"AINAVE", [](Channel c) { return c.ainAve() ? numberText(checked(*c.ainAve())) : noValue; }},
    {"AINCOUNT", [](Channel c) { return numberText(c.ainCount); }},
    {"AINACCUM", [](Channel c) { return numberText(checked(c.ainAccum)); }},
};

/// Bit 0 is the last one of the line.
std::string digitalBit(std::string_view bits, std::string_view index)
{
    const auto n = toInt32(leadingNumber(index));
    if (n < 0)
        throw Error::outOfRange();
    return std::size_t(n) < bits.size() ? std::string(1, bits.rbegin()[n]) : "0";
}

/// "1'" is NOT 1; "*", "+" and "^" between two bits are AND, OR and XOR.
std::optional<int> logicValue(std::string_view name)
{
    const auto isBit = [&](std::size_t at) { return name[at] == '0' || name[at] == '1'; };
    if (name.size() == 2 && isBit(0) && name[1] == '\'')
        return name[0] == '0';
    if (name.size() != 3 || !isBit(0) || !isBit(2))
        return {};
    const bool a = name[0] == '1';
    const bool b = name[2] == '1';
    switch (name[1]) {
    case '*':
        return a && b;
    case '+':
        return a || b;
    case '^':
        return a != b;
    default:
        return {};
    }
}

} // namespace

NamedValues::NamedValues(const MacroNeeds& needs)
    : m_table(needs.values)
    , m_variables(needs.variables)
    , m_statistics(needs.statistics)
    , m_dataBoxes(needs.dataBoxes)
    , m_latest(needs.latest)
    , m_reports(needs.reports)
    , m_userSettings(needs.store.section("User"))
{
}

Value NamedValues::macValues(std::string_view Tstr) const
{
    return failingAs([&] { return concat("Error returning macro value ", Tstr); },
                     [&] {
                         std::string name(Tstr);
                         expand(name, "&", m_variables.macPointer);
                         return find(name);
                     });
}

Value NamedValues::find(const std::string& name) const
{
    if (const auto* fixed = m_table.find(name))
        return (*fixed)();
    if (name.starts_with("BIT"))
        return digitalBit(m_latest.digitalText, from(name, 3));
    if (const auto bit = logicValue(trim(name)))
        return *bit;

    auto value = familyValue(name).value_or(name);
    if (containsNoCase(name, "GREG;")) {
        const Fields fields = ParseDataC(name);
        value = m_userSettings.get(trim(fields[1]), fields[2]);
    }
    for (const auto& lookup : m_table.lookups()) {
        if (const auto answer = lookup(name))
            value = answer->text();
    }
    std::erase_if(value, [](char c) { return c == '\r' || c == '\n'; });
    return value;
}

std::optional<std::string> NamedValues::familyValue(std::string_view name) const
{
    for (const auto& [prefix, read] : statisticsFamilies) {
        if (name.starts_with(prefix)) {
            const auto& channels = m_statistics.channels;
            return read(channels[toIndex(leadingNumber(name.substr(prefix.size())), channels.size())]);
        }
    }
    if (name.starts_with("PARSE") && name.size() < 8)
        return parseField(name.substr(5));
    if (contains(name, "DATAVAL")) {
        const char last = trim(name).back();
        return *m_dataBoxes.getDValues[isDigit(last) ? std::size_t(last - '0') : 0];
    }
    return {};
}

std::string NamedValues::parseField(std::string_view index) const
{
    const auto& fields = m_latest.lastDataFields;
    try {
        std::string field = fields[toIndex(leadingNumber(index), fields.size())];
        m_parseFailure.clear();
        return field;
    } catch (const Error& error) {
        // A routine may ask on every data line for a field that the lines lack: the error log hears of it
        // once, and not for days on end.
        if (std::exchange(m_parseFailure, error.what()) != error.what())
            m_reports.ErrTrap("frmmain.MacValues", error.what());
        return noValue;
    }
}

} // namespace orvandel
