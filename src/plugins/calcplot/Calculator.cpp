#include "plugins/calcplot/Calculator.h"

#include "platform/Error.h"
#include "platform/Number.h"
#include "platform/Text.h"
#include "plugins/calcplot/Operations.h"
#include "plugins/kit/ColourText.h"
#include "plugins/kit/PropertyControl.h"

namespace orvandel {

namespace {

constexpr std::size_t analogChannels = 10;
/// So many empty fields follow the passed ones.
constexpr std::size_t spareFields = 65;
/// Plots that are drawn by name add to the trace with no pass to empty it.
constexpr std::size_t longestTrace = 8000;

/// "&h00FF00&" as a drawing instruction takes it: "00FF00".
std::string bareColour(std::string_view text)
{
    std::string digits = upper(text);
    std::erase_if(digits, [](char c) { return c == 'H' || c == '&'; });
    return digits;
}

Value withBareColour(std::string text)
{
    return contains(text, '&') ? bareColour(text) : text;
}

template <class Table>
const auto& numbered(const Table& table, std::string_view digits)
{
    return table[toIndex(leadingNumber(digits), table.size())];
}

template <class Table>
std::optional<std::size_t> firstNamed(const Table& table, std::string_view name)
{
    for (std::size_t i = 0; i + 1 < table.size(); ++i) {
        if (equalsNoCase(table[i].Name, name))
            return i;
    }
    return {};
}

template <class Table>
std::size_t referredTo(const Table& table, std::string_view prefix, std::string_view reference)
{
    if (reference.starts_with(prefix))
        reference.remove_prefix(prefix.size());
    else if (const auto index = firstNamed(table, trim(reference)))
        return *index;
    return toIndex(toNumber(reference), table.size());
}

} // namespace

Calculator::Calculator(PluginHost& host)
    : m_host(host)
{
    for (std::size_t i = 0; i < formulaCount; ++i)
        calcFormulas[i] = TypeCalcFormula::initial(i);
    for (std::size_t i = 0; i < plotConfigs.size(); ++i)
        plotConfigs[i] = TypePlotConfig::initial(i);
    pass("");
}

void Calculator::calcFunctions()
{
    m_trace.clear();
    std::string errors;
    const auto attempt = [&](std::size_t number, auto step) {
        if (survives(step))
            return;
        m_host.LogError(" Math Error in Function & Plot Control FUNC" + std::to_string(number));
        errors += concat("** ERROR ** FUNC  ", std::to_string(number), '\n');
    };

    for (std::size_t i = 0; i < analogChannels; ++i)
        attempt(i, [&] { m_ainValues[i] = leadingNumber(m_host.macValues("AINVAL" + std::to_string(i))); });
    for (std::size_t i = 0; i < formulaCount; ++i) {
        TypeCalcFormula& formula = calcFormulas[i];
        if (formula.isIf())
            attempt(i, [&] { decide(formula, i == selectedFormula); });
        else if (!formula.isSkipped())
            attempt(i, [&] { calculate(formula, i == selectedFormula); });
    }
    m_trace += errors;
    traceChanged.notify();
}

void Calculator::calculate(TypeCalcFormula& formula, bool traced)
{
    const Value x = getOperandValue(formula.InitVal);
    const Value s = getOperandValue(formula.Slope);
    const Value y = firstStage(x, formula.op1, s);
    const auto head = [&] { return concat(formula.Func, '(', x.text(), formula.op1, s.text(), ')'); };

    if (formula.Func == "COLOR") {
        formula.value = "&h" + colourDigits(std::uint32_t(toInt32(strictNumber(y))));
        if (traced)
            m_trace = concat(head(), " = ", formula.value, '\n');
        return;
    }

    const Value o = getOperandValue(formula.Offset);
    const Value v = getOperandValue(formula.val3);
    const Value w = laterStage(applyFunction(formula.Func, y), formula.op2, o);
    const double r = roundToPlaces(laterStage(w, formula.op3, v), formula.Places);
    formula.value = numberText(r);
    if (traced)
        m_trace = concat(head(), formula.op2, o.text(), formula.op3, v.text(), r < 0 ? " = " : " =  ",
                         formula.value, '\n');
}

void Calculator::decide(TypeCalcFormula& formula, bool traced)
{
    const Value a = getOperandValue(formula.ifVal1);
    const Value b = getOperandValue(formula.ifVal2);
    const bool holds = comparisonHolds(a, formula.ifEq, b);
    formula.value = holds ? "1" : "0";
    if (traced)
        m_trace = concat("IF(", a.text(), formula.ifEq, b.text(), ") THEN ", formula.ifChoice, ' ',
                         formula.ifThen, holds ? "(True)\n" : "(False)\n");
    if (holds)
        act(formula);
}

void Calculator::act(const TypeCalcFormula& formula)
{
    const std::string& argument = formula.ifThen;
    if (formula.ifChoice == "Run Code")
        return m_host.QueueFront(replaceAll(argument, "(CR)", "\r"));
    if (formula.ifChoice == "Run Plot")
        return drawPlot(getPlotNum(argument));

    std::string& target = calcFormulas[getFuncNum(formula.ifChoice)].value;
    if (argument == "Increment" || argument == "Decrement")
        target = numberText(strictNumber(target) + (argument == "Increment" ? 1 : -1));
    else
        target = getOperandValue(argument).text();
}

// Each is queued in front of the others, so the last comes first.
void Calculator::runPlots()
{
    for (std::size_t i = plotCount; i-- > 0;) {
        if (plotConfigs[i].Enabled)
            survives([&] { drawPlot(i); });
    }
}

void Calculator::drawPlot(std::size_t index)
{
    const TypePlotConfig& plot = plotConfigs[index];
    const auto lines = plot.lines(concat("O ", plot.pName, ".Draw= "),
                                  [this](std::string_view token) { return getOperandValue(token).text(); });
    m_host.QueueFront(replaceAllNoCase(lines, "O Main.Draw= ", ""));

    if (index == selectedPlot) {
        if (m_trace.size() > longestTrace)
            m_trace.clear();
        m_trace += '\n' + replaceAll(lines, "\r", "\n");
        traceChanged.notify();
    }
}

Value Calculator::getOperandValue(std::string_view token) const
{
    if (token.starts_with("AINVAL"))
        return numbered(m_ainValues, from(token, 6));
    if (contains(token, "FUNC")) {
        const std::string& value = numbered(calcFormulas, from(token, 4)).value;
        return contains(value, "&h") ? Value(bareColour(value)) : leadingNumber(value);
    }
    if (contains(token, "PASSED"))
        return numbered(m_passedValues, from(token, 6));
    // A closing "&" marks a colour, whose digits the drawing instructions want as they stand.
    if (const auto number = parseNumber(token); number && !token.ends_with('&'))
        return *number;
    return contains(token, '&') ? bareColour(token) : namedValue(token);
}

// A formula's name is replaced even inside other text, which lets a TEXT plot show "Temp degrees". But a
// token that is a name as a whole, of a formula or of one of the program's values, means that.
Value Calculator::namedValue(std::string_view token) const
{
    const TypeCalcFormula* whole = nullptr;
    const TypeCalcFormula* inside = nullptr;
    for (const TypeCalcFormula& formula : std::span(calcFormulas).first(formulaCount)) {
        if (formula.Name.empty() || !containsNoCase(token, formula.Name))
            continue;
        (formula.Name.size() == token.size() ? whole : inside) = &formula;
    }
    if (whole)
        return withBareColour(whole->value);

    std::string answer = m_host.macValues(token);
    const bool isProgramValue = answer != token && !contains(token, ' ');
    if (inside && !isProgramValue)
        return withBareColour(replaceAllNoCase(token, inside->Name, inside->value));
    return answer;
}

std::size_t Calculator::getFuncNum(std::string_view reference) const
{
    // The editor's placeholder stands for formula 0, as it does in an operand.
    return reference == "FUNC#" ? 0 : referredTo(calcFormulas, "FUNC", reference);
}

std::size_t Calculator::getPlotNum(std::string_view reference) const
{
    return referredTo(plotConfigs, "PLOT", reference);
}

std::optional<std::size_t> Calculator::formulaNamed(std::string_view name) const
{
    return firstNamed(calcFormulas, name);
}

std::optional<std::size_t> Calculator::plotNamed(std::string_view name) const
{
    return firstNamed(plotConfigs, name);
}

void Calculator::pass(std::string_view fields)
{
    const auto pieces = split(fields, ",");
    m_passedValues.assign(pieces.begin(), pieces.end());
    m_passedValues.resize(pieces.size() + spareFields);
}

void Calculator::resetValues()
{
    for (TypeCalcFormula& formula : std::span(calcFormulas).first(formulaCount))
        formula.value = formula.ResetVal;
}

void Calculator::clearDefinitions()
{
    for (std::size_t i = 0; i < formulaCount; ++i) {
        const std::string value = calcFormulas[i].value;
        calcFormulas[i].read(TypeCalcFormula::initial(i).definition());
        calcFormulas[i].value = value;
    }
    for (std::size_t i = 0; i < plotCount; ++i)
        plotConfigs[i].read(TypePlotConfig::initial(i).definition());
}

std::string Calculator::formulaListing() const
{
    std::string listing;
    for (std::size_t i = 0; i < formulaCount; ++i) {
        if (!calcFormulas[i].isSkipped())
            listing += concat('f', std::to_string(i), ": ", calcFormulas[i].description(), '\n');
    }
    return listing;
}

std::string Calculator::plotListing() const
{
    std::string listing;
    for (std::size_t i = 0; i < plotCount; ++i) {
        const TypePlotConfig& plot = plotConfigs[i];
        std::string lines;
        survives([&] { lines = plot.lines("", [](std::string_view token) { return std::string(token); }); });
        if (!lines.empty())
            listing += concat("\nP", std::to_string(i), ": ", plot.Name, ": ",
                              replaceAll(lines, "\r", " (CR) "), plot.Enabled ? "  True" : "  False");
    }
    return listing;
}

} // namespace orvandel
