#pragma once

#include "platform/Prompts.h"
#include "platform/Setting.h"

#include <array>
#include <string>

namespace orvandel {

class Argument;
class FileGuard;
class InputBuffer;
class InstructionTable;
class ProgramFolder;
class Reports;
class SettingsStore;
class Substitution;

/// The 13 buttons of the "Defined" menu and the "Buttons" page: each has a caption, and a code in which
/// "(CR)" separates instructions. The commands tell the user of a failure and never throw.
class MacroButtons {
public:
    static constexpr std::size_t count = 13;

    struct Needs {
        Prompts& prompts;
        const ProgramFolder& folder;
        SettingsStore& store;
        const FileGuard& guard;
        Reports& reports;
        InputBuffer& rawdatain;
        Substitution& substitution;
    };

    explicit MacroButtons(const Needs& needs);

    /// "BUTC" and "BUTL".
    void addInstructions(InstructionTable& table);

    /// Queues the code of a button to run next.
    void cmdMacButton_Click(std::size_t index);
    /// "Load" and "Save": a button file.
    void cmdStandard_Click();
    void cmdSetButtons_Click();
    /// "Set as Default" and "Load Default": the settings store.
    void cmdDefSet_Click();
    void cmdDefLoad_Click();

    /// The "!BUTC" lines that define the buttons as they are, which is what a button file holds.
    std::string definitions() const;
    /// What a button shows: its caption or, where that is blank, the number that "!BUTC" gives it, since a
    /// blank button could not be told from the others.
    std::string shownCaption(std::size_t index) const;

    std::array<Setting<std::string>, count> captions;
    std::array<Setting<std::string>, count> macButtonCode;

private:
    void macbuttonload();
    void define(Argument argument);
    void openBTN(const std::string& path);
    std::optional<std::string> chooseFile(FileBox::Purpose purpose, std::string title) const;

    Needs m_needs;
};

} // namespace orvandel
