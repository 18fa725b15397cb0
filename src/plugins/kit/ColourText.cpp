#include "plugins/kit/ColourText.h"

#include "platform/Number.h"
#include "platform/Text.h"

namespace orvandel {

std::string colourDigits(std::uint32_t bits)
{
    return toBytes(QString::asprintf("%06X", bits & 0xFFFFFF));
}

std::optional<Colour> parseColourText(std::string_view text)
{
    // Without the closing "&", a colour that fits into 16 bits would read as a negative number.
    text = trim(text);
    const auto number = parseNumber(concat(text, text.starts_with('&') && !text.ends_with('&') ? "&" : ""));
    if (!number || *number < 0 || *number > 0xFFFFFF)
        return {};
    return Colour(toInt32(*number));
}

} // namespace orvandel
