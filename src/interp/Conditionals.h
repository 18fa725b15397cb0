#pragma once

#include <string_view>

namespace orvandel {

class Argument;
class InputBuffer;
class InstructionTable;
class Substitution;
struct Ranges;

/// "IFTH", "IFXY" and "FORP". None of them runs a line: they put lines in front of the input buffer. Their
/// own lines reach them without substitution.
class Conditionals {
public:
    Conditionals(InputBuffer& rawdatain, Substitution& substitution, const Ranges& ranges);

    void addInstructions(InstructionTable& table);

private:
    void ifThen(Argument argument);
    void forEach(Argument argument);

    InputBuffer& m_buffer;
    Substitution& m_substitution;
    const Ranges& m_ranges;
};

} // namespace orvandel
