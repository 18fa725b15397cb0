#pragma once

#include "core/KeywordTable.h"
#include "core/Options.h"

namespace orvandel {

class History;
class Logs;
class Plot;
class PlotFiles;
class Printing;
class Reports;
class Snapshots;
struct Ranges;

/// Takes a snapshot, saves and prints, as the options say, once each time that the plot reaches its maximum.
class ActionsAtMax : private QObject {
public:
    struct Needs {
        Reports& reports;
        FileOptions& options;
        const PlotOptions& plotOptions;
        const Ranges& ranges;
        const History& history;
        const Plot& plot;
        Logs& logs;
        Snapshots& snapshots;
        PlotFiles& plotFiles;
        Printing& printing;
    };

    explicit ActionsAtMax(const Needs& needs);

    void addInstructions(InstructionTable& table);

private:
    void check(double plotSeconds);

    Needs m_needs;
    /// That maximum has been acted on, and has held ever since.
    bool m_late = false;
    bool m_full = false;
};

} // namespace orvandel
