#include "platform/Colour.h"

#include "platform/Number.h"

#include <algorithm>

namespace orvandel {

Colour QBColor(double index)
{
    return paletteColours[toIndex(index, paletteColours.size())];
}

std::optional<int> QBColorIndex(Colour color)
{
    const auto entry = std::ranges::find(paletteColours, color);
    if (entry == paletteColours.end())
        return {};
    return int(entry - paletteColours.begin());
}

QColor toQColor(Colour colour)
{
    return QColor(colour & 0xFF, colour >> 8 & 0xFF, colour >> 16 & 0xFF);
}

Colour toColour(const QColor& colour)
{
    return Colour(colour.red() | colour.green() << 8 | colour.blue() << 16);
}

} // namespace orvandel
