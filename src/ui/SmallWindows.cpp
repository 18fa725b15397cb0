#include "ui/SmallWindows.h"

#include "core/Options.h"
#include "macro/MacroEngine.h"
#include "objects/PlotObjects.h"
#include "settings/Link.h"
#include "ui/MainWindowNeeds.h"

namespace orvandel {

SmallWindows::SmallWindows(QWidget* parent, const MainWindowNeeds& n)
    : log(parent, {n.store, n.reports, n.logOptions, n.rawdatain, n.link, n.variables, n.objects.objTable})
    , messages(parent, n.lstMsgs, n.store)
    , values(parent,
             {n.store, n.statistics, n.ranges, n.plotOptions, n.dataBoxes, n.link, n.plot, n.objects.oBack})
    , dialogs(parent, {n.clock, n.prompts, n.reports, n.link, n.macros.substitution, n.variables})
{
}

void SmallWindows::addInstructions(InstructionTable& table)
{
    log.addInstructions(table);
    messages.addInstructions(table);
    values.addInstructions(table);
    dialogs.addInstructions(table);
}

} // namespace orvandel
