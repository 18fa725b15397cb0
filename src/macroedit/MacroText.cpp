#include "macroedit/MacroText.h"

#include "platform/Error.h"
#include "platform/Text.h"
#include "platform/TextFile.h"

#include <algorithm>
#include <optional>
#include <span>

namespace orvandel {

namespace {

using Lines = std::vector<std::string_view>;

struct KnownRoutine {
    MacroSection section;
    std::string_view label;
};

/// In the order of writing. INIT is first, since running a file ends at its first "ENDMAC".
constexpr KnownRoutine knownRoutines[] = {
    {MacroSection::Init, "INIT:"},        {MacroSection::Objects, "OBJECTS:"},
    {MacroSection::ConstDraw, "DCONST:"}, {MacroSection::Variables, "VARIABLES:"},
    {MacroSection::Default, "DEFAULT:"},  {MacroSection::Timer, "TIMER:"},
    {MacroSection::Reset, "RESET:"},      {MacroSection::DblClick, "DBLCLICK:"},
};
constexpr std::string_view endMark = "ENDMAC";

bool isBlank(std::string_view line)
{
    return line.find_first_not_of(" \t") == std::string_view::npos;
}

/// What follows `word`, if the line begins with it.
std::optional<std::string_view> behind(std::string_view word, std::string_view line)
{
    const auto text = from(line, line.find_first_not_of(" \t"));
    return startsWithNoCase(text, word) ? std::optional(text.substr(word.size())) : std::nullopt;
}

/// How much of the line a label or the end mark takes, if it begins with one.
std::optional<std::size_t> leadingMark(std::string_view line)
{
    for (const auto& routine : knownRoutines) {
        if (const auto rest = behind(routine.label, line))
            return line.size() - rest->size();
    }
    const auto rest = behind(endMark, line);
    return rest ? std::optional(line.size() - rest->size()) : std::nullopt;
}

/// Saving puts a label and an end mark on a line of their own, and what followed on the next line, where it
/// would count as a label or an end mark in turn. So they are read apart from the start.
Lines marksApart(std::string_view content)
{
    Lines lines;
    for (std::string_view line : splitLines(content)) {
        for (auto mark = leadingMark(line); mark && leadingMark(line.substr(*mark));
             mark = leadingMark(line)) {
            lines.push_back(line.substr(0, *mark));
            line.remove_prefix(*mark);
        }
        lines.push_back(line);
    }
    return lines;
}

Lines::iterator findStart(std::string_view word, Lines::iterator first, Lines::iterator last)
{
    return std::find_if(first, last, [word](std::string_view line) { return behind(word, line); });
}

/// Cuts the first routine of that label out of `lines`, and returns its text.
std::string takeRoutine(std::string_view label, Lines& lines)
{
    const auto first = findStart(label, lines.begin(), lines.end());
    if (first == lines.end())
        return {};
    auto last = findStart(endMark, first, lines.end());
    if (last == lines.end())
        throw Error(concat("The routine \"", label, "\" has no ", endMark, " line."));

    *first = *behind(label, *first);
    const auto text = join(std::span(first + isBlank(*first), last), lineEnd);

    // Text behind the end mark stays; otherwise the empty line that sets routines apart goes too.
    *last = *behind(endMark, *last);
    if (isBlank(*last) && ++last != lines.end() && last->empty())
        ++last;
    lines.erase(first, last);

    // A routine that does nothing may still be called, so it must not pass for one that is not there.
    return text.empty() ? std::string(lineEnd) : text;
}

std::span<const std::string_view> withoutOuterEmptyLines(std::span<const std::string_view> lines)
{
    while (!lines.empty() && lines.front().empty())
        lines = lines.subspan(1);
    while (!lines.empty() && lines.back().empty())
        lines = lines.first(lines.size() - 1);
    return lines;
}

} // namespace

MacroText MacroText::fromFile(std::string_view content)
{
    MacroText text;
    Lines lines = marksApart(content);
    if (const auto init = findStart(knownRoutines[0].label, lines.begin(), lines.end());
        init != lines.end()) {
        text.header = join(std::span(lines.begin(), init), lineEnd);
        lines.erase(lines.begin(), init);
    }
    for (const auto& [section, label] : knownRoutines)
        text.sections[section] = takeRoutine(label, lines);
    text.sections[MacroSection::User] = join(withoutOuterEmptyLines(lines), lineEnd);
    return text;
}

std::string MacroText::toFile() const
{
    std::string content = concat(header.value_or(""), lineEnd);
    for (const auto& [section, label] : knownRoutines) {
        if (!sections[section].empty())
            content += concat(label, lineEnd, sections[section], lineEnd, endMark, lineEnd, lineEnd);
    }
    return concat(content, sections[MacroSection::User], lineEnd, lineEnd);
}

} // namespace orvandel
