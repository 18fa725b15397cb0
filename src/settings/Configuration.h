#pragma once

#include "platform/Colour.h"
#include "platform/Setting.h"
#include "platform/SettingsStore.h"

namespace orvandel {

class History;
class Plot;
class Reports;
struct DisplayOptions;
struct InputOptions;
struct PlotOptions;
struct Ranges;

enum class DataFormat { Ascii, Binary, SpecialDelimiter };

/// What the "Axis", "Colors" and "Data" pages hold until it is applied, and the routines that apply it.
/// Each value here follows the setting that it stands for, so applying changes only what the user changed.
/// The range boxes and `chkLogY` are the plot's: see Spans.
class Configuration {
public:
    struct Needs {
        SettingsStore& store;
        Reports& reports;
        Plot& plot;
        History& history;
        Ranges& ranges;
        DisplayOptions& displayOptions;
        InputOptions& inputOptions;
        PlotOptions& plotOptions;
    };

    /// Gives the history its stored size.
    explicit Configuration(const Needs& needs);

    /// These apply a page and report their own failures. The first two redraw the plot.
    void OK_Click();
    void cmdColorSet_Click();
    /// A value that is refused changes nothing; says whether all were accepted.
    bool cmdSetData_Click();
    /// Applies the "Data" page and stores it.
    void cmdDataSet_Click();

    /// For a new plot: applies the stored data format and "Flush old Data", and the number of points that
    /// `txtMaxDataPoints` holds. That box then goes back to its stored default.
    void reloadDataFormat();
    /// For a new plot: gives the ranges, time unit, labels, multiplier, grid, colours and widths their
    /// defaults, with a linear axis and no real time, and redraws.
    void restoreAxesAndColours();

    /// Seconds in the unit that `optSec`, `optMin` or `optHr` selects.
    Setting<double> timeUnit;
    Setting<std::string> txtXlabel;
    Setting<std::string> txtYLabel;
    Setting<std::string> txtMult;
    Setting<std::string> txtALines;
    Setting<std::string> txtTLines;
    Setting<bool> chkRealTime;

    Setting<Colour> PicColorAnalog;
    Setting<Colour> PicColorDigital;
    Setting<Colour> picColorGrid;
    Setting<Colour> picColormGrid;
    Setting<Colour> picColorText;
    Setting<Colour> PicColorBack;
    Setting<int> cboAWidth;
    Setting<int> cboDWidth;
    Setting<int> cboGridWidth;

    Setting<DataFormat> dataFormat;
    Setting<bool> chkUseChecksum;
    Setting<std::string> txtBinNum;
    Setting<std::string> txtParseChar;

private:
    void followSettings();
    /// Says whether the page was applied: axes whose ends meet are refused.
    bool applyAxes();
    void applyColours();
    void applyDataFormat();
    void applyMaxPoints();

    const Needs m_needs;
    SettingsStore::Section m_stored;
};

} // namespace orvandel
