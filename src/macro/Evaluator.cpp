#include "macro/Evaluator.h"

#include "core/Options.h"
#include "core/Reports.h"
#include "core/Variables.h"
#include "macro/Expansion.h"
#include "macro/MacroNeeds.h"
#include "macro/NamedValues.h"
#include "macro/Operators.h"
#include "platform/Number.h"

namespace orvandel {

namespace {

constexpr std::string_view keyword = "!MATH";
/// The variable in which a bracket leaves its result.
constexpr std::size_t scratch = 100;

bool isAssignment(std::string_view expression)
{
    return contains(expression, '=') && !contains(expression, "==") && !contains(expression, ">=") &&
           !contains(expression, "<=");
}

} // namespace

Evaluator::Evaluator(const MacroNeeds& needs, const NamedValues& values)
    : m_variables(needs.variables)
    , m_values(values)
    , m_logOptions(needs.logOptions)
    , m_reports(needs.reports)
{
}

bool Evaluator::isInstruction(std::string_view line)
{
    return startsWithNoCase(trimLeft(line), keyword);
}

void Evaluator::macMath(std::string_view strMath)
{
    if (!isInstruction(strMath))
        return;
    std::string body(before(trimLeft(strMath).substr(keyword.size()), '\r'));
    expandVariableNames(body, m_variables);
    const bool traced = m_logOptions.ChkControl;
    const auto tail = traced ? traceTail(body) : std::string();

    const auto [target, isOperation] =
        failingAs([&] { return "Math error occured-- !MATH " + body; }, [&] { return evaluate(body); });
    // Comparisons are meant for brackets: elsewhere they are reported, although they store their result.
    if (!isOperation && target != scratch)
        m_reports.ErrLog("Math instruction invalid--" + body);
    if (traced) {
        m_reports.lstLog.add(
            concat(replaceAll(strMath, "%M", "%m"), "==>", m_variables.macVars[target].text(), '=', tail));
    }
}

std::string Evaluator::bracket(std::string_view expression)
{
    if (isAssignment(expression)) {
        macMath(concat(keyword, ' ', expression));
        m_variables.macVars[scratch] = before(expression, '=');
    } else {
        macMath(concat(keyword, " %m100=", expression));
    }
    return m_variables.macVars[scratch].text();
}

Evaluator::Outcome Evaluator::evaluate(std::string_view body)
{
    if (!contains(body, '='))
        throw Error::invalidArgument();
    // The "%m" of the target is skipped unread.
    const auto target = toIndex(leadingNumber(from(trim(before(body, '=')), 2)), m_variables.macVars.size());
    const auto expression = after(body, '=');

    std::string word = "=";
    Operands operands{.target = target};
    if (contains(expression, ',')) {
        const auto rest = after(expression, ',');
        operands.A = operand(trim(before(expression, ',')));
        word = upper(operand(trim(before(rest, ','))));
        operands.B = operand(trim(after(rest, ',')));
    } else if (trim(expression) == "&") {
        operands.A = "&";
    } else {
        const auto value = m_values.macValues(expression).text();
        operands.A = operand(trimLeft(value).starts_with("%m") ? trimLeft(value) : value);
    }

    Value& result = m_variables.macVars[target];
    if (const auto operation = findOperation(word)) {
        result = operation(operands);
        return {target, true};
    }
    if (const auto holds = compare(operands, word))
        result = *holds ? "1" : "0";
    return {target, false};
}

/// A number passes through its 15-digit text, with its leading blank: results depend on both.
std::string Evaluator::operand(std::string_view field) const
{
    if (!field.starts_with("%m"))
        return std::string(field);
    const auto& variables = m_variables.macVars;
    auto text = variables[toIndex(leadingNumber(field.substr(2)), variables.size())].text();
    const auto number = parseNumber(text);
    return number ? signPositionText(*number) : text;
}

std::string Evaluator::traceTail(std::string body) const
{
    expandVariables(body, m_variables);
    return std::string(from(body, body.find('=')));
}

} // namespace orvandel
