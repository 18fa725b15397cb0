#pragma once

// Colours as the properties of plug-in controls write them.

#include "platform/Colour.h"

#include <string>
#include <string_view>

namespace orvandel {

/// The low 24 bits as six hexadecimal digits in capitals.
std::string colourDigits(std::uint32_t bits);
/// Reads "&H00FF00", with or without a closing "&", or a decimal number.
std::optional<Colour> parseColourText(std::string_view text);

} // namespace orvandel
