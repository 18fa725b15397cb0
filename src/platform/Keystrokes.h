#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace orvandel {

/// One key, pressed and released while some modifiers are held.
struct Keystroke {
    enum Modifier : unsigned { Shift = 1, Control = 2, Alt = 4 };

    /// As X11 numbers keys; that of a Latin-1 character is its code.
    std::uint32_t keysym = 0;
    unsigned modifiers = 0;

    bool operator==(const Keystroke&) const = default;
};

/// Characters stand for themselves, and "~" for Enter. "+", "^" and "%" hold Shift, Ctrl and Alt for the next
/// key or "(group)". Braces hold a key's name or a character, and perhaps a count: "{TAB}", "{+}", "{LEFT
/// 3}". Fails for any other text.
std::vector<Keystroke> parseKeystrokes(std::string_view keys);

} // namespace orvandel
