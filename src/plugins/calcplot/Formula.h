#pragma once

#include <string>
#include <string_view>

namespace orvandel {

/// One formula: a chain `Func(InitVal op1 Slope) op2 Offset op3 val3`, a comparison with an action, or
/// "SKIP". Operands are kept as they were written, and looked up in each pass.
struct TypeCalcFormula {
    /// Formula `number` as it is at the start.
    static TypeCalcFormula initial(std::size_t number);

    bool isSkipped() const { return Func == "SKIP"; }
    bool isIf() const { return Func == "IF"; }
    bool hasOwnName() const { return !Name.starts_with("fName"); }

    /// Takes the fields of a FUNC string, of which the empty ones change nothing, and resets the value.
    void read(std::string_view definition);
    /// The FUNC string.
    std::string definition() const;
    /// The formula as one would write it down.
    std::string description() const;

    std::string Name;
    std::string Func = "SKIP";
    std::string ResetVal = "0";
    /// The latest result. A skipped formula keeps what it is given, and so serves as a variable.
    std::string value;

    std::string InitVal = "0";
    std::string op1 = "+";
    std::string Slope = "0";
    std::string op2 = "+";
    std::string Offset = "0";
    std::string op3 = "+";
    std::string val3 = "0";
    std::string Places = "3";

    std::string ifVal1;
    std::string ifEq;
    std::string ifVal2;
    std::string ifChoice;
    std::string ifThen;
};

} // namespace orvandel
