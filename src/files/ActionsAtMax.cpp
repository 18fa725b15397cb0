#include "files/ActionsAtMax.h"

#include "core/History.h"
#include "core/Ranges.h"
#include "core/Reports.h"
#include "files/Logs.h"
#include "files/PlotFiles.h"
#include "files/Printing.h"
#include "files/Snapshots.h"
#include "plot/Plot.h"

namespace orvandel {

ActionsAtMax::ActionsAtMax(const Needs& needs)
    : m_needs(needs)
{
    needs.plot.checkingMax.connect(this, [this](double plotSeconds) { check(plotSeconds); });
    // The very next line may reach the maximum anew, so leaving it must be seen between two checks.
    needs.plot.wasReset.connect(this, [this] { m_late = false; });
    needs.ranges.TMAX.changed.connect(this, [this] { m_late = false; });
    needs.history.changed.connect(this, [this] { m_full = m_full && m_needs.history.isFull(); });
}

void ActionsAtMax::addInstructions(InstructionTable& table)
{
    FileOptions& options = m_needs.options;
    table.addSwitch("ASNP", options.mnuAutoSnap);
    table.addSwitch("ASAV", options.mnuAutoSave);
    table.addSwitch("APRN", options.mnuAutoPrint);
    table.add("AUTT", [&](Argument) { options.mnuAutoTime = true; });
    table.add("AUTP", [&](Argument) { options.mnuAutoTime = false; });
}

void ActionsAtMax::check(double plotSeconds)
{
    const FileOptions& options = m_needs.options;
    const bool late = options.mnuAutoTime && plotSeconds >= m_needs.ranges.TMAX;
    const bool full = !(options.mnuAutoTime && m_needs.plotOptions.mnuCircBuffer) && m_needs.history.isFull();
    const bool reached = (late && !m_late) || (full && !m_full);
    m_late = late;
    m_full = full;
    if (!reached)
        return;
    // These take time, during which no timer would flush the logs.
    if (options.mnuAutoSnap || options.mnuAutoSave || options.mnuAutoPrint)
        m_needs.logs.flush();
    if (options.mnuAutoSnap)
        m_needs.snapshots.autoSnapshot();
    if (options.mnuAutoSave)
        m_needs.reports.attempt([this] { m_needs.plotFiles.autoSave(); });
    if (options.mnuAutoPrint)
        m_needs.printing.mnuFilePrint_Click();
}

} // namespace orvandel
