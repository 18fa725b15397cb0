#pragma once

#include "platform/Value.h"

#include <string>
#include <string_view>

namespace orvandel {

class NamedValues;
class Reports;
struct LogOptions;
struct MacroNeeds;
struct Variables;

/// Carries out "!MATH target = A, operator, B" and the expressions between brackets. A failure throws the
/// text to report and leaves the target as it was.
class Evaluator {
public:
    Evaluator(const MacroNeeds& needs, const NamedValues& values);

    static bool isInstruction(std::string_view line);

    /// Does nothing for a line that is no "!MATH" instruction.
    void macMath(std::string_view strMath);

    /// What stands in place of a bracket: the value of an expression, or the target of an assignment.
    std::string bracket(std::string_view expression);

private:
    struct Outcome {
        std::size_t target;
        /// False for a comparison, and for a word that means nothing.
        bool isOperation;
    };

    Outcome evaluate(std::string_view body);
    std::string operand(std::string_view field) const;
    std::string traceTail(std::string body) const;

    Variables& m_variables;
    const NamedValues& m_values;
    const LogOptions& m_logOptions;
    Reports& m_reports;
};

} // namespace orvandel
