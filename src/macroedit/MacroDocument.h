#pragma once

#include "macroedit/EditedText.h"
#include "macroedit/MacroText.h"
#include "platform/DateTime.h"
#include "platform/Setting.h"

namespace orvandel {

class ProgramFolder;
struct MacroOptions;

/// The macro that is being edited: its sections, the options by which they are built, and its file.
class MacroDocument {
public:
    MacroDocument(const ProgramFolder& folder, MacroOptions& options);

    /// Empties the document. The options and the section of the buttons stay.
    void clear(DayCount today);
    /// Takes the file, and the options that it sets, only if it can be read whole; fails otherwise. The
    /// header stays if the file has no "INIT:".
    void read(const std::string& path);
    /// Writes to `fileName`. A failure leaves the file as it was.
    void WriteMac();
    /// Whether the texts differ from those last read, written or emptied.
    bool hasUnsavedChanges() const;

    /// The name that a macro has until it is saved.
    std::string untitledName() const;

    EditedText txtHeader;
    PerSection<EditedText> sections;

    Setting<bool> chkNEWP;
    Setting<bool> chkConnect;
    Setting<bool> chkPaging;
    Setting<bool> chkPort;
    Setting<bool> chkComments = true;
    Setting<bool> chkAPER;
    Setting<bool> chkButtons;
    Setting<bool> chkCLRC = true;
    Setting<bool> chkClearVar = true;

    // These three are switches of the running program.
    Setting<bool>& chkNPSU;
    Setting<bool>& chkUseA;
    Setting<bool>& chkUseM;

    // These show the macro timer's check mark and interval. Opening a file sets them, and not the timer's.
    Setting<bool> chkTmrEnable;
    Setting<std::string> txtTmrInterval;

    /// A path.
    Setting<std::string> fileName;
    bool macUntitled = true;

private:
    void show(const MacroText& text);
    void readOptions();
    /// What a file of the texts as they are would hold.
    std::string contents() const;

    const ProgramFolder& m_folder;
    std::string m_saved;
};

} // namespace orvandel
