#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvandel {

/// Where passwords are kept.
class Keyring {
public:
    virtual ~Keyring() = default;

    virtual std::optional<std::string> read(std::string_view name) = 0;
    /// False when there is no keyring, or it would not take the password. An empty one removes the entry.
    virtual bool write(std::string_view name, std::string_view password) = 0;
};

/// The keyring of the user's desktop. A call waits for it, running the event loop.
class DesktopKeyring final : public Keyring {
public:
    explicit DesktopKeyring(std::string service);

    std::optional<std::string> read(std::string_view name) override;
    bool write(std::string_view name, std::string_view password) override;

private:
    std::string m_service;
};

} // namespace orvandel
