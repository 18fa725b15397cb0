#pragma once

// The layout of a plot file: a version line, instruction lines that bring back the settings, objects and
// constant drawings, the messages, and then the records of the history.

#include "core/Record.h"
#include "platform/OpenedFile.h"

#include <deque>
#include <vector>

namespace orvandel {

class ConstantDrawings;
class FieldReader;
class History;
class LineList;

inline constexpr std::string_view plotFileVersion = "Ver 3.0";

/// What goes into a plot file.
struct PlotToSave {
    /// Blocks of instruction lines.
    std::vector<std::string> sections;
    const ConstantDrawings& drawings;
    const LineList& messages;
    std::optional<DayCount> dataStartTime;
    /// Written as a date and time, as the file that it came from had it, and not as a day number.
    bool startTimeIsDate = false;
    const History& history;
};

/// What plot files of all versions hold.
struct PlotData {
    std::vector<std::string> messages;
    std::optional<DayCount> dataStartTime;
    /// The file gave it as a date and time.
    bool startTimeIsDate = false;
    std::deque<Record> records;
    /// Off when the file ended too soon; what it held until then is here.
    bool isWhole = true;
};

struct SavedPlot : PlotData {
    /// Lines that end in CR.
    std::string instructions;
    /// A count of records that no file can hold; the records up to the end are here.
    std::optional<double> wrongCount;
};

/// A failure leaves an older file of that name as it was.
void writePlotFile(const std::string& path, const PlotToSave& plot, const AccessCheck& check);

/// Reads what follows the version line. Never fails.
SavedPlot readSavedPlot(FieldReader& file);

} // namespace orvandel
