#pragma once

#include "core/InputBuffer.h"
#include "core/KeywordTable.h"
#include "core/Reports.h"
#include "platform/Timer.h"
#include "settings/Link.h"

namespace orvandel {

/// Takes lines from the input buffer whenever there are any, and hands instructions to their owners.
class Pump {
public:
    Pump(Clock& clock, Link& link, InputBuffer& rawdatain, const InstructionTable& instructions,
         Reports& reports);

private:
    void ProcessData();

    Link& m_link;
    InputBuffer& m_buffer;
    const InstructionTable& m_instructions;
    Reports& m_reports;
    Timer m_timer;
};

} // namespace orvandel
