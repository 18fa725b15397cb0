#include "macro/Format.h"

#include "core/Argument.h"
#include "platform/DateTime.h"
#include "platform/Number.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>

namespace orvandel {

namespace {

constexpr auto npos = std::string_view::npos;

using NamedMask = std::pair<std::string_view, std::string_view>;

constexpr NamedMask numberMasks[] = {{"Fixed", "0.00"},
                                     {"Standard", "#,##0.00"},
                                     {"Percent", "0.00%"},
                                     {"Scientific", "0.00E+00"},
                                     {"Currency", "$#,##0.00;($#,##0.00)"}};
constexpr NamedMask dateMasks[] = {{"Long Date", "dddd, mmmm d, yyyy"}, {"Medium Date", "dd-mmm-yy"},
                                   {"Short Date", "m/d/yyyy"},          {"Long Time", "h:nn:ss AM/PM"},
                                   {"Medium Time", "hh:nn AM/PM"},      {"Short Time", "hh:nn"}};
/// The word for a number that is not zero, and the word for zero.
constexpr std::pair<std::string_view, std::pair<std::string_view, std::string_view>> truthMasks[] = {
    {"Yes/No", {"Yes", "No"}}, {"True/False", {"True", "False"}}, {"On/Off", {"On", "Off"}}};

std::optional<std::string_view> maskNamed(std::span<const NamedMask> masks, std::string_view name)
{
    const auto named =
        std::ranges::find_if(masks, [&](const NamedMask& mask) { return equalsNoCase(mask.first, name); });
    return named == masks.end() ? std::nullopt : std::optional(named->second);
}

/// The masks that have a name of their own; nothing if `mask` is none of them.
std::optional<std::string> namedFormat(double value, std::string_view mask)
{
    if (equalsNoCase(mask, "General Number"))
        return numberText(value);
    if (equalsNoCase(mask, "General Date")) {
        // The date alone for a whole day, the time alone for less than one.
        const bool hasTime = value != std::floor(value);
        const bool hasDate = std::abs(value) >= 1;
        return formatDate(value, hasDate && hasTime ? "m/d/yyyy h:nn:ss AM/PM"
                                 : hasDate          ? "m/d/yyyy"
                                                    : "h:nn:ss AM/PM");
    }
    if (const auto date = maskNamed(dateMasks, mask))
        return formatDate(value, *date);
    for (const auto& [name, words] : truthMasks) {
        if (equalsNoCase(mask, name))
            return std::string(value != 0 ? words.first : words.second);
    }
    return {};
}

std::size_t findExponent(std::string_view mask)
{
    return std::min(findNoCase(mask, "E+0"), findNoCase(mask, "E-0"));
}

std::string scientificText(double value, std::string_view mask, std::size_t letter)
{
    const auto mantissaMask = mask.substr(0, letter);
    const auto isPlaceholder = [](char c) { return c == '0' || c == '#'; };
    const auto wholeDigits = double(std::ranges::count_if(before(mantissaMask, '.'), isPlaceholder));
    double exponent = value == 0 ? 0 : std::floor(std::log10(std::abs(value))) + 1 - wholeDigits;
    const auto mantissa = [&] { return formatNumber(divide(value, std::pow(10, exponent)), mantissaMask); };
    // Rounding can carry into one more digit.
    if (std::abs(leadingNumber(mantissa())) >= std::pow(10, wholeDigits))
        exponent += 1;
    const auto sign = exponent < 0 ? "-" : mask[letter + 1] == '+' ? "+" : "";
    return concat(mantissa(), mask[letter], sign, formatNumber(std::abs(exponent), mask.substr(letter + 2)));
}

std::string sectionText(double value, std::string_view mask)
{
    if (mask.find_first_of("0#") == npos) {
        const bool isDate = mask.find_first_of("dmyhnsDMYHNS") != npos;
        return isDate ? formatDate(value, mask) : formatNumber(value, mask);
    }
    if (contains(mask, '%'))
        value = checked(value * 100);
    const auto letter = findExponent(mask);
    return letter == npos ? formatNumber(value, mask) : scientificText(value, mask, letter);
}

} // namespace

std::string formatValue(double value, std::string_view mask)
{
    if (auto text = namedFormat(value, mask))
        return std::move(*text);
    const Fields sections = ParseDataC(maskNamed(numberMasks, mask).value_or(mask));
    if (value < 0 && !sections[1].empty())
        return sectionText(-value, sections[1]);
    return sectionText(value, value == 0 && !sections[2].empty() ? sections[2] : sections[0]);
}

} // namespace orvandel
