#include "macro/Format.h"

#include "core/Argument.h"
#include "platform/DateTime.h"
#include "platform/Number.h"

#include <algorithm>
#include <cmath>

namespace orvandel {

namespace {

constexpr auto npos = std::string_view::npos;

constexpr std::pair<std::string_view, std::string_view> namedMasks[] = {
    {"Fixed", "0.00"}, {"Standard", "#,##0.00"}, {"Percent", "0.00%"}, {"Scientific", "0.00E+00"}};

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
    for (const auto& [name, meaning] : namedMasks) {
        if (equalsNoCase(mask, name))
            return sectionText(value, meaning);
    }
    const Fields sections = ParseDataC(mask);
    if (value < 0 && !sections[1].empty())
        return sectionText(-value, sections[1]);
    return sectionText(value, value == 0 && !sections[2].empty() ? sections[2] : sections[0]);
}

} // namespace orvandel
