#include "macro/MacroSyntax.h"

#include "macro/FileCache.h"
#include "platform/Number.h"
#include "platform/Paths.h"
#include "platform/Text.h"

namespace orvandel {

namespace {

constexpr auto npos = std::string_view::npos;

bool beginsWithRoutine(std::string_view text)
{
    return text.starts_with('.') && !text.starts_with("..");
}

} // namespace

MacroCall splitCall(std::string_view argument, CallForm form)
{
    const auto file = trim(before(argument, ','));
    const auto parameters = after(trim(argument), ',');
    const auto separator = file.find('.', folderOf(file).size());
    const auto routine = from(file, separator);
    const bool separates = form == CallForm::Drawing ? !routine.empty() : beginsWithRoutine(routine);
    if (!separates)
        return {std::string(file), std::string(parameters), false};
    return {std::string(trim(file.substr(0, separator))), concat(routine, ',', parameters), true};
}

RoutineCall MacParse(std::string_view macCallLine)
{
    if (!beginsWithRoutine(macCallLine))
        return {.parameters = macCallLine};

    RoutineCall call{.routine = trim(before(macCallLine.substr(1), ',')),
                     .parameters = after(macCallLine, ',')};
    for (const char mark : {'%', '&'}) {
        if (contains(call.routine, mark)) {
            call.startIndex = leadingNumber(after(call.routine, mark));
            call.routine = trim(before(call.routine, mark));
        }
    }
    return call;
}

std::optional<std::string_view> findRoutine(const CachedText& file, std::string_view routine)
{
    const std::string_view text = file.upperText;
    std::size_t start = 0;
    if (!routine.empty()) {
        const auto label = text.find(upper(routine) + ':');
        if (label == npos)
            return {};
        start = text.find('\r', label) + 1;
    }
    const auto end = std::min(text.find("ENDMAC", start), text.size());
    constexpr std::string_view init = "INIT:";
    if (const auto at = text.substr(0, end).find(init, start); at != npos)
        start = at + init.size();
    return std::string_view(file.text).substr(start, end - start);
}

} // namespace orvandel
