#pragma once

#include <string>
#include <string_view>

namespace orvandel {

class Argument;
class InputBuffer;
class InstructionTable;
class Plot;
class Substitution;
struct Ranges;

/// "IFTH", "IFXY" and "FORP". None of them runs a line: they put lines in front of the input buffer. Their
/// own lines reach them without substitution.
class Conditionals {
public:
    Conditionals(InputBuffer& rawdatain, Substitution& substitution, Plot& plot, const Ranges& ranges);

    void addInstructions(InstructionTable& table);

private:
    void ifThen(Argument argument);
    std::string operand(std::string_view field);
    void ifMouseIn(Argument argument);
    bool isMouseIn(std::string_view region);
    void forEach(Argument argument);

    InputBuffer& m_buffer;
    Substitution& m_substitution;
    Plot& m_plot;
    const Ranges& m_ranges;
};

} // namespace orvandel
