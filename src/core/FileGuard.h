#pragma once

#include "core/Options.h"
#include "core/Variables.h"
#include "platform/OpenedFile.h"
#include "platform/Paths.h"
#include "platform/Prompts.h"

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace orvandel {

class InstructionTable;

/// Judges the file names that instructions give, since they may come from any device or macro.
/// It judges the resolved path, and that path is the one to open, with the guard as the check of what
/// was opened: the folder that was opened must lie where the name said, inside the program's folder or
/// out of it, whatever links were made on its way since.
class FileGuard final : public AccessCheck {
public:
    /// `settingsFolder` holds the settings of both programs. Nothing in it may be changed or read, nor
    /// either settings file wherever a link there leads: a device that wrote there could set the gateway's
    /// password, and one that read there could learn a password.
    FileGuard(const ProgramFolder& folder, std::string settingsFolder, const MacroFiles& macros,
              SecurityOptions& security, Prompts& prompts);

    /// The path of `killstr`, a name in the "Data" folder unless it is absolute, if that file may be changed.
    /// Tells the user of a refusal and, while "Security Request" is on, asks about a file outside.
    std::optional<std::string> CheckKill(std::string_view killstr) const;

    /// CheckKill() for a file that will be written again and again: a name once allowed never asks again.
    bool allows(std::string_view name);
    /// The path of a name that allows() has passed or the user typed. It never asks, but tells the user of
    /// a refusal. A name that leaves no file to write, such as an empty one, fails: so do the calls above.
    /// While "Security Request" is on, so does a name written inside that a link now leads out of the
    /// program's folder, unless the user has allowed that place.
    std::optional<std::string> writable(std::string_view name) const;

    /// Whether a path may never be changed. This part of the check asks nothing and shows nothing.
    bool isRestricted(const std::string& path) const;

    /// Passes on a path that an instruction may read or open; fails for the settings.
    const std::string& readable(const std::string& path) const;

    void addInstructions(InstructionTable& table);

    /// Refuse what an open found, whichever name led there.
    void checkFolder(const Descriptor& folder, const std::string& path) const override;
    void checkFile(const Descriptor& file, const std::string& path) const override;

private:
    /// The path of a name, unless it is refused whatever the user says.
    std::optional<std::string> unrestricted(std::string_view name) const;
    /// The program's folder, its "Data" and the macro folder that the user chose.
    std::vector<std::string> insideFolders() const;
    bool isInside(const std::string& path) const;
    /// Whether the name lies inside as it is written, before any link on its way is followed.
    bool isNamedInside(std::string_view name) const;
    /// Judged by where the open folder really lies, not by the names that led to it.
    bool opensInside(const Descriptor& folder) const;
    bool isSettings(const std::string& path) const;
    bool isSettingsFile(const FileId& file) const;
    bool needsPermission(const std::string& path) const { return m_security.mnuReqApp && !isInside(path); }

    const ProgramFolder& m_folder;
    std::string m_settingsFolder;
    /// The names of the settings files, which may be links to where they really lie.
    std::vector<std::string> m_settingsFiles;
    const MacroFiles& m_macros;
    SecurityOptions& m_security;
    Prompts& m_prompts;
    std::set<std::string> m_allowedOutside;
};

} // namespace orvandel
