#pragma once

#include "macro/ApplicationControl.h"
#include "macro/Evaluator.h"
#include "macro/LookupFile.h"
#include "macro/MacroCommands.h"
#include "macro/MacroNeeds.h"
#include "macro/MacroTimer.h"
#include "macro/NamedValues.h"
#include "macro/Routines.h"
#include "macro/Substitution.h"

namespace orvandel {

/// Owns the parts of the macro language. Constructing it registers their keywords and value names.
/// Other classes take a reference to the one part that they use.
class MacroEngine {
public:
    explicit MacroEngine(const MacroNeeds& needs);

    NamedValues values;
    LookupFile lookupFile;
    Evaluator evaluator;
    Substitution substitution;
    Routines routines;
    MacroTimer tmrMac;
    MacroCommands commands;
    ApplicationControl applications;
};

} // namespace orvandel
