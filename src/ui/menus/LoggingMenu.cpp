#include "core/Options.h"
#include "files/Files.h"
#include "ui/MainMenus.h"
#include "ui/MainWindowNeeds.h"
#include "ui/MenuBuilder.h"

namespace orvandel {

void fillLoggingMenu(const MenuBuilder& menu, frmMain&, const MainWindowNeeds& needs)
{
    Files& files = needs.files;
    FileOptions& options = needs.fileOptions;

    menu.command("mnuOpenDat", "Open Data File", {}, [&] { files.logs.mnuOpenDat_Click(); });
    menu.command("mnuOpenMsg", "Open Message File", {}, [&] { files.logs.mnuOpenMsg_Click(); });
    menu.separator();
    menu.command("mnuPlotLogRaw", "Plot from Data Log", {}, [&] { files.logPlayer.mnuPlotLogRaw_Click(); });
    menu.command("mnuLogPlot", "Plot from Data Log Using Time", {},
                 [&] { files.logPlayer.mnuLogPlot_Click(); });
    menu.separator();
    menu.toggle("mnuTimeStamp", "Time Stamp data and messages", options.mnuTimeStamp);
    menu.separator();
    menu.toggle("mnuSavDat", "Save Data to File", options.mnuSavDat, {"Ctrl+F5"});
    menu.command("mnuDelDat", "Delete Data File", {"Ctrl+Shift+F5"}, [&] { files.logs.mnuDelDat_Click(); });
    menu.separator();
    menu.toggle("mnuSaveMsgs", "Save Messages to File", options.mnuSaveMsgs, {"Ctrl+F6"});
    menu.command("mnuDelMsgs", "Delete Message File", {"Ctrl+Shift+F6"},
                 [&] { files.logs.mnuDelMsgs_Click(); });
    menu.separator();
    menu.toggle("mnuAutoSave", "Auto Save Plot File at Max", options.mnuAutoSave, {"Ctrl+F7"});
    menu.toggle("mnuAutoSnap", "Auto Snapshot at Max", options.mnuAutoSnap, {"Ctrl+F8"});
    menu.toggle("mnuAutoPrint", "Auto Print at Max", options.mnuAutoPrint, {"Ctrl+F9"});
    menu.choice("mnuAutoPoints", "Base on Points", options.mnuAutoTime, false, {"Ctrl+F11"});
    menu.choice("mnuAutoTime", "Base on Time", options.mnuAutoTime, true, {"Ctrl+F12"});
}

} // namespace orvandel
