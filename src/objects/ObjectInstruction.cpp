#include "objects/ObjectInstruction.h"

#include "platform/Error.h"
#include "platform/Number.h"
#include "platform/TextFile.h"

#include <cmath>
#include <limits>

namespace orvandel {

ObjectInstruction::ObjectInstruction(std::string_view text)
    : text(text)
    , value(after(text, '='))
    , fields(ParseData(value))
{
    const auto left = before(text, '=');
    target = trim(before(left, '.'));
    verb = contains(left, '.') ? trim(after(left, '.')) : "Set";
}

bool isDrawInstruction(std::string_view text)
{
    const auto left = before(text, '=');
    return equalsNoCase(trim(after(left, '.')), "DRAW");
}

void takeColour(Colour& colour, std::string_view field)
{
    if (!field.empty())
        colour = QBColor(leadingNumber(field));
}

double toSingle(double number)
{
    if (std::abs(number) > std::numeric_limits<float>::max())
        throw Error::overflow();
    return leadingNumber(singleText(number));
}

std::string withLineBreaks(std::string_view text)
{
    return replaceAll(text, "\\n", lineEnd);
}

std::string withLineMarkers(std::string_view text)
{
    return replaceAll(text, lineEnd, "\\n");
}

} // namespace orvandel
