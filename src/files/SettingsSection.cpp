#include "files/SettingsSection.h"

#include "core/History.h"
#include "core/InputBuffer.h"
#include "core/Ranges.h"
#include "core/Variables.h"
#include "macro/Substitution.h"
#include "platform/Number.h"
#include "platform/Text.h"
#include "platform/TextFile.h"
#include "settings/PortSettings.h"

namespace orvandel {

namespace {

bool isPresent(std::string_view section)
{
    return !trim(section).empty();
}

} // namespace

class SettingsSection::Lines {
public:
    Lines(bool withComments, bool verbatim)
        : m_withComments(withComments)
        , m_verbatim(verbatim)
    {
    }

    /// Adds the line that the pieces make, after its comment if it has one.
    void add(std::string_view comment, const auto&... pieces)
    {
        if (m_withComments && !comment.empty())
            text += concat(lineEnd, "' ", comment);
        const auto line = concat(pieces...);
        text += concat(lineEnd, m_verbatim ? Substitution::verbatim(line) : line);
    }

    void addIf(bool wanted, std::string_view comment, const auto&... pieces)
    {
        if (wanted)
            add(comment, pieces...);
    }

    void addUnless(const std::string& value, std::string_view usual, std::string_view comment,
                   const char* keyword)
    {
        addIf(value != usual, comment, keyword, value);
    }

    void addUnless(double value, double usual, std::string_view comment, const char* keyword)
    {
        addIf(value != usual, comment, keyword, signPositionText(value));
    }

    std::string text = "'Set as default macro\r\n!DEFS (ME)";

private:
    bool m_withComments;
    /// A plot file's texts are to come back as they stand, where a macro's are substituted when it runs.
    bool m_verbatim;
};

std::string SettingsSection::BuildData(BuildOptions& options, SectionForm form) const
{
    const bool forMacro = form == SectionForm::Macro;
    Lines lines(forMacro && options.chkComments, !forMacro);
    if (forMacro) {
        addOpening(lines, options);
        addBehaviour(lines, options);
        addLogging(lines);
        addDataFormat(lines);
    }
    addPlot(lines);
    addControls(lines, options);
    if (forMacro)
        addClosing(lines, options);
    return lines.text;
}

void SettingsSection::addOpening(Lines& lines, BuildOptions& options) const
{
    lines.addIf(options.chkNEWP, "Disable New Plot Macro Startup", "!RSET\r\n!NPSU OFF");
    lines.addIf(options.chkNEWP, "Start a new plot", "!NEWP");
    // Only now, since a new plot goes back to the stored port settings.
    if (options.chkPort)
        addPort(lines);
    lines.addIf(isPresent(options.txtObjects), {}, "!MACR .OBJECTS");
    lines.addIf(options.chkPaging, "View Page 1 for page switching", "@VPG1");
    if (options.chkPaging && !contains(options.txtDef, "CPY0"))
        options.txtDef += "\r\n~CPY0\r\n";
}

void SettingsSection::addPort(Lines& lines) const
{
    const PortSettings& port = m_needs.port;
    // A macro is passed around, so its password field stays empty; that keeps the password in force.
    const auto fields = port.optTCP ? std::vector<std::string>{"TCP", port.txtIP, port.txtPort, {}}
                                    : std::vector<std::string>{port.cboCom,
                                                               port.cboBaud,
                                                               port.cboBits,
                                                               port.cboParity,
                                                               port.cboStopBits,
                                                               m_needs.rawdatain.txtBuffer,
                                                               signPositionText(*port.chkDTR),
                                                               signPositionText(*port.chkRts),
                                                               signPositionText(*port.chkRTS_ON)};
    lines.add("Port configuration", "!PORT ", join(fields, ","));
    if (port.chkMicroEcho)
        lines.add("Micro echos data", "!ECHO ON");
    else
        lines.add("Micro does not echo data", "!ECHO OFF");
}

void SettingsSection::addBehaviour(Lines& lines, const BuildOptions& options) const
{
    const FileOptions& files = m_needs.fileOptions;
    const MacroOptions& macros = m_needs.macroOptions;
    const InputOptions& input = m_needs.inputOptions;
    const bool hasRoutines =
        isPresent(options.txtDef + options.txtReset + options.txtTimer + options.txtdblClick);

    lines.addIf(files.mnuForm, "Use entire form for saves/printing", "!FORM ON");
    lines.addIf(hasRoutines, "Set as default/startup macro", "!DEFS (ME)");
    lines.addUnless(numberText(files.printSizePct), "100", "Set size of printed plots", "!PSIZ ");
    lines.addIf(files.mnuMultiPrint, "Print multiple plots per page", "!MPRN ON");
    lines.addIf(macros.mnuNewPStartup, "Run macro on New Plots", "!NPSU ON");
    lines.addIf(isPresent(options.txtDef), "Use default macro", "!USED ON");
    lines.addIf(macros.mnuUseA, "Use analog data for macro", "!USEA ON");
    lines.addIf(macros.mnuUseMsgs, "Use messages for macro", "!USEM ON");
    lines.addIf(input.mnuSpecialParse, "Use Special data parsing", "!PARS ON\r\n!PCHR ", *input.parseChar);
    lines.addIf(!input.mnuErrT, "Disable ASCII err trapping", "!ERRT OFF");
    lines.addUnless(macros.mnuMacTimerInt, 10, "Set timer interval (seconds)", "!INTT ");
    lines.addIf(isPresent(options.txtTimer), "Use TIMER macro routine", "!USET ON");
    lines.addIf(isPresent(options.txtReset), "Use RESET Macro routine", "!USER ON");
    lines.addIf(isPresent(options.txtdblClick), "Use DLBCLICK Routine", "!USEC ON");
}

void SettingsSection::addLogging(Lines& lines) const
{
    const FileOptions& files = m_needs.fileOptions;
    lines.addIf(!files.mnuTimeStamp, "Disable time stamping", "!TSMP OFF");
    lines.addUnless(files.txtMsgFileName, "SMsg.txt", "Message file name", "!NAMM ");
    lines.addUnless(files.txtDatFileName, "SDat.txt", "Data File name", "!NAMD ");
    lines.addUnless(files.txtAuotSaveTitle, "ASave", "Autosave plot name", "!NAMA ");
    lines.addUnless(files.txtAutoSnap, "ASave", "Autosave snapshot name", "!NAMS ");
    lines.addUnless(files.txtJPEGQ, "80", "JPEG Quality", "!JPGQ ");
    lines.addIf(!files.chkAppendDT, "Append date/time off", "!APDT OFF");
    lines.addIf(files.mnuSavDat, "Save data to file", "!SAVD ON");
    lines.addIf(files.mnuSaveMsgs, "Save messages to file", "!SAVM ON");
    lines.addIf(files.mnuAutoSave, "Auto save plots", "!ASAV ON");
    lines.addIf(files.mnuAutoSnap, "Take auto-snapshots", "!ASNP ON");
    lines.addIf(files.mnuAutoPrint, "Auto print plot", "!APRN ON");
    lines.addIf(files.mnuAutoTime, "Auto based on time", "!AUTT");
}

void SettingsSection::addDataFormat(Lines& lines) const
{
    if (const InputOptions& input = m_needs.inputOptions; input.mnuUseBinary) {
        lines.add("Use Binary data", "!USEB ON");
        lines.addUnless(input.lenBinary, 1, "Set number of bytes", "!NUMB ");
        lines.addIf(input.mnuUseChecksum, "Use binary checksum", "!CSUM ON");
    }
    const std::string& queueSize = m_needs.rawdatain.txtBuffer;
    lines.addIf(queueSize != "3000", "Set Queue size", "!QSIZ ", trim(queueSize));
}

void SettingsSection::addPlot(Lines& lines) const
{
    const Ranges& ranges = m_needs.ranges;
    const PlotOptions& plot = m_needs.plotOptions;
    const DisplayOptions& display = m_needs.displayOptions;

    lines.add("Set analog span", "!SPAN ", signPositionText(ranges.AMIN), ',', signPositionText(ranges.AMAX));
    // In seconds, which is the time unit until "!TDIV" has been read.
    lines.add("Set max time", "!TMAX ", numberText(ranges.TMAX));
    lines.addIf(ranges.tminSet, "Set min time", "!TMIN ", numberText(ranges.TMIN));
    lines.addIf(*ranges.xLabel != "Seconds", "Set X label", "!XLBL ", trim(*ranges.xLabel));
    lines.addUnless(ranges.timeDivisor, 1, "Set time Divisor", "!TDIV ");
    lines.addIf(!ranges.Aunits->empty(), "Set Y Label", "!YLBL ", trim(*ranges.Aunits));
    lines.addUnless(ranges.AMUL, 1, "Set Analog multiplier", "!AMUL ");
    lines.addUnless(std::to_string(m_needs.history.maxPoints()), "500", "Set number of samples", "!PNTS ");
    lines.addIf(plot.mnuResetStop, "Stop at Max points", "!MAXS");
    lines.addIf(plot.mnuMaxTimeReset, "Stop at max time", "!MAXT");
    lines.addIf(!display.mnuSquareDig, "Don't square digital lines", "!SQRD OFF");
    lines.addUnless(ranges.analogMask, "0.0", "Set analog mask", "!AMSK ");
    lines.addIf(plot.chkRstMMClear, "Clear min/max on reset", "!CMMR ON");
    lines.addIf(plot.mnuShiftLeftMax, "Shift left at max", "!SHFT ON");
    lines.add("Title plot", "!TITL ", trim(*m_needs.windowOptions.plotTitle));
    lines.addIf(plot.mnuCircBuffer, "Flush old data", "!FLSH ON");
    lines.addUnless(plot.flushPct, 25, "Set flush amount", "!FAMT ");
    lines.addUnless(plot.maxShiftPct, 50, "Set max shift amount", "!SAMT ");
    lines.addUnless(plot.shiftPct, 20, "Set plot shift amount ", "!PAMT ");
    lines.addIf(ranges.mnuRealTime, "Show real time", "!RTIM ON");
    lines.addIf(ranges.gridLinesX != 10 || ranges.gridLinesY != 10, "Set number of grid lines X and Y",
                "!GRID ", signPositionText(ranges.gridLinesX), ',', signPositionText(ranges.gridLinesY));
    lines.addIf(ranges.mnuLogY, "Log Y Scale", "!LOGY ON");
    lines.addUnless(ranges.plotMode, 0, "Plot mode 2 (0-255)", "!PMOD ");
    lines.addIf(ranges.mnuRGAP, "Right graphics gap", "!RGAP ON");
    lines.addIf(ranges.mnuTGAP, "Top graphics gap", "!TGAP ON");
    lines.addUnless(display.bgImageName, "", "Set background image", "!BIMG ");
    lines.add("Set display information", "!DISP ", displayLetters(), lineEnd);
}

std::string SettingsSection::displayLetters() const
{
    const DisplayOptions& display = m_needs.displayOptions;
    // A missing letter hides its element, so one whose colour has no index still gets the bare letter.
    const auto letter = [](bool shown, const char* text, Colour colour) {
        const auto index = QBColorIndex(colour);
        return shown ? concat(text, index ? std::to_string(*index) : "") : "";
    };
    return concat(letter(display.mnuDigital, "D", display.colorDigital),
                  letter(display.mnuGrid, " G", display.colorGrid),
                  letter(display.mnuAnalog, " A", display.colorAnalog),
                  letter(display.mnuValues, " S", display.colorText),
                  letter(QBColorIndex(display.colorBack).has_value(), " B", display.colorBack),
                  display.mnuDrawing ? " R" : "");
}

void SettingsSection::addControls(Lines& lines, const BuildOptions& options) const
{
    const DataBoxes& boxes = m_needs.dataBoxes;
    for (std::size_t n = 0; n < boxes.lblData.size(); ++n) {
        const auto number = signPositionText(double(n));
        lines.addIf(*boxes.lblData[n] != "Data" + number, {}, "!LBLD", number, ',', *boxes.lblData[n]);
        lines.addIf(trim(*boxes.getDValues[n]) != "0", {}, "!SETD", number, ',', *boxes.getDValues[n]);
    }
    lines.addUnless(m_needs.displayOptions.widthAnalog, 2, "Set analog width", "!AWTH ");
    for (int n = 0; const auto& [caption, code] : options.buttons) {
        lines.add(n == 0 ? "Macro buttons" : "", "!BUTC", signPositionText(n), ',', caption, ',', code);
        ++n;
    }
}

void SettingsSection::addClosing(Lines& lines, const BuildOptions& options) const
{
    lines.addIf(options.chkNPSU, "Start-up macro on new plot", "!NPSU ON");
    lines.addIf(isPresent(options.txtVariables), {}, "!MACR .VARIABLES");
    lines.addIf(isPresent(options.txtConstDraw), {}, "!MACR .DCONST");
    if (!options.chkConnect)
        return;
    lines.add("Reset the plot", "!RSET");
    lines.addUnless(m_needs.ranges.TMIN, 0, {}, "!TMIN ");
    lines.add("Enable plotting", "!PLOT ON");
    lines.add("Connect on port", "!CONN ON");
}

} // namespace orvandel
