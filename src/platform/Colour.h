#pragma once

#include <QColor>

#include <array>
#include <cstdint>
#include <optional>

namespace orvandel {

/// A colour as the protocol and the files write it: 24 bits, blue in the high byte.
using Colour = std::uint32_t;

inline constexpr std::array<Colour, 16> paletteColours = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

/// The palette's colour; fails for an index outside 0 to 15.
Colour QBColor(double index);
/// The palette index of `color`, if it has one.
std::optional<int> QBColorIndex(Colour color);

QColor toQColor(Colour colour);
Colour toColour(const QColor& colour);

} // namespace orvandel
