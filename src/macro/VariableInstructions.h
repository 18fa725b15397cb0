#pragma once

namespace orvandel {

class NamedValues;
struct MacroNeeds;

/// Registers the instructions that name variables, set the value pointer, and store or send a value.
void addVariableInstructions(const MacroNeeds& needs, const NamedValues& values);

} // namespace orvandel
