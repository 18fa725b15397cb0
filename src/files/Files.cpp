#include "files/Files.h"

#include "files/player/frmPlayer.h"
#include "macro/MacroEngine.h"
#include "objects/PlotObjects.h"
#include "platform/Prompts.h"
#include "plot/Plot.h"
#include "settings/Link.h"

namespace orvandel {

Files::Files(const Needs& n)
    : logs({n.clock, n.prompts, n.shell, n.folder, n.guard, n.reports, n.fileOptions, n.inputOptions, n.time,
            n.plot})
    , logPlayer({n.prompts, n.guard, n.reports, n.rawdatain, n.time, n.link, logs})
    , settingsSection({n.ranges, n.plotOptions, n.displayOptions, n.inputOptions, n.macroOptions,
                       n.fileOptions, n.windowOptions, n.history, n.dataBoxes, n.rawdatain, n.link.settings})
    , objectSection({n.host, n.reports, n.windowOptions, n.objects})
    , loader({n.host, n.prompts, n.reports, n.plot, n.ranges, n.plotOptions, n.displayOptions, n.time,
              n.history, n.constantDrawings, n.statistics, n.lstMsgs, n.rawdatain})
    , plotFiles({n.clock, n.prompts, n.shell, n.folder, n.guard, n.reports, n.fileOptions, n.macroOptions,
                 n.windowOptions, n.time, n.history, n.constantDrawings, n.lstMsgs, n.plot, n.macros.routines,
                 settingsSection, objectSection, loader})
    , snapshots(
          {n.host, n.clock, n.folder, n.guard, n.reports, n.fileOptions, n.windowOptions, n.latest, n.plot})
    , printing({n.host, n.clock, n.prompts, n.reports, n.fileOptions, n.windowOptions, n.plot, snapshots})
    , m_needs(n)
    , m_actionsAtMax({n.reports, n.fileOptions, n.plotOptions, n.ranges, n.history, n.plot, logs, snapshots,
                      plotFiles, printing})
    , m_templates({n.folder, n.guard, n.macros.substitution, n.latest})
    , m_savedSettings({n.store, n.rawdatain, n.latest, n.ranges, n.plot.spans(), n.objects.objTable})
{
}

void Files::addKeywords(InstructionTable& instructions, ValueTable& values)
{
    const auto addAll = [&](auto&... parts) { (parts.addInstructions(instructions), ...); };
    addAll(logs, logPlayer, plotFiles, snapshots, printing, m_actionsAtMax, m_templates, m_savedSettings);
    logs.addValues(values);
}

void Files::pumpIdle()
{
    logs.flush();
    logPlayer.feed();
}

void Files::mnuDatPlayer_Click()
{
    const Needs& n = m_needs;
    if (n.link.mnuConnect)
        return n.prompts.inform(
            "Cannot play data while connected for new data\r\nPlease un-uncheck 'Connect'");
    if (m_player)
        m_player->close();
    m_player = new frmPlayer({n.host, n.clock, n.prompts, n.shell, n.folder, n.store, n.reports,
                              n.displayOptions, n.macroFiles, n.history, n.plot, plotFiles, snapshots});
    m_player->show();
}

} // namespace orvandel
