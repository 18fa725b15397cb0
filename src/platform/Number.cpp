#include "platform/Number.h"

#include "platform/Error.h"
#include "platform/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace orvandel {

namespace {

/// Reads the commonest form, up to 15 digits with an optional "-" and point, without copying it.
std::optional<double> plainDecimal(std::string_view text)
{
    static constexpr double powersOfTen[] = {1,   1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                             1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const bool negative = text.starts_with('-');
    text.remove_prefix(negative);
    if (text.size() > 15)
        return {};

    std::int64_t digits = 0;
    std::size_t point = text.size();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (isDigit(text[i]))
            digits = digits * 10 + (text[i] - '0');
        else if (text[i] == '.' && point == text.size() && text.size() > 1)
            point = i;
        else
            return {};
    }
    if (text.empty())
        return {};
    const double value = double(negative ? -digits : digits);
    return point == text.size() ? value : value / powersOfTen[text.size() - point - 1];
}

/// Walks over a text, stepping over the characters that a way of reading ignores.
class Scanner {
public:
    Scanner(std::string_view text, std::string_view ignored)
        : m_rest(text)
        , m_ignored(ignored)
    {
    }

    char peek()
    {
        m_rest = from(m_rest, m_rest.find_first_not_of(m_ignored));
        return m_rest.empty() ? '\0' : upper(m_rest.front());
    }

    bool accept(char c)
    {
        const bool found = peek() == c;
        m_rest.remove_prefix(found);
        return found;
    }

    /// Appends the digits that come next and says whether there were any.
    bool copyDigits(std::string& to)
    {
        const auto size = to.size();
        for (char c; isDigit(c = peek()); accept(c))
            to += c;
        return to.size() > size;
    }

    void copySign(std::string& to)
    {
        if (accept('-'))
            to += '-';
        else
            accept('+');
    }

    bool atEnd() const { return m_rest.empty(); }

private:
    std::string_view m_rest;
    std::string_view m_ignored;
};

/// What follows "&": 16 bits wide unless it needs 32 or ends in another "&". Too wide is infinite.
std::optional<double> scanRadixNumber(Scanner& in)
{
    const std::string_view digits = in.accept('H') ? "0123456789ABCDEF" : in.accept('O') ? "01234567" : "";
    std::optional<double> value;
    for (std::size_t digit; (digit = digits.find(in.peek())) != digits.npos; in.accept(digits[digit]))
        value = value.value_or(0) * double(digits.size()) + double(digit);
    if (!value)
        return {};
    if (*value > 0xFFFFFFFF)
        return HUGE_VAL;
    const auto bits = std::uint32_t(*value);
    return in.accept('&') || bits > 0xFFFF ? std::int32_t(bits) : std::int16_t(bits);
}

/// The number that comes next; infinite, with its sign, when it is too large.
std::optional<double> scanNumber(Scanner& in, bool groupCommas)
{
    if (in.accept('&'))
        return scanRadixNumber(in);

    std::string number;
    in.copySign(number);
    bool hasDigits = in.copyDigits(number);
    while (groupCommas && hasDigits && in.accept(','))
        in.copyDigits(number);
    if (in.accept('.'))
        hasDigits |= in.copyDigits(number += '.');
    if (!hasDigits)
        return {};

    std::string exponent;
    if (Scanner ahead = in; ahead.accept('E') || ahead.accept('D')) {
        ahead.copySign(exponent);
        if (ahead.copyDigits(exponent)) {
            number += 'e' + exponent;
            in = ahead;
        }
    }

    double value = 0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec == std::errc::result_out_of_range)
        return exponent.starts_with('-') ? 0 : number.starts_with('-') ? -HUGE_VAL : HUGE_VAL;
    return value;
}

template <class Integer>
Integer toInteger(double value)
{
    const double whole = std::nearbyint(value);
    if (!(whole >= std::numeric_limits<Integer>::min() && whole <= std::numeric_limits<Integer>::max()))
        throw Error::overflow();
    return Integer(whole);
}

std::string generalText(double value, int digits)
{
    if (std::abs(value) < 1e7 && value == double(int(value)))
        return std::to_string(int(value));
    char text[32];
    char* end = std::to_chars(text, std::end(text), value, std::chars_format::general, digits).ptr;
    std::replace(text, end, 'e', 'E');
    return {text, end};
}

std::string withSignPosition(std::string text)
{
    if (!text.starts_with('-'))
        text.insert(0, 1, ' ');
    if (text.compare(1, 2, "0.") == 0)
        text.erase(1, 1);
    return text;
}

} // namespace

std::optional<double> findLeadingNumber(std::string_view text)
{
    if (const auto value = plainDecimal(trim(text)))
        return value;
    Scanner in(text, " \t\n");
    const auto value = scanNumber(in, false);
    return value ? std::optional(checked(*value)) : value;
}

double leadingNumber(std::string_view text)
{
    return findLeadingNumber(text).value_or(0);
}

double typedNumber(std::string_view text)
{
    Scanner in(text, " \t\n");
    constexpr double largest = std::numeric_limits<double>::max();
    return std::clamp(scanNumber(in, false).value_or(0), -largest, largest);
}

std::optional<double> parseNumber(std::string_view text)
{
    if (const auto value = plainDecimal(text))
        return value;
    Scanner in(trim(text), "");
    const auto value = scanNumber(in, true);
    in.accept(',');
    return value && in.atEnd() && std::isfinite(*value) ? value : std::nullopt;
}

bool isNumeric(std::string_view text)
{
    return parseNumber(text).has_value();
}

double toNumber(std::string_view text)
{
    if (const auto value = parseNumber(text))
        return *value;
    throw Error::typeMismatch();
}

std::int32_t toInt32(double value)
{
    return toInteger<std::int32_t>(value);
}

std::int16_t toInt16(double value)
{
    return toInteger<std::int16_t>(value);
}

int clampToInt(double value, int lowest, int highest)
{
    return value > lowest ? int(std::nearbyint(std::min(value, double(highest)))) : lowest;
}

std::size_t toIndex(double value, std::size_t size)
{
    const double whole = std::nearbyint(value);
    if (!(whole >= 0 && whole < double(size)))
        throw Error::outOfRange();
    return std::size_t(whole);
}

double checked(double result)
{
    if (std::isnan(result))
        throw Error::invalidArgument();
    if (std::isinf(result))
        throw Error::overflow();
    return result;
}

double divide(double dividend, double divisor)
{
    if (divisor == 0)
        throw Error::divisionByZero();
    return checked(dividend / divisor);
}

std::string numberText(double value)
{
    return generalText(value, 15);
}

std::string singleText(double value)
{
    return generalText(value, 7);
}

std::string signPositionText(double value)
{
    return withSignPosition(numberText(value));
}

} // namespace orvandel
