#include "interp/QueueInstructions.h"

#include "core/InputBuffer.h"
#include "core/KeywordTable.h"
#include "core/Options.h"

namespace orvandel {

void addQueueInstructions(InstructionTable& table, InputBuffer& rawdatain)
{
    // The two differ before they get here: an "ADDQ" line is exempt from substitution.
    for (const auto* keyword : {"ADDQ", "QUEU"})
        table.add(keyword, [&](Argument a) { rawdatain.append(a.text()); });
    table.add("QSIZ", [&](Argument a) { rawdatain.txtBuffer = a.trimmed(); });
}

void addDataFormatInstructions(InstructionTable& table, InputOptions& options)
{
    table.addSwitch("USEB", options.mnuUseBinary);
    table.addSwitch("CSUM", options.mnuUseChecksum);
    table.addSwitch("PARS", options.mnuSpecialParse);
    table.addSwitch("ERRT", options.mnuErrT);
    table.add("NUMB", [&](Argument a) { options.lenBinary = a.number(); });
    table.add("PCHR", [&](Argument a) { options.parseChar = a.trimmed().empty() ? " " : a.trimmed(); });
}

} // namespace orvandel
