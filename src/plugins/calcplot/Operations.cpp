#include "plugins/calcplot/Operations.h"

#include "platform/DateTime.h"
#include "platform/Error.h"
#include "platform/Number.h"
#include "platform/Text.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orvandel {

namespace {

constexpr double degree = std::numbers::pi / 180;

double modulo(double left, double right)
{
    const std::int64_t divisor = toInt32(right);
    if (divisor == 0)
        throw Error::divisionByZero();
    return double(toInt32(left) % divisor);
}

struct Operator {
    std::string_view word;
    /// None for the two limits, which take texts too.
    double (*apply)(double, double);
};

constexpr Operator operators[] = {
    {"+", [](double a, double b) { return a + b; }},
    {"-", [](double a, double b) { return a - b; }},
    {"x", [](double a, double b) { return a * b; }},
    {"/", divide},
    {"MIN", nullptr},
    {"MAX", nullptr},
    {"MOD", modulo},
    {"^", [](double a, double b) { return std::pow(a, b); }},
};

struct Function {
    std::string_view word;
    double (*apply)(double);
};

constexpr Function functions[] = {
    {"SIN DEG", [](double y) { return std::sin(y * degree); }},
    {"COS DEG", [](double y) { return std::cos(y * degree); }},
    {"TAN DEG", [](double y) { return std::tan(y * degree); }},
    {"INV TAN DEG", [](double y) { return std::atan(y) / degree; }},
    {"SIN RAD", [](double y) { return std::sin(y); }},
    {"COS RAD", [](double y) { return std::cos(y); }},
    {"TAN RAD", [](double y) { return std::tan(y); }},
    {"INV TAN RAD", [](double y) { return std::atan(y); }},
    {"ABS", [](double y) { return std::abs(y); }},
    {"INT", [](double y) { return std::floor(y); }},
    {"SQR", [](double y) { return std::sqrt(y); }},
    {"LOG", [](double y) { return std::log10(y); }},
    {"10^", [](double y) { return std::pow(10, y); }},
    {"LN", [](double y) { return std::log(y); }},
    {"e^", [](double y) { return std::exp(y); }},
};

template <class Table>
std::vector<std::string_view> wordsOf(const Table& table)
{
    std::vector<std::string_view> words;
    for (const auto& entry : table)
        words.push_back(entry.word);
    return words;
}

const Operator& operatorFor(std::string_view word)
{
    const auto found = std::ranges::find(operators, word, &Operator::word);
    if (found == std::end(operators))
        throw Error::invalidArgument();
    return *found;
}

bool countsAsNumber(const Value& value)
{
    return value.isEmpty() || value.isNumeric();
}

/// A number lies below any text that spells none.
bool liesBelow(const Value& a, const Value& b)
{
    if (countsAsNumber(a) && countsAsNumber(b))
        return strictNumber(a) < strictNumber(b);
    return !countsAsNumber(b) && (countsAsNumber(a) || a.text() < b.text());
}

// MIN is a lower limit, so it yields the larger operand, and MAX the smaller; stored formulas rely on that.
Value limited(const Value& value, std::string_view op, const Value& limit)
{
    const Value& result = (op == "MIN" ? liesBelow(value, limit) : liesBelow(limit, value)) ? limit : value;
    return countsAsNumber(result) ? strictNumber(result) : result;
}

template <class T>
bool ordered(const T& a, std::string_view word, const T& b)
{
    const std::pair<std::string_view, bool> outcomes[] = {
        {"=", a == b}, {">=", a >= b}, {">", a > b},   {"<=", a <= b},
        {"<", a < b},  {"!", a != b},  {"<>", a != b},
    };
    return std::ranges::count(outcomes, std::pair(word, true)) > 0;
}

} // namespace

std::vector<std::string_view> operatorWords()
{
    return wordsOf(operators);
}

std::vector<std::string_view> functionWords()
{
    return wordsOf(functions);
}

double strictNumber(const Value& value)
{
    return value.holdsNumber() || value.isEmpty() ? value.number() : toNumber(value.text());
}

Value firstStage(const Value& left, std::string_view op, const Value& right)
{
    const auto apply = operatorFor(op).apply;
    return apply ? checked(apply(left.number(), right.number())) : limited(left, op, right.number());
}

Value laterStage(const Value& left, std::string_view op, const Value& right)
{
    if (op == "+" && !left.holdsNumber() && !right.holdsNumber())
        return left.text() + right.text();
    const auto apply = operatorFor(op).apply;
    return apply ? checked(apply(strictNumber(left), strictNumber(right))) : limited(left, op, right);
}

double applyFunction(std::string_view Func, const Value& argument)
{
    const auto found = std::ranges::find(functions, Func, &Function::word);
    return found == std::end(functions) ? argument.number() : checked(found->apply(strictNumber(argument)));
}

double roundToPlaces(const Value& result, std::string_view Places)
{
    constexpr std::string_view finest = "0.00000000000";
    const double length = Places.empty() ? finest.size() : toNumber(Places) + 2;
    if (length < 0)
        throw Error::invalidArgument();
    const auto mask = finest.substr(0, std::size_t(clampToInt(length, 0, int(finest.size()))));
    return result.isNumeric() ? leadingNumber(formatNumber(strictNumber(result), mask)) : result.number();
}

bool comparisonHolds(const Value& a, std::string_view ifEq, const Value& b)
{
    if (countsAsNumber(a) && countsAsNumber(b)) {
        const double left = a.number();
        const double right = b.number();
        return ordered(left, ifEq, right) || (ifEq == "AND" && left > 0 && right > 0) ||
               (ifEq == "OR" && (left > 0 || right > 0));
    }

    const std::string left(trim(a.text()));
    const std::string right(trim(b.text()));
    if (contains(left, ':'))
        return ordered(toDateTime(left), ifEq == "==" ? "=" : ifEq, right.empty() ? 0 : toDateTime(right));
    return ordered(left, ifEq, right) || (ifEq == "Like" && equalsNoCase(left, right)) ||
           (ifEq == "Contains" && contains(left, right));
}

} // namespace orvandel
