#include "core/Options.h"
#include "files/Files.h"
#include "plot/Plot.h"
#include "plot/PlotCommands.h"
#include "ui/MainMenus.h"
#include "ui/MainWindowNeeds.h"
#include "ui/MenuBuilder.h"
#include "ui/SmallWindows.h"
#include "ui/frmMain.h"

namespace orvandel {

namespace {

void fillAdvanced(const MenuBuilder& menu, DisplayOptions& display, WindowOptions& bars, PlotCommands& plot)
{
    const auto views = [&](bool page1) {
        return [&display, page1] {
            if (!display.mnuSplitScreenV)
                display.mnuView1 = page1;
        };
    };
    menu.toggle("mnuSplitScreenV", "Split Screen Vertical", display.mnuSplitScreenV)->setVisible(false);
    menu.choice("mnuView0", "View Page 0", display.mnuView1, false, {"F3"}, views(false));
    menu.choice("mnuView1", "View Page 1", display.mnuView1, true, {"F4"}, views(true));
    menu.choice("mnuDraw0", "Draw Page 0", display.mnuDraw1, false, {"Ctrl+F3"});
    menu.choice("mnuDraw1", "Draw Page 1", display.mnuDraw1, true, {"Ctrl+F4"});
    menu.command("mnuCLear0", "Clear Page 0", {"Shift+F3"}, [&] { plot.mnuCLear0_Click(); });
    menu.command("mnuClear1", "Clear Page 1", {"Shift+F4"}, [&] { plot.mnuClear1_Click(); });
    menu.separator();
    menu.toggle("mnuShowTool", "&Show toolbar", bars.mnuShowTool, {"F2"});
    menu.toggle("mnuShowMenu", "Show Menus", bars.mnuShowMenu, {"Ctrl+F2"});
    menu.toggle("mnuShowStatus", "Show Status and Scale Select", bars.mnuShowStatus);
}

} // namespace

void fillViewMenu(const MenuBuilder& menu, frmMain& window, const MainWindowNeeds& needs)
{
    SmallWindows& windows = window.smallWindows();
    DisplayOptions& display = needs.displayOptions;
    Files& files = needs.files;
    const auto redraw = [&plot = needs.plot] { plot.redraw(); };

    menu.command("mnuViewOptions", "&Configuration...", {}, [&] { window.mnuViewOptions_Click.notify(); });
    menu.command("mnuViewMsgs", "&Messages", {}, [&] { toggleWindow(windows.messages); });
    menu.command("mnuDisplayValues", "&Values", {}, [&] { toggleWindow(windows.values); });
    menu.command("mnuViewLog", "&Log (Debug/Immediate)", {}, [&] { toggleWindow(windows.log); });
    menu.command("mnuDatPlayer", "&Data Player", {}, [&] { files.mnuDatPlayer_Click(); });
    menu.separator();
    menu.toggle("mnuGrid", "Display Grid", display.mnuGrid, {}, redraw);
    menu.toggle("mnuDigital", "Display Digital", display.mnuDigital, {}, redraw);
    menu.toggle("mnuAnalog", "Display Analog", display.mnuAnalog, {}, redraw);
    menu.toggle("mnuDrawing", "Display Drawing", display.mnuDrawing, {}, redraw);
    menu.toggle("mnuValues", "Display Scales", display.mnuValues, {}, redraw);
    menu.separator();
    menu.toggle("mnuPlayWav", "Play WAV Files", needs.plotOptions.mnuPlayWav);
    fillAdvanced(menu.submenu("mnuViewPro", "Advanced..."), display, needs.windowOptions,
                 needs.plot.commands());
}

} // namespace orvandel
