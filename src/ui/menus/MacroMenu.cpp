#include "core/Options.h"
#include "core/Variables.h"
#include "macro/MacroEngine.h"
#include "ui/MainMenus.h"
#include "ui/MainWindowNeeds.h"
#include "ui/MenuBuilder.h"
#include "ui/frmMain.h"

namespace orvandel {

namespace {

void fillAdvanced(const MenuBuilder& menu, MacroOptions& options, MacroEngine& macros)
{
    menu.toggle("mnuNewPStartup", "Run default macro on New Plot", options.mnuNewPStartup, {"Ctrl+V"});
    menu.toggle("mnuUseDefault", "Use '.Default' macro routine", options.mnuUseDefault, {"Ctrl+D"});
    menu.toggle("mnuUseA", "Use analog data for macro only", options.mnuUseA, {"Ctrl+U"});
    menu.toggle("mnuUseMsgs", "Use messages for macro", options.mnuUseMsgs);
    menu.toggle("mnuMacTimed", "Use .Timer Routine ", options.mnuMacTimed, {"Ctrl+T"},
                [&] { macros.tmrMac.followCheckMark(); });
    menu.valueCommand("mnuMacTimerInt", "%1", macros.tmrMac.caption,
                      [&] { macros.commands.mnuMacTimerInt_Click(); });
    menu.toggle("mnuUsePlotMax", "Use .PlotMax Routine", options.mnuUsePlotMax)->setVisible(false);
    menu.toggle("mnuMacReset", "Use .Reset Routine", options.mnuMacReset);
    menu.toggle("mnuMacClick", "Use .DblClick Routine", options.mnuMacClick);
}

} // namespace

void fillMacroMenu(const MenuBuilder& menu, frmMain& window, const MainWindowNeeds& needs)
{
    MacroCommands& commands = needs.macros.commands;
    MacroOptions& options = needs.macroOptions;
    SettingsStore& store = needs.store;

    menu.command("mnuMacLoad", "Run Macro", {"Ctrl+M"}, [&] { commands.mnuMacLoad_Click(); });
    menu.separator();
    menu.valueCommand("mnuDefStartupmac", "Select Start-Up macro (%1)", needs.macroFiles.StartUpMacT,
                      [&] { commands.mnuDefStartupmac_Click(); });
    menu.toggle("mnuUseStartup", "Run Start-Up Macro on load", options.mnuUseStartup, {},
                [&] { store.section().saveBool("startup", options.mnuUseStartup); });
    menu.command("mnuRunSU", "Run Start-up Macro", {"Ctrl+F1"}, [&] { commands.mnuRunSU_Click(); });
    menu.separator();
    menu.command("mnuSaveCurrent", "Edit Macros with Macro Builder", {},
                 [&] { window.mnuSaveCurrent_Click.notify(); });
    menu.command("mnuEditMacro", "Edit Macro with notepad", {"Ctrl+E"},
                 [&] { commands.mnuEditMacro_Click(); });
    menu.command("mnuLUF", "Edit Lookup File", {}, [&] { commands.mnuLUF_Click(); });
    fillAdvanced(menu.submenu("mnubar444", "Advanced..."), options, needs.macros);
}

} // namespace orvandel
