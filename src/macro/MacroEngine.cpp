#include "macro/MacroEngine.h"

#include "macro/FixedValues.h"
#include "macro/VariableInstructions.h"

namespace orvandel {

MacroEngine::MacroEngine(const MacroNeeds& needs)
    : values(needs)
    , lookupFile(needs)
    , evaluator(needs, values)
    , substitution(needs.variables, values, lookupFile, evaluator, needs.reports)
    , routines(needs)
    , tmrMac(needs)
    , commands(needs, routines, lookupFile, tmrMac)
    , applications(needs)
{
    addFixedValues(needs);
    addVariableInstructions(needs, values);
}

} // namespace orvandel
