#include "plugins/calcplot/Formula.h"

#include "platform/Text.h"

#include <span>

namespace orvandel {

namespace {

using F = TypeCalcFormula;
using Field = std::string F::*;

std::span<const Field> fieldsOfForm(bool isIf)
{
    static constexpr Field arithmetic[] = {&F::Func,   &F::InitVal, &F::op1,     &F::Slope,
                                           &F::op2,    &F::Offset,  &F::op3,     &F::val3,
                                           &F::Places, &F::Name,    &F::ResetVal};
    static constexpr Field comparison[] = {&F::Func,     &F::ifVal1, &F::ifEq, &F::ifVal2,
                                           &F::ifChoice, &F::ifThen, &F::Name, &F::ResetVal};
    return isIf ? std::span<const Field>(comparison) : arithmetic;
}

} // namespace

TypeCalcFormula TypeCalcFormula::initial(std::size_t number)
{
    return {.Name = "fName" + std::to_string(number)};
}

void TypeCalcFormula::read(std::string_view definition)
{
    const auto configFields = split(definition, "|");
    const auto fields = fieldsOfForm(trim(configFields[0]) == "IF");
    for (std::size_t i = 0; i < std::min(fields.size(), configFields.size()); ++i) {
        if (!configFields[i].empty())
            this->*fields[i] = trim(configFields[i]);
    }
    value = ResetVal;
}

std::string TypeCalcFormula::definition() const
{
    std::vector<std::string_view> texts;
    for (const Field field : fieldsOfForm(isIf()))
        texts.push_back(this->*field);
    // The marker keeps the program from substituting values into the action's code when a file is reopened.
    return join(texts, " | ") + (isIf() ? "| (CR)'!RAW!" : "");
}

std::string TypeCalcFormula::description() const
{
    const auto body = isIf() ? concat(ifVal1, ifEq, ifVal2, ") Then ", ifChoice, ' ', ifThen)
                             : concat(InitVal, op1, Slope, ')', op2, Offset, op3, val3);
    return concat(Name, "= ", Func, '(', body, "  Reset =", ResetVal);
}

} // namespace orvandel
