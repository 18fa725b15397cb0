#pragma once

#include "core/InputBuffer.h"

namespace orvandel {

class Reports;
struct InputOptions;

/// The "ASCII Error Trap": it turns away received lines that noise has damaged. Lines that the program
/// queued itself never crossed a wire, so they always pass.
class LineCheck {
public:
    LineCheck(const InputOptions& options, InputBuffer& rawdatain, Reports& reports);

    /// Takes the braces off a good line; reports a bad one.
    bool accepts(InputBuffer::Line& line);

private:
    bool hasGoodBraces(std::string_view line);
    bool hasGoodCharacters(std::string_view line);
    bool reject(std::string_view entry, std::string_view status);

    const InputOptions& m_options;
    bool& m_bracecheck;
    Reports& m_reports;
};

} // namespace orvandel
