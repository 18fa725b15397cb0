#pragma once

#include "core/Options.h"
#include "platform/DateTime.h"

#include <optional>

namespace orvandel {

class ConstantDrawings;
class FileHost;
class History;
class InputBuffer;
class LineList;
class Plot;
class PlotTime;
class Prompts;
class Reports;
struct LegacyPlot;
struct PlotData;
struct Ranges;
struct SavedPlot;
struct Statistics;

/// Makes a plot file of any version the current plot. Another thread reads the file while the window stays
/// alive behind a box; the plot is then replaced in one step, so nothing ever meets half of one.
class PlotLoader {
public:
    struct Needs {
        FileHost& host;
        Prompts& prompts;
        Reports& reports;
        Plot& plot;
        Ranges& ranges;
        PlotOptions& plotOptions;
        DisplayOptions& displayOptions;
        PlotTime& time;
        History& history;
        ConstantDrawings& constantDrawings;
        Statistics& statistics;
        LineList& lstMsgs;
        InputBuffer& rawdatain;
    };

    explicit PlotLoader(const Needs& needs)
        : m_needs(needs)
    {
    }

    /// The current plot is given up only once the file has been read. Fails if it cannot be.
    /// What is received meanwhile is handled afterwards.
    void load(const std::string& path);

    /// Whether the start time is still the date and time that the last file gave, and not a day number.
    bool startTimeIsDate() const;

private:
    void readAndRestore(const std::string& path);
    void restore(SavedPlot saved);
    void restore(LegacyPlot saved);
    void restoreDisplay(const LegacyPlot& saved);
    void restoreStatistics(const LegacyPlot& saved);
    void restoreData(PlotData& saved);
    void setMaxPoints(double points);

    Needs m_needs;
    std::optional<DayCount> m_dateStart;
};

} // namespace orvandel
