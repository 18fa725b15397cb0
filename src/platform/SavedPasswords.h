#pragma once

#include "platform/SettingsStore.h"

namespace orvandel {

class Keyring;
class Prompts;

/// The passwords that the user saves as defaults. They go into the desktop's keyring and never into the
/// settings file: where no keyring takes one, the program keeps using it until it ends, and tells the user
/// so.
class SavedPasswords {
public:
    SavedPasswords(SettingsStore::Section section, Keyring& keyring, Prompts& prompts);

    /// The password saved under `name`. One found in the settings file is read too, and moved into the
    /// keyring once that answers. An empty settings file leaves the keyring alone.
    std::string load(std::string_view name);
    /// Where the keyring will not take the password, a box says so, naming it as `what` ("TCP password"), and
    /// what had been saved before stays.
    void save(std::string_view name, std::string_view password, std::string_view what);

private:
    bool isInKeyring(std::string_view name) const;
    void markInKeyring(std::string_view name, bool inKeyring);

    SettingsStore::Section m_section;
    Keyring& m_keyring;
    Prompts& m_prompts;
};

} // namespace orvandel
