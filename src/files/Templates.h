#pragma once

#include "core/KeywordTable.h"

namespace orvandel {

class FileGuard;
class ProgramFolder;
class Substitution;
struct Latest;

/// "!TMPL": writes a copy of a template file with the current values put in.
class Templates {
public:
    struct Needs {
        const ProgramFolder& folder;
        FileGuard& guard;
        Substitution& substitution;
        Latest& latest;
    };

    explicit Templates(const Needs& needs)
        : m_needs(needs)
    {
    }

    void addInstructions(InstructionTable& table);

private:
    void fill(std::string_view templateName, std::string_view outputName);
    std::string filledPage(std::string_view text);

    Needs m_needs;
};

} // namespace orvandel
