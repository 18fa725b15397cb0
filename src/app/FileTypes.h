#pragma once

#include "platform/SettingsStore.h"

namespace orvandel {

class Prompts;
class Shell;

/// Tells the user's desktop that this program opens macro and plot files.
class FileTypes {
public:
    FileTypes(std::string programPath, SettingsStore::Section settings, Shell& shell, Prompts& prompts);

    /// Registers the types at the first start, and asks when the program has moved since.
    void checkInstallation();
    void mnu_assoc_Click();

private:
    /// The types are named `family` + ".macro" and ".plot". They replace those registered before.
    void RegisterFileTypes(std::string_view family);
    void refreshDesktop(const std::string& program, const std::string& folder);

    std::string m_programPath;
    SettingsStore::Section m_settings;
    Shell& m_shell;
    Prompts& m_prompts;
};

} // namespace orvandel
