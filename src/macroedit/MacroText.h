#pragma once

// How the text of a macro file is divided into the editor's sections, and put together again.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace orvandel {

/// In the order of the editor's list.
enum class MacroSection {
    Init,
    Objects,
    Buttons,
    ConstDraw,
    Variables,
    Default,
    Reset,
    DblClick,
    Timer,
    User
};

inline constexpr std::size_t macroSectionCount = 10;

/// One `T` for each section.
template <class T>
struct PerSection {
    T& operator[](MacroSection section) { return items[std::size_t(section)]; }
    const T& operator[](MacroSection section) const { return items[std::size_t(section)]; }

    std::array<T, macroSectionCount> items{};
};

/// The parts of a macro file. Their lines are joined by CR LF.
struct MacroText {
    /// A label or "ENDMAC" counts only at the start of a line, and one that follows another on its line is
    /// read as if it began the next, since that is where saving puts it. Whatever belongs to no known routine
    /// goes into the user's section, so nothing is lost. Fails for a known routine that does not end.
    static MacroText fromFile(std::string_view content);

    /// The section of the buttons is no part of a file.
    std::string toFile() const;

    /// What stands before "INIT:"; nothing in a file without it.
    std::optional<std::string> header;
    PerSection<std::string> sections;
};

} // namespace orvandel
