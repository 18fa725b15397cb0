#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvandel {

/// Where passwords are kept.
class Keyring {
public:
    virtual ~Keyring() = default;

    /// Nothing where the entry is absent, and also where the keyring is locked or the user cancelled its
    /// unlock, since the desktop's keyring says no more than that it found none. Throws `Error`, with the
    /// reason, where no keyring answers or the entry holds a character beyond Latin-1, which no password of
    /// this program has.
    virtual std::optional<std::string> read(std::string_view name) = 0;
    /// An empty password removes the entry. Throws `Error`, with the keyring's reason, where there is no
    /// keyring or it will not take the password.
    virtual void write(std::string_view name, std::string_view password) = 0;
};

/// The keyring of the user's desktop. A call waits for it, running the event loop.
class DesktopKeyring final : public Keyring {
public:
    explicit DesktopKeyring(std::string service);

    std::optional<std::string> read(std::string_view name) override;
    void write(std::string_view name, std::string_view password) override;

private:
    std::string m_service;
};

} // namespace orvandel
