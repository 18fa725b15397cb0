#pragma once

#include "macroedit/MacroBuilder.h"
#include "macroedit/MacroButtons.h"
#include "macroedit/MacroDocument.h"

namespace orvandel {

class Clock;
class MacroEngine;

/// Owns the macro that is being edited and the macro buttons, and has the editor's commands without their
/// widgets. These tell the user of a failure and never throw.
class MacroEditor {
public:
    struct Needs {
        const Clock& clock;
        Prompts& prompts;
        const ProgramFolder& folder;
        SettingsStore& store;
        const FileGuard& guard;
        Reports& reports;
        InputBuffer& rawdatain;
        MacroOptions& macroOptions;
        const Variables& variables;
        const ConstantDrawings& constantDrawings;
        MacroEngine& macros;
        const PlotObjects& objects;
        const SettingsSection& settingsSection;
        const ObjectSection& objectSection;
    };

    explicit MacroEditor(const Needs& needs);

    void NewMac();
    /// The same, if the user agrees.
    void askForNewMac();
    /// Asks for the file.
    void OpenMac();
    void OpenMac(const std::string& filetoopen);
    /// Each says whether the macro was written.
    bool SaveMac();
    bool SaveAsMac();
    /// Whether the macro may give way to another or to the end of the program. If it has changes that were
    /// not saved, the user is asked whether to save them, and may cancel.
    bool mayReplace();

    /// Drops all that waits, and runs the macro as it was last saved.
    void run();
    /// "Test Code": queues a section to run next.
    void test(MacroSection section);
    /// "Update from current".
    void update(MacroSection section);
    /// Queues a line that the user has typed.
    void runImmediate(std::string_view line);

    /// "Enable Timer" sets the check mark of the menu item, and leaves the macro timer running or stopped.
    void chkTmrEnable_Click(bool on);
    /// Gives the macro timer the interval in `txtTmrInterval`.
    void cmdTmrSet_Click();

    MacroDocument document;
    MacroButtons buttons;
    MacroBuilder builder;

private:
    /// OpenMac() once the macro in hand has given way.
    void read(const std::string& path);
    bool hasMacroName() const;
    std::optional<std::string> chooseFile(FileBox::Purpose purpose, std::string title,
                                          std::string path) const;

    Needs m_needs;
};

} // namespace orvandel
