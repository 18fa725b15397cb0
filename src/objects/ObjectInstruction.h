#pragma once

// The text of an object instruction, "target.verb=value", and the ways in which its fields are read.

#include "core/Argument.h"
#include "platform/Colour.h"

#include <string_view>

namespace orvandel {

/// An object instruction taken apart. The pieces are views: the text must outlive them.
struct ObjectInstruction {
    explicit ObjectInstruction(std::string_view text);

    /// All that follows the keyword.
    std::string_view text;
    /// A name, a name pattern or a kind's word.
    std::string_view target;
    /// "Set" when none is written. In a creation it is the new object's name.
    std::string_view verb;
    /// All that follows the first "=", untrimmed.
    std::string_view value;
    Fields fields;
};

/// Whether an instruction is kept among the plot's drawings: its verb, not merely its value, says "DRAW".
bool isDrawInstruction(std::string_view text);

inline bool isBlank(std::string_view field)
{
    return trim(field).empty();
}

/// `field`, or `otherwise` when it holds nothing at all.
inline std::string_view orElse(std::string_view field, std::string_view otherwise)
{
    return field.empty() ? otherwise : field;
}

/// Gives `colour` the palette's colour that `field` names, unless the field is empty.
void takeColour(Colour& colour, std::string_view field);

/// Keeps the seven digits that scales, limits and ranges have; fails for a number beyond single precision.
double toSingle(double number);

/// In instructions and values the two characters "\n" stand for a line break.
std::string withLineBreaks(std::string_view text);
std::string withLineMarkers(std::string_view text);

} // namespace orvandel
