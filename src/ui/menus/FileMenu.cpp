#include "core/Options.h"
#include "files/Files.h"
#include "platform/Number.h"
#include "platform/Prompts.h"
#include "settings/Link.h"
#include "ui/MainMenus.h"
#include "ui/MainWindowNeeds.h"
#include "ui/MenuBuilder.h"
#include "ui/frmMain.h"

namespace orvandel {

namespace {

void mnuSize_Click(Setting<double>& printSizePct, Prompts& prompts)
{
    if (const auto answer = prompts.input({"Enter size of the printed plot in %", numberText(printSizePct)}))
        printSizePct = leadingNumber(*answer);
}

void fillPrintOptions(const MenuBuilder& menu, FileOptions& options, Files& files, Prompts& prompts)
{
    menu.command("mnuFilePageSetup", "Page Set&up...", {}, [&] { files.printing.mnuFilePageSetup_Click(); });
    QAction* size = menu.valueCommand("mnuSize", "Plot Size (%1%)", options.printSizePct,
                                      [&] { mnuSize_Click(options.printSizePct, prompts); });
    QAction* several = menu.toggle("mnuMultiPrint", "Multiple plots per page", options.mnuMultiPrint);
    for (QAction* item : {size, several})
        files.printing.collecting.watch(item, [item](bool collecting) { item->setDisabled(collecting); });
    menu.command("mnuPrintNow", "Print now", {}, [&] { files.printing.mnuPrintNow_Click(); });
    menu.command("mnuKillPrint", "Delete print job", {}, [&] { files.printing.mnuKillPrint_Click(); });
}

} // namespace

void fillFileMenu(const MenuBuilder& menu, frmMain& window, const MainWindowNeeds& needs)
{
    Files& files = needs.files;

    menu.command("mnuNew", "&New Plot", {"Ctrl+Z"}, [&] { window.mnuNew_Click.notify(); });
    menu.command("mnuFileSavePlot", "&Save Plot", {"Ctrl+S"},
                 [&] { files.plotFiles.mnuFileSavePlot_Click(); });
    menu.command("mnuOpenPlot", "&Open Plot", {"Ctrl+O"}, [&] { files.plotFiles.mnuOpenPlot_Click(); });
    menu.separator();
    menu.command("mnuSnapshot", "Take Snapshot", {"Ctrl+N"}, [&] { files.snapshots.mnuSnapshot_Click(); });
    menu.command("mnuClipboard", "Snapshop to Clipboard", {"Ctrl+C"},
                 [&] { files.snapshots.mnuClipboard_Click(); });
    menu.separator();
    menu.command("mnuFilePrint", "&Print...", {"Ctrl+P"}, [&] { files.printing.mnuFilePrint_Click(); });
    fillPrintOptions(menu.submenu("mnuPrintOptions", "Print Options"), needs.fileOptions, files,
                     needs.prompts);
    menu.separator();
    menu.checkedCommand("mnuForm", "Save/Print/snap entire form", needs.fileOptions.mnuForm, {},
                        [&] { files.plotFiles.mnuForm_Click(); });
    menu.separator();
    menu.toggle("mnuAutoConnect", "Auto Connect and Plot on Startup", needs.link.settings.mnuAutoConnect);
    menu.toggle("mnuErrorStop", "Stop plot on errors", needs.inputOptions.mnuErrorStop)->setVisible(false);
    menu.toggle("mnuReqApp", "Security Request", needs.security.mnuReqApp);
    menu.command("mnu_assoc", "Update Associations for .vqm, .plt", {},
                 [&] { window.mnu_assoc_Click.notify(); });
    menu.separator();
    menu.command("mnuFileExit", "E&xit", {}, [&] { window.close(); });
}

} // namespace orvandel
