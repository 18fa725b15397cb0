#include "platform/Number.h"
#include "platform/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace orvandel {

namespace {

bool isPlaceholder(char c)
{
    return c == '0' || c == '#';
}

/// The digits of `magnitude` times 10 to the `decimals`, rounded, without leading zeros. Rounding works on
/// the 15 decimal digits that the user sees, so 2.675 goes up although its binary value lies just below.
std::string scaledDigits(double magnitude, int decimals)
{
    char text[32] = {};
    std::to_chars(text, std::end(text) - 1, magnitude, std::chars_format::scientific, 14);
    const int kept = std::atoi(text + 17) + 1 + decimals;
    if (kept < 0)
        return {};

    std::string digits = concat('0', text[0], std::string_view(text + 2, 14));
    bool carry = kept < 15 && digits[kept + 1] >= '5';
    digits.resize(kept + 1, '0');
    for (auto digit = digits.rbegin(); carry; ++digit) {
        carry = *digit == '9';
        *digit = carry ? '0' : char(*digit + 1);
    }
    return std::string(from(digits, digits.find_first_not_of('0')));
}

/// Fills the mask from the right. Its first placeholder takes all the digits that are left.
std::string wholeText(std::string digits, std::string_view mask)
{
    const auto first = std::min(mask.find_first_of("0#"), mask.size());
    const auto places = mask.substr(first, mask.find_last_of("0#") + 1 - first);
    const bool grouped = contains(places, ',');
    const auto shown = std::size_t(std::ranges::count_if(from(places, places.find('0')), isPlaceholder));
    if (digits.size() < shown)
        digits.insert(0, shown - digits.size(), '0');

    std::string reversed;
    int written = 0;
    const auto writeDigit = [&] {
        if (grouped && written > 0 && written % 3 == 0)
            reversed += ',';
        reversed += digits.back();
        digits.pop_back();
        ++written;
    };
    for (auto c = places.rbegin(); c != places.rend(); ++c) {
        if (!isPlaceholder(*c) && *c != ',')
            reversed += *c;
        else if (*c != ',' && !digits.empty())
            writeDigit();
    }
    while (!digits.empty())
        writeDigit();
    std::ranges::reverse(reversed);
    return concat(mask.substr(0, first), reversed, mask.substr(first + places.size()));
}

std::string fractionText(std::string_view digits, std::string_view mask)
{
    const auto significant = digits.find_last_not_of('0') + 1;
    const auto lastAlwaysShown = mask.rfind('0') + 1;
    std::string text;
    for (std::size_t i = 0, digit = 0; i < mask.size(); ++i) {
        if (!isPlaceholder(mask[i]))
            text += mask[i];
        else if (digit < significant || i < lastAlwaysShown)
            text += digits[digit++];
    }
    return text;
}

} // namespace

std::string formatNumber(double value, std::string_view mask)
{
    if (mask.empty() || !std::isfinite(value))
        return numberText(value);
    if (mask.find_first_of("0#.") == mask.npos)
        return std::string(mask);

    const auto fractionMask = after(mask, '.');
    const auto decimals = std::size_t(std::ranges::count_if(fractionMask, isPlaceholder));
    std::string digits = scaledDigits(std::abs(value), int(decimals));
    std::string text = value < 0 && !digits.empty() ? "-" : "";
    if (digits.size() < decimals)
        digits.insert(0, decimals - digits.size(), '0');

    const auto point = digits.size() - decimals;
    text += wholeText(digits.substr(0, point), before(mask, '.'));
    if (contains(mask, '.'))
        text += '.' + fractionText(from(digits, point), fractionMask);
    return text;
}

} // namespace orvandel
