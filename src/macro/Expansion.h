#pragma once

// Replacements in a line that a device or macro controls. Values can hold the very names that they replace,
// so each of these fails rather than let a text grow without bound.

#include <string>
#include <string_view>

namespace orvandel {

struct Variables;

/// The most characters that a text may grow to.
inline constexpr std::size_t longestText = 2 << 20;

/// Replaces every `from`, unless it is empty, and says whether that changed the text.
bool expand(std::string& text, std::string_view from, std::string_view to);

/// Turns the names of variables into "%m" and their index, also inside other words. A text that holds
/// "!MVAR" keeps its names, so that one can be declared again.
void expandVariableNames(std::string& text, const Variables& variables);

/// Turns "%m99" down to "%m0" into the trimmed values. "%m100" is "%m10" and a "0".
void expandVariables(std::string& text, const Variables& variables);

} // namespace orvandel
