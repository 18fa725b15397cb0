#pragma once

namespace orvandel {

struct MacroNeeds;

/// Registers the value names that read the shared state: colours, texts, folders, ranges and times.
void addFixedValues(const MacroNeeds& needs);

} // namespace orvandel
