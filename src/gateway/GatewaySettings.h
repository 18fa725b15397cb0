#pragma once

#include "platform/DefaultPassword.h"
#include "platform/GatewayProtocol.h"
#include "platform/Setting.h"
#include "platform/SettingsStore.h"

namespace orvandel {

/// What the gateway's boxes hold. It starts from the settings store, and never writes to it.
struct GatewaySettings {
    explicit GatewaySettings(SettingsStore& store);

    /// The password that a client must send: the box's, or the settings file's default when the box is
    /// empty. Nothing where that default is not known, cannot be read as it was written, or holds a character
    /// that the link cannot carry: then no client gets in, since no other password may stand in for it.
    std::optional<std::string> password() const
    {
        return txtpassword->empty() ? defaultPassword : *txtpassword;
    }

    Setting<std::string> cboCom;
    Setting<std::string> cboBaud;
    Setting<std::string> cboParity;
    Setting<std::string> cboBits;
    Setting<std::string> cboStopBits;
    Setting<bool> chkDTR;
    Setting<bool> chkRts;
    Setting<bool> chkRTS_ON;
    Setting<bool> chkCycle;

    Setting<std::string> txtLocalPort{std::string(defaultGatewayPort)};
    Setting<std::string> txtpassword;
    /// The minutes that a connection may last.
    Setting<std::string> txtIdleTime{"3"};
    /// Nothing where it is at fault, and where it is empty, which would let nobody in either.
    std::optional<std::string> defaultPassword;
    /// Why the settings file's default password lets nobody in, where it does not.
    std::optional<UnknownDefaultPassword> defaultFault;

private:
    GatewaySettings(SettingsStore& store, const SettingsStore::Section& stored);
};

} // namespace orvandel
