#include "macro/Expansion.h"

#include "core/Variables.h"
#include "platform/Error.h"
#include "platform/Text.h"

namespace orvandel {

namespace {

std::string reference(std::size_t index)
{
    return "%m" + std::to_string(index);
}

/// The highest variable below `limit` whose reference the text holds; "%m12" holds "%m1" too.
std::optional<std::size_t> highestReference(std::string_view text, std::size_t limit)
{
    std::optional<std::size_t> highest;
    for (auto at = text.find("%m"); at != text.npos; at = text.find("%m", at + 2)) {
        std::size_t index = 0;
        for (const char digit : text.substr(at + 2, 2)) {
            if (!isDigit(digit))
                break;
            index = index * 10 + std::size_t(digit - '0');
            if (index < limit)
                highest = std::max(highest.value_or(0), index);
            if (index == 0)
                break;
        }
    }
    return highest;
}

} // namespace

bool expand(std::string& text, std::string_view from, std::string_view to)
{
    auto at = from.empty() || from == to ? text.npos : text.find(from);
    if (at == text.npos)
        return false;

    std::string result;
    std::size_t done = 0;
    for (; at != text.npos; done = at + from.size(), at = text.find(from, done)) {
        if (result.append(text, done, at - done).append(to).size() > longestText)
            throw Error("Substituted text is too long");
    }
    text = std::move(result.append(text, done));
    return true;
}

void expandVariableNames(std::string& text, const Variables& variables)
{
    if (variables.macVarCount == 0 || containsNoCase(text, "!MVAR"))
        return;
    for (std::size_t index = 0; index < variables.macVarCount; ++index) {
        if (contains(text, variables.macVarNames[index]))
            expand(text, variables.macVarNames[index], reference(index));
    }
}

void expandVariables(std::string& text, const Variables& variables)
{
    for (std::optional<std::size_t> index = 100; (index = highestReference(text, *index));)
        expand(text, reference(*index), trim(variables.macVars[*index].text()));
}

} // namespace orvandel
