#include "core/Options.h"
#include "core/Ranges.h"
#include "plot/Plot.h"
#include "plot/PlotCommands.h"
#include "ui/MainMenus.h"
#include "ui/MainWindowNeeds.h"
#include "ui/MenuBuilder.h"

namespace orvandel {

namespace {

void addAnalogAxis(const MenuBuilder& menu, const Ranges& ranges, PlotCommands& plot)
{
    menu.command("mnuAmin", "Analog Min...", {}, [&] { plot.mnuAmin_Click(); });
    menu.command("mnuAmax", "Analog Max...", {}, [&] { plot.mnuAmax_Click(); });
    menu.command("mnuYlabel", "Y Axis Label", {}, [&] { plot.mnuYlabel_Click(); });
    menu.checkedCommand("mnuLogY", "Logarithmic Y Scale", ranges.mnuLogY, {"Ctrl+L"},
                        [&] { plot.mnuLogY_Click(); });
    menu.valueCommand("mnuValueMask", "Value Mask (%1)...", ranges.analogMask,
                      [&] { plot.mnuValueMask_Click(); });
    menu.command("mnuDoubleA", "Double Analog", {}, [&] { plot.mnuDoubleA_Click(); });
    menu.command("mnuHalfA", "Halve Analog", {}, [&] { plot.mnuHalfA_Click(); });
    menu.command("mnuShiftUp", "Shift Analog Up", {}, [&] { plot.mnuShiftUp_Click(); });
    menu.command("mnuShiftDown", "Shift Analog Down", {}, [&] { plot.mnuShiftDown_Click(); });
}

void addTimeAxis(const MenuBuilder& menu, const Ranges& ranges, PlotCommands& plot)
{
    const MenuBuilder base = menu.submenu("mnuTimeBase", "Time Base");
    base.command("mnuHours", "Hours", {}, [&] { plot.mnuHours_Click(); });
    base.command("mnuMin", "Minutes", {}, [&] { plot.mnuMin_Click(); });
    base.command("mnuSec", "Seconds", {}, [&] { plot.mnuSec_Click(); });
    base.separator();
    base.checkedCommand("mnuRealTime", "Real Time", ranges.mnuRealTime, {"Ctrl+R"},
                        [&] { plot.mnuRealTime_Click(); });

    menu.command("mnuTmin", "Time Min...", {}, [&] { plot.mnuTmin_Click(); });
    menu.command("mnuTmax", "Time Max...", {}, [&] { plot.mnuTmax_Click(); });
    menu.command("mnuCustomTime", "Custom X Axis Label", {}, [&] { plot.mnuCustomTime_Click(); });
    menu.command("mnuDoubleT", "Double Time", {}, [&] { plot.mnuDoubleT_Click(); });
    menu.command("mnuHalveT", "Halve Time", {}, [&] { plot.mnuHalveT_Click(); });
    menu.command("mnuShiftLeft", "Shift Left", {}, [&] { plot.mnuShiftLeft_Click(); });
    menu.command("mnuShiftRight", "Shift Right", {}, [&] { plot.mnuShiftRight_Click(); });
}

} // namespace

void fillAxisMenu(const MenuBuilder& menu, frmMain&, const MainWindowNeeds& needs)
{
    PlotCommands& plot = needs.plot.commands();

    menu.command("mnuAutoScale", "Auto Scale", {"Ctrl+A"}, [&] { plot.mnuAutoScale_Click(); });
    const MenuBuilder gridLines = menu.submenu("mnuGridLines", "Grid Lines");
    gridLines.command("mnuGridX", "X (Time) Axis", {}, [&] { plot.mnuGridX_Click(); });
    gridLines.command("mnuGridY", "Y (analog) Axis", {}, [&] { plot.mnuGridY_Click(); });
    menu.valueCommand("mnuShiftvar", "Shift plot amount (%1%)", needs.plotOptions.shiftPct,
                      [&] { plot.mnuShiftvar_Click(); });
    menu.separator();
    addAnalogAxis(menu, needs.ranges, plot);
    menu.separator();
    addTimeAxis(menu, needs.ranges, plot);
}

} // namespace orvandel
