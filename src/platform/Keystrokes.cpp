#include "platform/Keystrokes.h"

#include "platform/Error.h"
#include "platform/Number.h"
#include "platform/Text.h"

#include <utility>

#include <X11/keysym.h>

namespace orvandel {

namespace {

constexpr std::size_t mostKeystrokes = 2000;
constexpr std::size_t functionKeys = 16;

constexpr std::pair<std::string_view, std::uint32_t> namedKeys[] = {
    {"BACKSPACE", XK_BackSpace},
    {"BS", XK_BackSpace},
    {"BKSP", XK_BackSpace},
    {"BREAK", XK_Pause},
    {"CAPSLOCK", XK_Caps_Lock},
    {"DELETE", XK_Delete},
    {"DEL", XK_Delete},
    {"DOWN", XK_Down},
    {"END", XK_End},
    {"ENTER", XK_Return},
    {"ESC", XK_Escape},
    {"HELP", XK_Help},
    {"HOME", XK_Home},
    {"INSERT", XK_Insert},
    {"INS", XK_Insert},
    {"LEFT", XK_Left},
    {"NUMLOCK", XK_Num_Lock},
    {"PGDN", XK_Page_Down},
    {"PGUP", XK_Page_Up},
    {"PRTSC", XK_Print},
    {"RIGHT", XK_Right},
    {"SCROLLLOCK", XK_Scroll_Lock},
    {"TAB", XK_Tab},
    {"UP", XK_Up},
};

std::uint32_t keysymOf(char c)
{
    return c == '\t' ? XK_Tab : static_cast<unsigned char>(c);
}

std::uint32_t keysymOf(std::string_view name)
{
    if (name.size() == 1)
        return keysymOf(name.front());
    for (const auto& [word, keysym] : namedKeys) {
        if (equalsNoCase(name, word))
            return keysym;
    }
    if (!startsWithNoCase(name, "F"))
        throw Error::invalidArgument();
    return XK_F1 + std::uint32_t(toIndex(toNumber(name.substr(1)) - 1, functionKeys));
}

/// Takes what stands between braces off the front of `keys`. The first character is never the closing one.
std::pair<std::uint32_t, std::size_t> takeBraced(std::string_view& keys)
{
    const auto close = keys.find('}', 1);
    if (close == keys.npos)
        throw Error::invalidArgument();
    const auto inside = keys.substr(0, close);
    keys.remove_prefix(close + 1);
    const auto blank = inside.find(' ', 1);
    const auto count = blank == inside.npos ? 1 : toIndex(toNumber(inside.substr(blank)), mostKeystrokes + 1);
    return {keysymOf(inside.substr(0, blank)), count};
}

} // namespace

std::vector<Keystroke> parseKeystrokes(std::string_view keys)
{
    std::vector<Keystroke> strokes;
    unsigned forNext = 0;
    unsigned forGroup = 0;
    const auto add = [&](std::uint32_t keysym, std::size_t count) {
        if (strokes.size() + count > mostKeystrokes)
            throw Error::overflow();
        strokes.insert(strokes.end(), count, {keysym, forGroup | std::exchange(forNext, 0)});
    };

    while (!keys.empty()) {
        const char c = keys.front();
        keys.remove_prefix(1);
        // In the order of the modifiers' bits.
        if (const auto modifier = std::string_view("+^%").find(c); modifier != keys.npos)
            forNext |= 1U << modifier;
        else if (c == '(')
            forGroup |= std::exchange(forNext, 0);
        else if (c == ')')
            forGroup = 0;
        else if (c == '{')
            std::apply(add, takeBraced(keys));
        else
            add(c == '~' ? XK_Return : keysymOf(c), 1);
    }
    return strokes;
}

} // namespace orvandel
