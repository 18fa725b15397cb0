#include "platform/SavedPasswords.h"

#include "platform/Error.h"
#include "platform/GatewayProtocol.h"
#include "platform/Keyring.h"
#include "platform/Prompts.h"
#include "platform/Text.h"

namespace orvandel {

namespace {

constexpr std::string_view shutKeyring = "The keyring gave none: it may be locked, or its unlock was "
                                         "cancelled, or it no longer holds the password.";

std::string flagOf(std::string_view name)
{
    return concat(name, "_InKeyring");
}

} // namespace

SavedPasswords::SavedPasswords(SettingsStore::Section section, Keyring& keyring, Prompts& prompts)
    : m_section(section)
    , m_keyring(keyring)
    , m_prompts(prompts)
{
}

std::string SavedPasswords::load(std::string_view name)
{
    if (isInKeyring(name))
        return loadFromKeyring(name);
    const auto password = m_section.getExact(name);
    if (!password) {
        m_unread.insert_or_assign(
            std::string(name),
            concat("The settings file holds it with a character beyond Latin-1. ", passwordCharacterRule));
        return {};
    }
    if (password->empty())
        return {};
    try {
        m_keyring.write(name, *password);
        markInKeyring(name, true);
    } catch (const Error&) {
        // It stays where it is, and is used; the next start tries again.
    }
    return *password;
}

std::string SavedPasswords::loadFromKeyring(std::string_view name)
{
    if (m_keyringShut)
        return notRead(name, shutKeyring);
    try {
        if (auto password = m_keyring.read(name)) {
            m_unread.erase(std::string(name));
            return *password;
        }
    } catch (const Error& error) {
        return notRead(name, error.what());
    }
    // The settings say that it is kept, so the keyring is locked, or the user cancelled its unlock: the
    // keyring tells neither from an absent entry.
    m_keyringShut = m_starting;
    return notRead(name, shutKeyring);
}

std::string SavedPasswords::notRead(std::string_view name, std::string_view reason)
{
    m_unread.insert_or_assign(std::string(name),
                              concat("It is kept in the keyring, and could not be read: ", reason));
    return {};
}

std::string SavedPasswords::unread(std::string_view name) const
{
    const auto entry = m_unread.find(name);
    return entry == m_unread.end() ? std::string() : entry->second;
}

void SavedPasswords::startIsOver()
{
    m_starting = false;
    m_keyringShut = false;
}

void SavedPasswords::askAgain()
{
    m_keyringShut = false;
}

void SavedPasswords::save(std::string_view name, std::string_view password, std::string_view what)
{
    if (password.empty() && m_unread.contains(name))
        return;
    if (password.empty()) {
        // An empty box stands for the default password, which is no secret, so this needs no keyring. An
        // entry that the keyring will not remove now is no longer read.
        if (isInKeyring(name)) {
            try {
                m_keyring.write(name, {});
            } catch (const Error&) {
            }
        }
        markInKeyring(name, false);
        return;
    }
    try {
        m_keyring.write(name, password);
        markInKeyring(name, true);
        m_unread.erase(std::string(name));
    } catch (const Error& error) {
        m_prompts.show({.text = concat("The ", what, " could not be saved. ", error.what(), "\n\n",
                                       "It stays in use until the program ends. It was not written into the ",
                                       "settings file, which would hold it as plain text."),
                        .icon = MessageBox::Icon::Warning});
    }
}

bool SavedPasswords::isInKeyring(std::string_view name) const
{
    return m_section.getBool(flagOf(name), false);
}

/// The settings file holds no password either way: in the keyring, or the default.
void SavedPasswords::markInKeyring(std::string_view name, bool inKeyring)
{
    m_section.saveBool(flagOf(name), inKeyring);
    m_section.save(name, "");
}

} // namespace orvandel
