#include "core/Options.h"
#include "core/Ranges.h"
#include "platform/Error.h"
#include "platform/Number.h"
#include "platform/Prompts.h"
#include "plot/Plot.h"
#include "plot/PlotCommands.h"
#include "settings/Link.h"
#include "settings/RecordDecoder.h"
#include "ui/MainMenus.h"
#include "ui/MainWindowNeeds.h"
#include "ui/MenuBuilder.h"
#include "ui/frmMain.h"

namespace orvandel {

namespace {

void mnuSetBytes_Click(Setting<double>& lenBinary, Prompts& prompts)
{
    const auto answer =
        prompts.input({"Enter the number of bytes in the data (excluding checksum):", numberText(lenBinary)});
    if (!answer || trim(*answer).empty())
        return;
    try {
        lenBinary = RecordDecoder::typedLength(*answer);
    } catch (const Error& refusal) {
        prompts.inform(refusal.what());
    }
}

void mnuParseChar_Click(Setting<std::string>& parseChar, Prompts& prompts)
{
    if (const auto answer = prompts.input({"Special Parse Delimiter", parseChar, "Parse Character"}))
        parseChar = *answer;
}

void addDataFormat(const MenuBuilder& menu, InputOptions& options, Prompts& prompts)
{
    menu.toggle("mnuUseBinary", "Use Binary Data", options.mnuUseBinary);
    menu.valueCommand("mnuSetBytes", "Number of Bytes (%1)", options.lenBinary,
                      [&] { mnuSetBytes_Click(options.lenBinary, prompts); });
    menu.toggle("mnuUseChecksum", "Use Binary Checksum", options.mnuUseChecksum);
    menu.separator();
    menu.toggle("mnuSpecialParse", "Use Special Parse Delimiter", options.mnuSpecialParse);
    menu.valueCommand("mnuParseChar", "Special Parse Delimiter (%1)", options.parseChar,
                      [&] { mnuParseChar_Click(options.parseChar, prompts); });
}

void fillAreaMode(const MenuBuilder& menu, Ranges& ranges, Plot& plot)
{
    const auto redraw = [&] { plot.redraw(); };
    menu.choice("mnuArea1", "0-100 Graduated Area", ranges.plotMode, 0, {},
                [&] { plot.commands().mnuArea1_Click(); });
    MenuBuilder::asRadio(menu.checkable(
        "mnuArea2", "0-255 Full Area", {}, [&] { plot.commands().mnuArea2_Click(); }, ranges.plotMode.changed,
        [&] { return ranges.plotMode != 0; }));
    menu.toggle("mnuRGAP", "Right Graphics Gap", ranges.mnuRGAP, {}, redraw);
    menu.toggle("mnuTGAP", "Top Graphics Gap", ranges.mnuTGAP, {}, redraw);
}

void fillAdvanced(const MenuBuilder& menu, const MainWindowNeeds& needs)
{
    PlotCommands& commands = needs.plot.commands();
    Link& link = needs.link;

    menu.toggle("mnuErrT", "ASCII Error Trap", needs.inputOptions.mnuErrT);
    menu.command("mnuClrDraw", "Clear Constant Drawings", {"Shift+F12"},
                 [&] { commands.mnuClrDraw_Click(); });
    menu.command("mnuClearQue", "Clear Queue", {"Shift+F11"}, [&] { link.mnuClearQue_Click(); });
    menu.separator();
    addDataFormat(menu, needs.inputOptions, needs.prompts);
    menu.separator();
    menu.valueCommand("mnuFlushAmount", "Flush Amount (%1%)", needs.plotOptions.flushPct,
                      [&] { commands.mnuFlushAmount_Click(); });
    menu.valueCommand("mnuShiftAamount", "Shift Amount (%1%)...", needs.plotOptions.maxShiftPct,
                      [&] { commands.mnuShiftAamount_Click(); });
    fillAreaMode(menu.submenu("mnuAreaMode", "Plot Mode"), needs.ranges, needs.plot);
    menu.toggle("mnuShowRedrawing", "Show redrawing", needs.displayOptions.mnuShowRedrawing);
    menu.toggle("mnuSquareDig", "Square digital lines", needs.displayOptions.mnuSquareDig);
}

} // namespace

void fillPlotMenu(const MenuBuilder& menu, frmMain& window, const MainWindowNeeds& needs)
{
    Link& link = needs.link;
    Plot& plot = needs.plot;
    PlotOptions& options = needs.plotOptions;

    menu.command("mnuConfigPort", "Configure Port", {}, [&] { window.mnuConfigPort_Click.notify(); });
    menu.checkedCommand("mnuConnect", "Connected", link.mnuConnect, {"F6"}, [&] { link.mnuConnect_Click(); });
    menu.toggle("mnuPlotData", "Plot Data", options.mnuPlotData, {"F7"});
    menu.command("mnuReset", "Reset Plot", {"F12"}, [&] { plot.ResetPlot(); });
    menu.command("mnuRefresh", "Refresh Plot", {"F5"}, [&] { plot.redraw(); });
    menu.separator();
    menu.choice("mnuMaxTimeReset", "Max based on time", options.mnuMaxTimeReset, true, {"F8"});
    menu.choice("mnuResetPntsMax", "Max based on data points", options.mnuMaxTimeReset, false, {"F9"});
    menu.toggle("mnuResetStop", "Stop at max", options.mnuResetStop);
    menu.toggle("mnuShiftLeftMax", "Shift Left at Max", options.mnuShiftLeftMax);
    menu.toggle("mnuCircBuffer", "Flush old Data Points", options.mnuCircBuffer, {"F11"});
    menu.separator();
    fillAdvanced(menu.submenu("mnuPlotPro", "Advanced..."), needs);
}

} // namespace orvandel
