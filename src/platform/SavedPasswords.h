#pragma once

#include "platform/SettingsStore.h"

#include <map>

namespace orvandel {

class Keyring;
class Prompts;

/// The passwords that the user saves as defaults, one set for the program. They go into the desktop's keyring
/// and never into the settings file: where no keyring takes one, the program keeps using it until it ends,
/// and tells the user so.
class SavedPasswords {
public:
    SavedPasswords(SettingsStore::Section section, Keyring& keyring, Prompts& prompts);

    /// The password saved under `name`. One found in the settings file is read too, and moved into the
    /// keyring once that answers. An empty settings file leaves the keyring alone. Where a password was
    /// saved but cannot be had now, empty, and unread() says why: a keyring that gives none of one that the
    /// settings say it keeps is locked, or its unlock was cancelled, and is not asked again until the start
    /// is over, so that it prompts once a start and not once for each password.
    std::string load(std::string_view name);
    /// Where the keyring will not take the password, a box says so, naming it as `what` ("TCP password"), and
    /// what had been saved before stays. So does a saved password that could not be read, when `password` is
    /// empty: the box was empty only for want of it.
    void save(std::string_view name, std::string_view password, std::string_view what);

    /// Why the password saved under `name` could not be read, or empty. It lasts until one is saved in its
    /// place, so that an empty box never stands for the default password meanwhile.
    std::string unread(std::string_view name) const;

    /// From now on each load asks the keyring, since the user may have unlocked it.
    void startIsOver();
    /// The user asks for what needs a password himself, so a keyring that gave none during the start is
    /// asked once more; if it gives none again, the rest of the start still does not ask it.
    void askAgain();

private:
    bool isInKeyring(std::string_view name) const;
    void markInKeyring(std::string_view name, bool inKeyring);
    std::string loadFromKeyring(std::string_view name);
    std::string notRead(std::string_view name, std::string_view reason);

    SettingsStore::Section m_section;
    Keyring& m_keyring;
    Prompts& m_prompts;
    std::map<std::string, std::string, std::less<>> m_unread;
    bool m_starting = true;
    /// At the start, after a keyring that gave none of a kept password.
    bool m_keyringShut = false;
};

} // namespace orvandel
