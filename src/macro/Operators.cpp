#include "macro/Operators.h"

#include "core/Argument.h"
#include "macro/Expansion.h"
#include "macro/Format.h"
#include "platform/DateTime.h"
#include "platform/Error.h"
#include "platform/Number.h"

#include <cmath>
#include <limits>
#include <unordered_map>

namespace orvandel {

namespace {

using In = const Operands&;

/// As "(PI)" gives it, not to the last bit.
constexpr double PI = 3.14159265358979;
constexpr std::int32_t widestHex = 1000;

Value assigned(In o)
{
    if (trim(o.A) == "&")
        return double(o.target);
    return isNumeric(o.A) ? Value(o.a()) : Value(o.A);
}

/// Adds or subtracts dates and numbers; nothing if A is neither.
std::optional<Value> sum(In o, double sign)
{
    const bool hasDate = contains(o.A, '/');
    if (hasDate || contains(o.A, ':')) {
        const DayCount time = toDateTime(o.A) + sign * toDateTime(o.B);
        return formatDate(time, hasDate ? dateTimeMask : timeMask);
    }
    if (isNumeric(o.A))
        return checked(o.a() + sign * o.b());
    return {};
}

Value plus(In o)
{
    if (auto result = sum(o, 1))
        return *result;
    if (o.A.size() + o.B.size() > longestText)
        throw Error::overflow();
    return o.A + o.B;
}

Value minus(In o)
{
    const auto result = sum(o, -1);
    return result ? *result : replaceAll(o.A, o.B, "");
}

double secondsOf(std::string_view text)
{
    return std::round(toDateTime(text) * secondsPerDay * 1000) / 1000;
}

std::size_t wholeFrom(std::int32_t least, double value)
{
    const auto whole = toInt32(value);
    if (whole < least)
        throw Error::invalidArgument();
    return std::size_t(whole);
}

Value middle(In o)
{
    const Fields fields = ParseData(o.B);
    const auto start = wholeFrom(1, toNumber(fields[0]));
    return from(o.A, start - 1).substr(0, wholeFrom(0, toNumber(fields[1])));
}

Value characterFromEnd(In o)
{
    if (double(trim(o.A).size()) < o.b())
        return "0";
    return o.A.substr(o.A.size() - wholeFrom(0, o.b()), 1);
}

Value characterCode(In o)
{
    if (o.A.empty())
        throw Error::invalidArgument();
    return int(static_cast<unsigned char>(o.A.front()));
}

/// No bit of a fraction counts as set.
bool hasBits(double value, std::int32_t mask)
{
    return (toInt32(value) | mask) == value;
}

Value bit(In o)
{
    if (o.b() < 0)
        throw Error::outOfRange();
    return int(hasBits(o.a(), toInt32(std::pow(2, o.b()))));
}

Value toBinary(In o)
{
    std::string bits;
    for (std::int32_t mask = 0x80; mask != 0; mask >>= 1)
        bits += hasBits(o.a(), mask) ? '1' : '0';
    return bits;
}

/// Digits count at face value, so "21" is 5.
Value fromBinary(In o)
{
    double value = 0;
    for (const char c : o.A)
        value = value * 2 + (isDigit(c) ? c - '0' : 0);
    return o.A.empty() ? Value() : Value(checked(value));
}

Value toHex(In o)
{
    const auto width = wholeFrom(0, o.b());
    if (width > widestHex)
        throw Error::overflow();
    const auto digits = QString::number(std::uint32_t(toInt32(o.a())), 16);
    return upper(toBytes(digits.rightJustified(qsizetype(width), '0')));
}

Value modulo(In o)
{
    const auto dividend = toInt32(o.a());
    const auto divisor = toInt32(o.b());
    if (divisor == 0)
        throw Error::divisionByZero();
    if (divisor == -1 && dividend == std::numeric_limits<std::int32_t>::min())
        throw Error::overflow();
    return dividend % divisor;
}

double logarithm(double value)
{
    return checked(std::log(value));
}

double radians(double degrees)
{
    return checked(degrees * PI / 180);
}

std::optional<bool> holds(std::string_view symbol, std::partial_ordering order)
{
    const std::pair<std::string_view, bool> relations[] = {
        {"==", order == 0}, {">=", order >= 0}, {">", order > 0},   {"<=", order <= 0},
        {"<", order < 0},   {"!", order != 0},  {"<>", order != 0},
    };
    for (const auto& [name, result] : relations) {
        if (name == symbol)
            return result;
    }
    return {};
}

} // namespace

double Operands::a() const
{
    return leadingNumber(A);
}

double Operands::b() const
{
    return leadingNumber(B);
}

Operation findOperation(std::string_view word)
{
    static const std::unordered_map<std::string_view, Operation> operations = {
        {"=", assigned},
        {"+", plus},
        {"-", minus},
        {"*", [](In o) -> Value { return checked(o.a() * o.b()); }},
        {"/", [](In o) -> Value { return divide(o.a(), o.b()); }},
        {"MOD", modulo},
        {"INT", [](In o) -> Value { return std::floor(o.a()); }},
        {"POW", [](In o) -> Value { return checked(std::pow(o.a(), o.b())); }},
        {"LOG", [](In o) -> Value { return divide(logarithm(o.a()), logarithm(o.b())); }},
        {"LN", [](In o) -> Value { return logarithm(o.a()); }},
        // MIN is a lower limit, so it yields the larger operand; stored macros rely on that.
        {"MIN", [](In o) -> Value { return std::max(o.a(), o.b()); }},
        {"MAX", [](In o) -> Value { return std::min(o.a(), o.b()); }},

        {"SIN", [](In o) -> Value { return std::sin(radians(o.a())); }},
        {"COS", [](In o) -> Value { return std::cos(radians(o.a())); }},
        {"TAN", [](In o) -> Value { return std::tan(radians(o.a())); }},
        {"ATN", [](In o) -> Value { return std::atan(o.a()) * (180 / PI); }},
        {"SINR", [](In o) -> Value { return std::sin(o.a()); }},
        {"COSR", [](In o) -> Value { return std::cos(o.a()); }},
        {"TANR", [](In o) -> Value { return std::tan(o.a()); }},
        {"ATNR", [](In o) -> Value { return std::atan(o.a()); }},

        {"DT", [](In o) -> Value { return toInt32(secondsOf(o.B) - secondsOf(o.A)); }},
        {"FORMAT", [](In o) -> Value { return formatValue(o.a(), o.B); }},
        {"MID", middle},
        {"POS", characterFromEnd},
        {"LEN", [](In o) -> Value { return double(o.A.size()); }},
        {"CHR", [](In o) -> Value { return std::string(1, char(toIndex(o.a(), 256))); }},
        {"ASC", characterCode},

        {"BIT", bit},
        {"ADC", toBinary},
        {"DEC2BIN", toBinary},
        {"DAC", fromBinary},
        {"BIN2DEC", fromBinary},
        {"DEC2HEX", toHex},
        {"HEX2DEC", [](In o) -> Value { return numberText(leadingNumber(concat("&H", trim(o.A), '&'))); }},
        {"AND", [](In o) -> Value { return toInt32(o.a()) & toInt32(o.b()); }},
        {"OR", [](In o) -> Value { return toInt32(o.a()) | toInt32(o.b()); }},
        {"XOR", [](In o) -> Value { return toInt32(o.a()) ^ toInt32(o.b()); }},
        {"NOT", [](In o) -> Value { return ~toInt32(o.a()); }},
        {"INV", [](In o) -> Value { return toInt32(o.a()) ^ 1; }},
    };
    const auto entry = operations.find(word);
    return entry == operations.end() ? nullptr : entry->second;
}

std::optional<bool> compare(In operands, std::string_view symbol)
{
    const auto A = trim(operands.A);
    const auto B = trim(operands.B);
    if (contains(A, ':'))
        return holds(symbol, secondsOf(A) <=> secondsOf(B));
    if (isNumeric(A) && isNumeric(B))
        return holds(symbol, operands.a() <=> operands.b());
    if (symbol == "~")
        return equalsNoCase(A, B);
    if (symbol == "@")
        return contains(A, B);
    return holds(symbol, A <=> B);
}

} // namespace orvandel
