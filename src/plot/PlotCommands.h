#pragma once

#include "platform/Setting.h"

#include <QPointF>

#include <optional>
#include <string>
#include <string_view>

namespace orvandel {

class ConstantDrawings;
class Plot;
class Prompts;
struct PlotOptions;
struct Ranges;
struct Statistics;

/// The commands of the Plot, Axis and View menus that do more than assign a setting. Each redraws if it
/// changes the picture. Those that ask change nothing on Cancel, or when a number is due and none is given.
class PlotCommands {
public:
    PlotCommands(Plot& plot, Ranges& ranges, PlotOptions& options, const Statistics& statistics,
                 ConstantDrawings& constantDrawings, Prompts& prompts);

    void mnuAutoScale_Click();
    void mnuDoubleA_Click() { scaleValues(2); }
    void mnuHalfA_Click() { scaleValues(0.5); }
    void mnuShiftUp_Click() { shiftValues(1); }
    void mnuShiftDown_Click() { shiftValues(-1); }
    void mnuDoubleT_Click() { scaleTime(2); }
    void mnuHalveT_Click() { scaleTime(0.5); }
    void mnuShiftLeft_Click() { shiftTime(-1); }
    void mnuShiftRight_Click() { shiftTime(1); }

    /// Switches the logarithmic axis, and with it between the linear and the logarithmic span. The menu item
    /// must call this in place of assigning `mnuLogY`.
    void setLogY(bool on);
    void mnuLogY_Click();
    void mnuRealTime_Click();
    void mnuSec_Click() { setTimeUnit(1, "Seconds"); }
    void mnuMin_Click() { setTimeUnit(60, "Minutes"); }
    void mnuHours_Click() { setTimeUnit(3600, "Hours"); }
    void mnuArea1_Click() { setPlotMode(0); }
    void mnuArea2_Click() { setPlotMode(2); }

    /// Makes the rectangle between two points of a page the graduated area.
    void zoom(QPointF corner, QPointF opposite);

    void mnuClrDraw_Click();
    void mnuCLear0_Click();
    void mnuClear1_Click();

    /// The user has chosen or typed "min,max" in a span list; the times are in time units.
    void cboASpans_click(std::string_view span);
    void cbotSpans_click(std::string_view span);

    // These ask.
    void mnuAmin_Click();
    void mnuAmax_Click();
    void mnuTmin_Click();
    void mnuTmax_Click();
    void mnuGridX_Click();
    void mnuGridY_Click();
    void mnuShiftvar_Click();
    void mnuShiftAamount_Click();
    void mnuFlushAmount_Click();
    void mnuYlabel_Click();
    void mnuCustomTime_Click();
    void mnuValueMask_Click();

    /// Says whether an axis from `min` to `max` has a span; if not, tells the user that what was typed for it
    /// is refused, and why. `axis` is "Analog" or "Time", as the boxes name its ends. Instructions, which
    /// may set one end a line, take ends that meet.
    bool checkSpan(std::string_view axis, double min, double max);

    /// Takes a number of grid lines, unless it is below 1.
    static void setGridLines(Setting<int>& lines, double count);

private:
    void scaleValues(double factor);
    void shiftValues(int direction);
    void setValues(double AMIN, double AMAX);
    void scaleTime(double factor);
    void shiftTime(int direction);
    void setTimes(double TMIN, double TMAX);
    void setTimeUnit(double seconds, std::string label);
    void setPlotMode(int mode);

    std::optional<double> askNumber(std::string prompt, double current);
    void askAnalogEnd(std::string prompt, Setting<double>& end);
    void askTimeEnd(std::string prompt, Setting<double>& end);
    void askGridLines(Setting<int>& lines);
    void askPercentage(std::string prompt, Setting<double>& percentage);
    void askText(std::string prompt, Setting<std::string>& text);

    Plot& m_plot;
    Ranges& m_ranges;
    PlotOptions& m_options;
    const Statistics& m_statistics;
    ConstantDrawings& m_constantDrawings;
    Prompts& m_prompts;
};

} // namespace orvandel
