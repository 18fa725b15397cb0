#pragma once

#include <string_view>

namespace orvandel {

class InputBuffer;
class PlotObjects;
class ProgramFolder;
class Prompts;
class Reports;
class SettingsStore;
struct MacroFiles;
struct MacroOptions;
struct WindowOptions;

/// What the object editor works with.
struct ObjectEditorNeeds {
    PlotObjects& objects;
    InputBuffer& rawdatain;
    MacroOptions& macroOptions;
    const MacroFiles& macroFiles;
    const WindowOptions& windowOptions;
    const ProgramFolder& folder;
    SettingsStore& store;
    Reports& reports;
    Prompts& prompts;

    /// Queues lines to run next. A full buffer is reported.
    void queue(std::string_view lines) const;
};

} // namespace orvandel
