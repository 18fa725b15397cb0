#pragma once

#include "platform/SavedPasswords.h"
#include "platform/Setting.h"

namespace orvandel {

class InstructionTable;

/// Where pages are meant to be published. Nothing uploads; the template fill uses `txtFTPDir`.
class UploadSettings {
public:
    /// Starts with the stored defaults.
    UploadSettings(SettingsStore& store, SavedPasswords& passwords);

    /// Stores them as the defaults.
    void cmdFTPSet_Click();
    /// "FTPC".
    void addInstructions(InstructionTable& table);

    Setting<std::string> txtFTPServer;
    Setting<std::string> txtFTPPort;
    Setting<std::string> txtFTPDir;
    Setting<std::string> txtFTPProxy;
    Setting<std::string> txtFTPUserName;
    Setting<std::string> txtFTPPassword;

private:
    SettingsStore::Section m_stored;
    SavedPasswords& m_passwords;
};

} // namespace orvandel
