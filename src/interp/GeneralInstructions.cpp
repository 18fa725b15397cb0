#include "interp/GeneralInstructions.h"

#include "core/InputBuffer.h"
#include "core/KeywordTable.h"
#include "core/Options.h"
#include "core/PlotTime.h"
#include "interp/HistoryStamps.h"
#include "platform/Number.h"
#include "platform/Prompts.h"
#include "plot/Plot.h"
#include "settings/Link.h"

namespace orvandel {

void addQueueInstructions(InstructionTable& table, InputBuffer& rawdatain, Link& link)
{
    // The two differ before they get here: an "ADDQ" line is exempt from substitution.
    for (const auto* keyword : {"ADDQ", "QUEU"})
        table.add(keyword, [&](Argument a) { rawdatain.append(a.text()); });
    table.add("CLRQ", [&](Argument) { link.dropLines(); });
    // The rest of a macro or plot file that set a small size must not trip the guards against a fast device.
    table.add("QSIZ", [&](Argument a) {
        rawdatain.txtBuffer = a.trimmed();
        rawdatain.makeRoom();
    });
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

void addTimeInstructions(InstructionTable& table, PlotTime& time, const Clock& clock, Plot& plot,
                         Device& device)
{
    table.add("GETT", [&](Argument) { device.sendata(formatNumber(time.plotSeconds, "0.00")); });
    table.add("HISS", [&](Argument a) {
        const DayCount start = historyStart(a.text(), clock.now());
        plot.ResetPlot();
        time.beginHistory(start);
        plot.Grid();
    });
}

void addBellInstruction(InstructionTable& table, Prompts& prompts)
{
    table.add("BELL", [&](Argument) { prompts.beep(); });
}

} // namespace orvandel
