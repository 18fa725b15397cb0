#pragma once

#include "platform/SavedPasswords.h"
#include "platform/SerialSettings.h"
#include "platform/Setting.h"

#include <cstdint>

namespace orvandel {

class InputBuffer;

/// How the next connection is to be made: the "Port" page of the configuration, and its stored defaults.
class PortSettings {
public:
    /// The port list begins with "COM 1" to "COM 9".
    static constexpr int numberedPorts = 9;

    /// Starts with the stored defaults, and gives the input buffer its stored queue size.
    PortSettings(SettingsStore& store, SavedPasswords& passwords, InputBuffer& rawdatain);

    /// For a new plot: goes back to the stored baud rate, frame, queue size, "DTR" and "RTS". The queue size
    /// stays above what is queued.
    void reloadLineDefaults();

    /// Stores the serial settings, and "Serial" as the connection type.
    void cmdDefault_Click();
    /// Stores the TCP settings, and "TCP" as the connection type. A password that cannot be kept safe is only
    /// used until the program ends.
    void cmdTCPDef_Click();
    /// Stores the choice of port alone, as the program does when it ends.
    void savePort();

    SerialSettings serial() const;
    /// 0 when `txtPort` names none.
    std::uint16_t tcpPort() const;
    /// `txtPassword`, or the default password when that is empty. Throws `Error`, saying why, where an empty
    /// box stands for a saved password that could not be read, or the settings file's default password is
    /// not known or holds a character that the link cannot carry: no other password is sent in their place.
    std::string password() const;
    /// Why an empty box sends no default password, where the settings file does not tell what it is; or
    /// nothing.
    std::optional<std::string> unknownDefault() const;
    /// Looks again for a saved password that could not be read, since the keyring may answer by now.
    void rereadPassword();
    /// Whether connecting would send a password other than the built-in default.
    bool sendsOwnPassword() const;

    /// Off stands for its partner, `optSer`.
    Setting<bool> optTCP;
    Setting<bool> chkMicroEcho;
    /// Assigning it stores it.
    Setting<bool> mnuAutoConnect;

    Setting<std::string> cboCom;
    Setting<std::string> cboBaud;
    Setting<std::string> cboParity;
    Setting<std::string> cboBits;
    Setting<std::string> cboStopBits;
    Setting<bool> chkDTR;
    Setting<bool> chkRts;
    Setting<bool> chkRTS_ON;

    Setting<std::string> txtIP;
    Setting<std::string> txtPort;
    Setting<std::string> txtPassword;
    /// Why the saved TCP password could not be read at start, until one is saved in its place; or empty.
    Setting<std::string> unreadPassword;

private:
    SettingsStore& m_store;
    SettingsStore::Section m_stored;
    SavedPasswords& m_passwords;
    InputBuffer& m_buffer;
};

} // namespace orvandel
