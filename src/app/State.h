#pragma once

#include "core/History.h"
#include "core/InputBuffer.h"
#include "core/KeywordTable.h"
#include "core/LineList.h"
#include "core/Options.h"
#include "core/PlotTime.h"
#include "core/Ranges.h"
#include "core/Statistics.h"
#include "core/Variables.h"

namespace orvandel {

/// The one instance of each piece of shared state. Only this folder sees them together: every other class
/// is handed the pieces that it needs.
struct State {
    explicit State(const Clock& clock)
        : time(clock)
    {
    }

    InputOptions inputOptions;
    PlotOptions plotOptions;
    DisplayOptions displayOptions;
    MacroOptions macroOptions;
    FileOptions fileOptions;
    LogOptions logOptions;
    WindowOptions windowOptions;
    SecurityOptions security;

    Ranges ranges;
    PlotTime time;
    History history;
    ConstantDrawings constantDrawings;
    Statistics statistics;
    LineList lstMsgs;

    Variables variables;
    MacroFiles macroFiles;
    DataBoxes dataBoxes;
    Latest latest;

    InputBuffer rawdatain;
    InstructionTable instructions;
    DrawingTable drawingKeywords;
    ValueTable values;
};

} // namespace orvandel
