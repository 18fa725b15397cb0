#pragma once

// How a call is written, and how a routine is marked in a macro file.

#include <optional>
#include <string>
#include <string_view>

namespace orvandel {

struct CachedText;

/// The argument of "!MACR": "file.routine%index,parameters", any part of which may be left out.
struct MacroCall {
    std::string file;
    /// What follows the file.
    std::string macCallLine;
    bool namesRoutine = false;
};

/// Where the call comes from. In a drawing line a "." that another follows still ends the file's name, and
/// the call line that begins with ".." then holds parameters only.
enum class CallForm { Instruction, Drawing };

MacroCall splitCall(std::string_view argument, CallForm form);

/// A call line, as views into it.
struct RoutineCall {
    /// Empty for the file's INIT part.
    std::string_view routine;
    /// The variable that gets the first parameter.
    double startIndex = 0;
    std::string_view parameters;
};

RoutineCall MacParse(std::string_view macCallLine);

/// The lines of a routine, or of the INIT part if `routine` is empty; nothing if there is no such label.
/// Labels and "EndMac" count inside other text too; stored macros rely on that.
std::optional<std::string_view> findRoutine(const CachedText& file, std::string_view routine);

} // namespace orvandel
