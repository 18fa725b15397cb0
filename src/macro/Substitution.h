#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvandel {

class Evaluator;
class LookupFile;
class NamedValues;
class Reports;
struct Variables;

/// Puts values into a line before it is interpreted: "(names)", "(list::key)", named variables, "[brackets]"
/// and "%m" variables. It also carries out a "!MATH" line.
class Substitution {
public:
    Substitution(const Variables& variables, const NamedValues& values, LookupFile& lookupFile,
                 Evaluator& evaluator, Reports& reports);

    /// Lines that carry code for later are left alone unless `force` is set. "(CR)" leaves a bare CR in the
    /// line, in brace mode too. A failure throws the text to report and leaves `line` as it was.
    /// A line with nothing to substitute costs one scan.
    void replacedata(std::string& line, bool force = false);

    /// The same on a copy.
    std::string substituted(std::string_view text, bool force = false);

    /// `line` written so that substituting it gives it back as it stands: parentheses and square brackets
    /// become brackets that yield them. A line that is left alone stays as it is. What no text can keep is a
    /// "%m" and a number, and the name of a named variable.
    static std::string verbatim(std::string_view line);
    /// The same for a text that is substituted twice, in its line and once more on its own, as a tool tip
    /// is. Its size grows with the square of its brackets, so one of more than 200 keeps them only once.
    static std::string verbatimTwice(std::string_view text);

private:
    bool hasWork(std::string_view line) const;
    void replaceParentheses(std::string& text);
    std::string valueOf(std::string_view name);
    std::optional<std::string> lookUp(std::string_view list, std::string_view key);
    void macMathIn(std::string& text);

    const Variables& m_variables;
    const NamedValues& m_values;
    LookupFile& m_lookupFile;
    Evaluator& m_evaluator;
    Reports& m_reports;
    /// Why the last look-up could not read its file.
    std::string m_lookupFailure;
};

} // namespace orvandel
