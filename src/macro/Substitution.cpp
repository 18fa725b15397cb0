#include "macro/Substitution.h"

#include "core/Reports.h"
#include "core/Variables.h"
#include "macro/Evaluator.h"
#include "macro/Expansion.h"
#include "macro/LookupFile.h"
#include "macro/NamedValues.h"
#include "platform/Text.h"

#include <algorithm>
#include <bitset>

namespace orvandel {

namespace {

constexpr auto npos = std::string::npos;
constexpr auto place = "frmmain.replaceData";

constexpr std::string_view exemptWords[] = {"BUTC", "ADDQ", "IFTH", "LOGR",
                                            "MREQ", "IFXY", "FORP", "(CR)'!RAW!"};
constexpr std::string_view exemptObjectWords[] = {".CODE", ".C=", ".U="};

/// ".UPDATE" marks an update text, which is substituted when it is applied. Where it closes a parenthesised
/// name, it is a property of that name, which a control called "Update" answers like any other.
bool holdsUpdateText(std::string_view text)
{
    constexpr std::string_view word = ".UPDATE";
    for (auto at = text.find(word); at != npos; at = text.find(word, at + 1)) {
        if (!text.substr(at + word.size()).starts_with(')'))
            return true;
    }
    return false;
}

/// The words count wherever they stand, not only as the line's keyword.
bool isExempt(std::string_view line)
{
    const auto text = upper(line);
    const auto occurs = [&](std::string_view word) { return contains(text, word); };
    return std::ranges::any_of(exemptWords, occurs) || holdsUpdateText(text) ||
           (occurs("POBJ") && std::ranges::any_of(exemptObjectWords, occurs));
}

/// Ends a pass in which values keep bringing new names. A short line gets thousands of rounds, a long one
/// fewer.
class Rounds {
public:
    void count(std::string_view line)
    {
        m_work += line.size() + leastWork;
        if (m_work > mostWork || line.size() > longestText)
            throw Error("Substitution does not end");
    }

private:
    static constexpr std::size_t leastWork = 16 << 10;
    static constexpr std::size_t mostWork = 128 << 20;

    std::size_t m_work = 0;
};

} // namespace

Substitution::Substitution(const Variables& variables, const NamedValues& values, LookupFile& lookupFile,
                           Evaluator& evaluator, Reports& reports)
    : m_variables(variables)
    , m_values(values)
    , m_lookupFile(lookupFile)
    , m_evaluator(evaluator)
    , m_reports(reports)
{
}

void Substitution::replacedata(std::string& line, bool force)
{
    if (!hasWork(line) || (!force && isExempt(line)))
        return;

    std::string result = line;
    replaceParentheses(result);
    expandVariableNames(result, m_variables);
    if (contains(result, "%m&"))
        expand(result, "%m&", "%m" + m_variables.macPointer);
    macMathIn(result);
    m_evaluator.macMath(result);
    expandVariables(result, m_variables);
    line = std::move(result);
}

std::string Substitution::substituted(std::string_view text, bool force)
{
    std::string line(text);
    replacedata(line, force);
    return line;
}

std::string Substitution::verbatim(std::string_view line)
{
    if (isExempt(line))
        return std::string(line);
    std::string kept;
    kept.reserve(line.size());
    for (const char c : line) {
        if (c == '(' || c == ')' || c == '[' || c == ']')
            kept += concat('[', std::to_string(int(c)), ",CHR]");
        else
            kept += c;
    }
    return kept;
}

std::string Substitution::verbatimTwice(std::string_view text)
{
    constexpr std::size_t mostBrackets = 400;
    const auto once = verbatim(text);
    if (once == text || std::ranges::count(once, '[') > std::ptrdiff_t(mostBrackets / 2))
        return once;
    std::string twice;
    std::size_t brackets = 0;
    for (const char c : once) {
        // The first pass gives the brackets equal to one the same value at once, and would then take the new
        // brackets among them for its own; so no two are alike, nor like one of the second pass.
        if (c == '[' || c == ']')
            twice += concat('[', std::to_string(int(c)), ",CHR", std::string(++brackets, ' '), ']');
        else
            twice += c;
    }
    return twice;
}

bool Substitution::hasWork(std::string_view line) const
{
    std::bitset<256> present;
    for (const unsigned char c : line)
        present[c] = true;
    if (present['('] || present['['] || (present['%'] && present['m']) ||
        (present['!'] && Evaluator::isInstruction(line)))
        return true;

    const auto names = m_variables.macVarNames.begin();
    return std::any_of(names, names + m_variables.macVarCount, [&](const std::string& name) {
        return !name.empty() && present[static_cast<unsigned char>(name.front())] && contains(line, name);
    });
}

/// The last "(" comes first, so an inner value becomes part of the outer name.
void Substitution::replaceParentheses(std::string& text)
{
    Rounds rounds;
    for (std::size_t open; (open = text.rfind('(')) != npos; rounds.count(text)) {
        const auto close = text.find(')', open);
        if (close == npos)
            return;
        const auto group = text.substr(open, close + 1 - open);
        if (!expand(text, group, valueOf(std::string_view(group).substr(1, group.size() - 2))))
            return;
    }
}

std::string Substitution::valueOf(std::string_view name)
{
    auto value = m_values.macValues(name).text();
    if (!contains(name, "::"))
        return value;

    std::string pointed(name);
    expand(pointed, "&", m_variables.macPointer);
    const auto mark = pointed.find("::");
    const auto key = from(pointed, mark + 2);
    if (value == pointed && !trim(key).empty())
        return lookUp(pointed.substr(0, mark), key).value_or(value);
    return value;
}

std::optional<std::string> Substitution::lookUp(std::string_view list, std::string_view key)
{
    try {
        auto value = m_lookupFile.find(list, key);
        m_lookupFailure.clear();
        return value;
    } catch (const Error& error) {
        // Every data line may miss the same file, and must not fill the disk with saying so.
        if (std::exchange(m_lookupFailure, error.what()) != error.what())
            m_reports.ErrTrap(place, error.what());
        return {};
    }
}

/// From right to left, so nested brackets work from the inside out.
void Substitution::macMathIn(std::string& text)
{
    Rounds rounds;
    for (auto open = text.rfind('['); open != npos; rounds.count(text)) {
        const auto close = text.find(']', open);
        if (close == npos)
            return;
        const auto group = text.substr(open, close + 1 - open);
        const auto value = m_evaluator.bracket(std::string_view(group).substr(1, group.size() - 2));

        // Equal brackets further left get the same value, which moves the place to go on from.
        auto rest = text.substr(open);
        text.resize(open);
        expand(text, group, value);
        expand(rest, group, value);
        open = text.rfind('[');
        text += rest;
    }
}

} // namespace orvandel
