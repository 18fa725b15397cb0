#pragma once

#include "core/KeywordTable.h"
#include "core/Options.h"
#include "files/BuildOptions.h"
#include "platform/OpenedFile.h"

namespace orvandel {

class Clock;
class ConstantDrawings;
class FileGuard;
class History;
class LineList;
class ObjectSection;
class Plot;
class PlotLoader;
class PlotTime;
class ProgramFolder;
class Prompts;
class Reports;
class Routines;
class SettingsSection;
class Shell;

/// The commands and instructions that open and save plot files, and the names that they give them.
class PlotFiles {
public:
    struct Needs {
        const Clock& clock;
        Prompts& prompts;
        Shell& shell;
        const ProgramFolder& folder;
        FileGuard& guard;
        Reports& reports;
        FileOptions& options;
        MacroOptions& macroOptions;
        const WindowOptions& windowOptions;
        const PlotTime& time;
        const History& history;
        const ConstantDrawings& constantDrawings;
        const LineList& lstMsgs;
        Plot& plot;
        Routines& routines;
        const SettingsSection& settingsSection;
        const ObjectSection& objectSection;
        PlotLoader& loader;
    };

    explicit PlotFiles(const Needs& needs);

    void addInstructions(InstructionTable& table);

    // These make `path` the current plot file, and fail if it cannot be written or read. A failed save leaves
    // the current file as it was.
    /// An instruction's file is checked once it is open by `check`.
    void SavePlot(const std::string& path, const AccessCheck& check = anyFile());
    /// Redraws too.
    void OpenPlot(const std::string& path);

    /// Saves under the auto-save name.
    void autoSave();

    // The commands tell the user of a failure and never throw.
    void mnuOpenPlot_Click();
    void mnuFileSavePlot_Click();
    void mnuForm_Click();
    /// Asks for a plot file and opens it; says whether it did.
    bool chooseAndOpen();

    /// The macro editor's options, of which its buttons and `chkAPER` reach plot files too.
    std::function<BuildOptions()> editorOptions = [] { return BuildOptions(); };
    /// A plot file is about to be written, which switches the macro editor's comments off.
    Signal<> savingPlot;

private:
    void saveByInstruction(const std::string& name);
    void saveStamped(std::string_view name, std::string_view dateMask);
    void openByType(const std::string& path);
    /// Runs a command of the user's, and shows its failure in the log list and a box.
    bool showingFailure(const std::function<void()>& command);
    void showFailure(std::string_view reason);

    Needs m_needs;
    std::string m_currentFile;
    /// The Save dialog keeps its own name: the current file may be a log or a macro that "Open Plot" showed.
    std::string m_chosenForSaving;
};

} // namespace orvandel
