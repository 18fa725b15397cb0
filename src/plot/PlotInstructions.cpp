// The plot's keywords and value names.

#include "core/History.h"
#include "core/Options.h"
#include "core/Ranges.h"
#include "core/Statistics.h"
#include "platform/Number.h"
#include "plot/Drawings.h"
#include "plot/Plot.h"
#include "plot/PlotCommands.h"
#include "plot/PointerReadout.h"

namespace orvandel {

namespace {

void assign(Setting<bool>& setting, Argument a)
{
    setting = a.isOn();
}

void assign(Setting<double>& setting, Argument a)
{
    setting = a.number();
}

void assign(Setting<int>& setting, Argument a)
{
    setting = clampToInt(a.number(), INT16_MIN, INT16_MAX);
}

void assign(Setting<std::string>& setting, Argument a)
{
    setting = a.trimmed();
}

auto assigning(auto& setting)
{
    return [&setting](Argument a) { assign(setting, a); };
}

auto redrawing(Plot& plot, auto& setting)
{
    return [&plot, &setting](Argument a) {
        assign(setting, a);
        plot.redraw();
    };
}

/// A letter of "DISP" and "COLR", and what it stands for.
struct Element {
    char letter;
    Setting<bool> DisplayOptions::*shown;
    Setting<Colour> DisplayOptions::*colour;
};

constexpr Element elements[] = {
    {'D', &DisplayOptions::mnuDigital, &DisplayOptions::colorDigital},
    {'G', &DisplayOptions::mnuGrid, &DisplayOptions::colorGrid},
    {'A', &DisplayOptions::mnuAnalog, &DisplayOptions::colorAnalog},
    {'S', &DisplayOptions::mnuValues, &DisplayOptions::colorText},
    {'B', nullptr, &DisplayOptions::colorBack},
    {'R', &DisplayOptions::mnuDrawing, nullptr},
};

void setShown(DisplayOptions& options, std::string_view letters)
{
    for (const Element& element : elements) {
        if (element.shown)
            options.*element.shown = contains(letters, element.letter);
    }
}

void setColours(DisplayOptions& options, std::string_view letters)
{
    for (const Element& element : elements) {
        const auto digits = after(letters, element.letter).substr(0, 2);
        if (!element.colour || digits.empty() || !isDigit(digits[0]))
            continue;
        if (const double index = leadingNumber(digits); index < double(paletteColours.size()))
            options.*element.colour = QBColor(index);
    }
}

} // namespace

void Plot::addInstructions(InstructionTable& table)
{
    addAxisInstructions(table);
    addDisplayInstructions(table);
    addMaximumInstructions(table);
    m_pointer->addInstructions(table, m_needs.device);

    table.addSwitch("PLOT", m_needs.plotOptions.mnuPlotData);
    table.addSwitch("CMMR", m_needs.plotOptions.chkRstMMClear);
    table.addSwitch("WAVS", m_needs.plotOptions.mnuPlayWav);
    table.add("RSET", [this](Argument) { ResetPlot(); });
    table.add("CLMM", [this](Argument) { m_needs.statistics.cmdClearMM_Click(); });

    // These keep the blank that follows the keyword.
    WindowOptions& window = m_needs.windowOptions;
    for (const auto keyword : {"USRS", "STAT"})
        table.add(keyword, [&window](Argument a) { window.txtUserStatus = std::string(a.text()); });
    table.add("TITL", [&window](Argument a) { window.plotTitle = std::string(a.text()); });

    // Devices send these, but they have no effect.
    for (const auto keyword : {"PSND", "CLXY", "DELL", "FONT"})
        table.add(keyword, [](Argument) {});
}

void Plot::addAxisInstructions(InstructionTable& table)
{
    using Command = void (PlotCommands::*)();
    static constexpr std::pair<std::string_view, Command> menuCommands[] = {
        {"ASCL", &PlotCommands::mnuAutoScale_Click},  {"SFTU", &PlotCommands::mnuShiftUp_Click},
        {"SFTD", &PlotCommands::mnuShiftDown_Click},  {"SFTL", &PlotCommands::mnuShiftLeft_Click},
        {"SFTR", &PlotCommands::mnuShiftRight_Click}, {"DBLT", &PlotCommands::mnuDoubleT_Click},
        {"HLVT", &PlotCommands::mnuHalveT_Click},     {"DBLA", &PlotCommands::mnuDoubleA_Click},
        {"HLVA", &PlotCommands::mnuHalfA_Click},
    };
    for (const auto& entry : menuCommands)
        table.add(entry.first, [this, command = entry.second](Argument) { (commands().*command)(); });

    Ranges& ranges = m_needs.ranges;
    // Each end as sent: a device that moves its axis one end a line passes through ends that meet.
    table.add("AMIN", redrawing(*this, ranges.AMIN));
    table.add("AMAX", redrawing(*this, ranges.AMAX));
    table.add("AMUL", redrawing(*this, ranges.AMUL));
    table.add("AMSK", redrawing(*this, ranges.analogMask));
    table.add("XLBL", redrawing(*this, ranges.xLabel));
    table.add("YLBL", redrawing(*this, ranges.Aunits));
    table.add("RTIM", redrawing(*this, ranges.mnuRealTime));
    table.add("RGAP", redrawing(*this, ranges.mnuRGAP));
    table.add("TGAP", redrawing(*this, ranges.mnuTGAP));
    table.add("PMOD", redrawing(*this, ranges.plotMode));
    table.add("PAMT", assigning(m_needs.plotOptions.shiftPct));
    table.add("LOGY", [this](Argument a) { commands().setLogY(a.isOn()); });
    table.add("SPAN", [this](Argument a) {
        const Fields ends = a.fields();
        commands().cboASpans_click(concat(numberText(ends.number(0)), ',', numberText(ends.number(1))));
    });
    // Saved plots give TMAX in time units, but TMIN in seconds.
    table.add("TMAX", [this, &ranges](Argument a) {
        const auto seconds = m_coordinates->TConvert(a.text());
        ranges.tminSet = false;
        commands().cbotSpans_click("0," +
                                   numberText(seconds ? divide(*seconds, ranges.timeDivisor) : a.number()));
    });
    table.add("TMIN", [this, &ranges](Argument a) {
        const auto seconds = m_coordinates->TConvert(a.text());
        ranges.TMIN = seconds ? *seconds : a.number();
        ranges.tminSet = ranges.TMIN != 0;
        redraw();
    });
    table.add("TDIV", [this, &ranges](Argument a) {
        if (a.number() > 0) {
            ranges.timeDivisor = a.number();
            redraw();
        }
    });
    table.add("GRID", [this, &ranges](Argument a) {
        PlotCommands::setGridLines(ranges.gridLinesX, a.fields().number(0));
        PlotCommands::setGridLines(ranges.gridLinesY, a.fields().number(1));
        redraw();
    });
}

void Plot::addDisplayInstructions(InstructionTable& table)
{
    DisplayOptions& options = m_needs.displayOptions;
    table.addSwitch("SQRD", options.mnuSquareDig);
    table.add("REFR", [this](Argument) { redraw(); });
    table.add("CLRC", [this](Argument) { commands().mnuClrDraw_Click(); });
    table.add("DISP", [this, &options](Argument a) {
        setShown(options, upper(a.text()));
        setColours(options, upper(a.text()));
        redraw();
    });
    table.add("COLR", [this, &options](Argument a) {
        setColours(options, upper(a.text()));
        redraw();
    });
    table.add("BIMG", [this, &options](Argument a) {
        options.bgImageName = a.trimmed();
        m_drawings->checkBackground();
        redraw();
    });
}

void Plot::addMaximumInstructions(InstructionTable& table)
{
    PlotOptions& options = m_needs.plotOptions;
    table.addSwitch("SHFT", options.mnuShiftLeftMax);
    table.addSwitch("FLSH", options.mnuCircBuffer);
    table.add("FAMT", assigning(options.flushPct));
    table.add("SAMT", assigning(options.maxShiftPct));
    table.add("MAXS", [&options](Argument) { options.mnuResetStop = true; });
    table.add("MAXR", [&options](Argument) { options.mnuResetStop = false; });
    table.add("MAXT", [&options](Argument) { options.mnuMaxTimeReset = true; });
    table.add("MAXP", [&options](Argument) { options.mnuMaxTimeReset = false; });
    table.add("PNTS", [this, &options](Argument a) {
        if (a.number() < 1)
            return;
        m_needs.history.setMaxPoints(a.number());
        options.txtMaxDataPoints = std::to_string(m_needs.history.maxPoints());
        ResetPlot();
    });
}

void Plot::addDrawingKeywords()
{
    DrawingTable& table = m_drawings->keywords;
    WindowOptions& window = m_needs.windowOptions;
    PlotOptions& options = m_needs.plotOptions;
    for (const auto keyword : {"USRS", "STAT"})
        table.add(keyword, [&window](DrawingCall& call) { window.txtUserStatus = call.arguments; });
    table.add("TITL", [&window](DrawingCall& call) { window.plotTitle = call.arguments; });
    table.add("SHFT",
              [&options](DrawingCall& call) { assign(options.mnuShiftLeftMax, Argument(call.arguments)); });
    table.add("CMMR",
              [&options](DrawingCall& call) { assign(options.chkRstMMClear, Argument(call.arguments)); });
    table.add("CLMM", [this](DrawingCall&) { m_needs.statistics.cmdClearMM_Click(); });
}

void Plot::addValues(ValueTable& table)
{
    m_pointer->addValues(table);
}

} // namespace orvandel
