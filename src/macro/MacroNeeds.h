#pragma once

#include "core/KeywordTable.h"

namespace orvandel {

class Clock;
class Device;
class FileGuard;
class History;
class InputBuffer;
class PlotTime;
class ProgramFolder;
class Prompts;
class Reports;
class SettingsStore;
class Shell;
struct DataBoxes;
struct Latest;
struct LogOptions;
struct MacroFiles;
struct MacroOptions;
struct Ranges;
struct SecurityOptions;
struct Statistics;
struct Variables;
struct WindowOptions;

/// What the macro engine may touch. Each of its parts keeps only the references that it uses.
struct MacroNeeds {
    Clock& clock;
    Prompts& prompts;
    Shell& shell;
    const ProgramFolder& folder;
    SettingsStore& store;
    Reports& reports;
    const FileGuard& guard;
    Device& device;

    InputBuffer& rawdatain;
    Variables& variables;
    MacroFiles& macroFiles;
    MacroOptions& macroOptions;
    Statistics& statistics;

    const LogOptions& logOptions;
    const WindowOptions& windowOptions;
    const SecurityOptions& security;
    const Ranges& ranges;
    const PlotTime& time;
    const History& history;
    const DataBoxes& dataBoxes;
    const Latest& latest;

    InstructionTable& instructions;
    DrawingTable& drawingKeywords;
    ValueTable& values;
};

} // namespace orvandel
