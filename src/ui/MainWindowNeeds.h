#pragma once

namespace orvandel {

class Clock;
class Files;
class History;
class InputBuffer;
class LineList;
class Link;
class MacroButtons;
class MacroEngine;
class Plot;
class PlotObjects;
class ProgramFolder;
class Prompts;
class Reports;
class SettingsStore;
class Shell;
struct DataBoxes;
struct DisplayOptions;
struct FileOptions;
struct InputOptions;
struct LogOptions;
struct MacroFiles;
struct MacroOptions;
struct PlotOptions;
struct Ranges;
struct SecurityOptions;
struct Statistics;
struct Variables;
struct WindowOptions;

/// What the main window shows and its menus drive. It is much, because every option has a menu item.
struct MainWindowNeeds {
    Clock& clock;
    Prompts& prompts;
    Shell& shell;
    const ProgramFolder& folder;
    SettingsStore& store;
    Reports& reports;

    InputOptions& inputOptions;
    PlotOptions& plotOptions;
    DisplayOptions& displayOptions;
    MacroOptions& macroOptions;
    FileOptions& fileOptions;
    LogOptions& logOptions;
    WindowOptions& windowOptions;
    SecurityOptions& security;

    Ranges& ranges;
    const History& history;
    Statistics& statistics;
    LineList& lstMsgs;
    Variables& variables;
    const MacroFiles& macroFiles;
    DataBoxes& dataBoxes;
    InputBuffer& rawdatain;

    Link& link;
    MacroEngine& macros;
    Plot& plot;
    PlotObjects& objects;
    Files& files;
    MacroButtons& macroButtons;
};

} // namespace orvandel
