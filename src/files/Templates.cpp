#include "files/Templates.h"

#include "core/FileGuard.h"
#include "core/Variables.h"
#include "macro/Substitution.h"
#include "platform/Error.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

#include <QScopedValueRollback>

namespace orvandel {

namespace {

/// Also hides what would be substituted in its turn, since an expression can yield any character.
std::string escapedForHtml(std::string_view text)
{
    constexpr std::pair<std::string_view, std::string_view> entities[] = {
        {"&", "&amp;"}, {"<", "&lt;"},  {">", "&gt;"},  {"\"", "&quot;"}, {"'", "&#39;"},   {"(", "&#40;"},
        {")", "&#41;"}, {"[", "&#91;"}, {"]", "&#93;"}, {"%m", "&#37;m"}, {"%M", "&#37;M"},
    };
    std::string escaped(text);
    for (const auto& [characters, entity] : entities)
        escaped = replaceAll(escaped, characters, entity);
    return escaped;
}

} // namespace

void Templates::addInstructions(InstructionTable& table)
{
    table.add("TMPL", [this](Argument a) {
        const auto names = a.fields();
        fill(trim(names[0]), trim(names[trim(names[1]).empty() ? 0 : 1]));
    });
}

void Templates::fill(std::string_view templateName, std::string_view outputName)
{
    const auto source = m_needs.folder.macro(templateName);
    const auto text = failingAs([&] { return "File not found: " + source; },
                                [&] { return readFile(m_needs.guard.readable(source), m_needs.guard); });
    const auto name = isAbsoluteName(outputName) ? std::string(outputName) : lower(outputName);
    if (m_needs.folder.data(name) == source)
        throw Error("A template cannot be its own output: " + source);
    // A page that a timer fills again and again asks about its place once, so that nobody need be there.
    const auto output = m_needs.guard.allows(name) ? m_needs.guard.writable(name) : std::nullopt;
    if (!output)
        return;
    const auto filled = containsNoCase(name, "htm")
                            ? replaceAll(filledPage(text), "\\n", "<BR>")
                            : replaceAll(m_needs.substitution.substituted(text, true), "\\n", lineEnd);
    writeFile(*output, concat(filled, lineEnd), m_needs.guard);
}

/// What was received is text and never markup, however the template comes by it.
std::string Templates::filledPage(std::string_view text)
{
    Latest& latest = m_needs.latest;
    auto fields = latest.lastDataFields;
    for (auto& field : fields)
        field = escapedForHtml(field);
    const QScopedValueRollback escapedFields(latest.lastDataFields, fields);
    const QScopedValueRollback escapedMessage(latest.lastMessage, escapedForHtml(latest.lastMessage));
    const QScopedValueRollback escapedBits(latest.digitalText, escapedForHtml(latest.digitalText));
    return m_needs.substitution.substituted(text, true);
}

} // namespace orvandel
