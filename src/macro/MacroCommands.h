#pragma once

#include "platform/Prompts.h"
#include "platform/Signal.h"

namespace orvandel {

class FileGuard;
class LookupFile;
class MacroTimer;
class ProgramFolder;
class Routines;
class SettingsStore;
class Shell;
struct MacroFiles;
struct MacroNeeds;
struct MacroOptions;

inline constexpr auto macroFileFilter = "Macros (*.vqm *.VQM);;Pre 3.0 Macros (*.txt *.TXT);;All Files (*)";

/// The commands of the macro menu, without their widgets. They tell the user of a failure and never throw.
/// The menu's switches are the settings of MacroOptions.
class MacroCommands {
public:
    MacroCommands(const MacroNeeds& needs, Routines& routines, LookupFile& lookupFile, MacroTimer& tmrMac);

    /// "Run Macro"
    void mnuMacLoad_Click();
    /// "Select Start-Up macro"
    void mnuDefStartupmac_Click();
    /// "Run Start-up Macro"
    void mnuRunSU_Click();
    /// "Edit Macro with notepad"
    void mnuEditMacro_Click();
    /// "Edit Lookup File"
    void mnuLUF_Click();
    /// "Set Timer Interval"
    void mnuMacTimerInt_Click();

    /// "Run Macro" for a file that was chosen in another dialog.
    void runAndShow(const std::string& path);

    /// Asked before a macro is run and loaded into the editor: whether the editor may give up what it holds.
    /// False cancels the command, and runs nothing.
    std::function<bool()> editorGivesWay = [] { return true; };
    /// The macro editor should load this path. It has given way already.
    Signal<const std::string&> openInEditor;

private:
    std::optional<std::string> chooseMacro(FileBox::Purpose purpose, std::string title);
    bool confirmCreation(const std::string& path);
    /// `failedLater` reports what the desktop finds only after the command has returned, as the command's
    /// caller reports what it throws.
    using Failure = std::function<void(const std::string& reason)>;
    Failure warningLater() const;
    void editLookupFile(const Failure& failedLater);
    void edit(const std::string& path, const Failure& failedLater);

    Prompts& m_prompts;
    Shell& m_shell;
    const ProgramFolder& m_folder;
    SettingsStore& m_store;
    const FileGuard& m_guard;
    MacroFiles& m_files;
    const MacroOptions& m_options;
    Routines& m_routines;
    LookupFile& m_lookupFile;
    MacroTimer& m_timer;
};

} // namespace orvandel
