#pragma once

// The two forms of a macro's name. Neither touches the disk, so both are cheap enough for every line.

#include "platform/Paths.h"
#include "platform/Text.h"

namespace orvandel {

/// The name with the "Macro" folder in front, unless it is absolute.
inline std::string fullMacroName(const ProgramFolder& folder, std::string_view name)
{
    return isAbsoluteName(name) ? std::string(name) : concat(folder.path(), "/Macro/", name);
}

/// The name without the "Macro" folder, if it lies there.
inline std::string_view shortMacroName(const ProgramFolder& folder, std::string_view name)
{
    const auto macroFolder = fullMacroName(folder, "");
    return startsWithNoCase(name, macroFolder) ? name.substr(macroFolder.size()) : name;
}

} // namespace orvandel
