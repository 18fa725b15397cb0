#include "macro/VariableInstructions.h"

#include "core/Device.h"
#include "core/Reports.h"
#include "core/Variables.h"
#include "macro/MacroNeeds.h"
#include "macro/NamedValues.h"
#include "platform/Number.h"

namespace orvandel {

namespace {

void nameVariable(std::string_view argument, Variables& variables, const NamedValues& values,
                  Reports& reports)
{
    const std::size_t index = variables.macVarCount;
    if (contains(argument, '=')) {
        const auto text = after(argument, '=');
        variables.macVars[index] =
            trim(text) == "&" ? Value(signPositionText(double(index))) : values.macValues(text);
    }
    variables.macVarNames[index] = trim(before(argument, '='));

    if (index + 1 < variables.macVarNames.size()) {
        ++variables.macVarCount;
    } else {
        constexpr auto complaint = " Out of variable space";
        reports.lstLog.add(complaint);
        reports.showStatus(complaint);
    }
}

void sendValue(std::string_view argument, const NamedValues& values, Device& device)
{
    if (argument == "  ")
        return;
    std::string name(argument);
    std::erase_if(name, [](char c) { return c == '(' || c == ')'; });
    device.sendata(values.macValues(trim(name)).text());
}

} // namespace

void addVariableInstructions(const MacroNeeds& needs, const NamedValues& values)
{
    InstructionTable& table = needs.instructions;
    Variables& variables = needs.variables;

    table.add("MVAR", [&, &reports = needs.reports](Argument a) {
        nameVariable(a.text(), variables, values, reports);
    });
    table.add("CVAR", [&](Argument) { variables.macVarCount = 0; });
    table.add("PNTR", [&](Argument a) { variables.macPointer = a.trimmed(); });
    table.add("READ", [&, &device = needs.device](Argument a) { sendValue(a.text(), values, device); });
    table.add("SREG", [&](Argument a) {
        const Fields fields = a.fields();
        if (!trim(fields[0]).empty() && !fields[1].empty())
            values.userSettings().save(trim(fields[0]), fields[1]);
    });
}

} // namespace orvandel
