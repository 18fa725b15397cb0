#include "settings/PortSettings.h"

#include "core/InputBuffer.h"
#include "platform/DefaultPassword.h"
#include "platform/Error.h"
#include "platform/GatewayProtocol.h"
#include "platform/Number.h"
#include "platform/StoredChoice.h"
#include "platform/Text.h"

namespace orvandel {

PortSettings::PortSettings(SettingsStore& store, SavedPasswords& passwords, InputBuffer& rawdatain)
    : m_store(store)
    , m_stored(store.section())
    , m_passwords(passwords)
    , m_buffer(rawdatain)
{
    reloadLineDefaults();
    cboCom = storedPort.load(m_stored);
    chkRTS_ON = m_stored.getBool("RTS_On", false);
    chkMicroEcho = m_stored.getBool("Echo_On", true);
    optTCP = m_stored.get("SER_TCP") == "TCP";
    txtIP = m_stored.get("IP");
    txtPort = m_stored.get("Portnum", defaultGatewayPort);
    txtPassword = m_passwords.load("PSWD");
    unreadPassword = m_passwords.unread("PSWD");

    mnuAutoConnect = m_stored.getBool("AutoConnect", false);
    mnuAutoConnect.changed.connect([this] { m_stored.saveBool("AutoConnect", mnuAutoConnect); });
}

void PortSettings::reloadLineDefaults()
{
    cboBaud = storedBaud.load(m_stored);
    cboBits = storedBits.load(m_stored);
    cboParity = storedParity.load(m_stored);
    cboStopBits = storedStopBits.load(m_stored);
    chkDTR = m_stored.getBool("DTR", true);
    chkRts = m_stored.getBool("RTS", false);
    m_buffer.txtBuffer = m_stored.get("Queue", "3000");
    m_buffer.makeRoom();
}

void PortSettings::cmdDefault_Click()
{
    m_stored.save("SER_TCP", "SER");
    savePort();
    storedBaud.save(m_stored, *cboBaud);
    storedBits.save(m_stored, *cboBits);
    storedParity.save(m_stored, *cboParity);
    storedStopBits.save(m_stored, *cboStopBits);
    m_stored.save("Queue", *m_buffer.txtBuffer);
    m_stored.saveNumber("DTR", *chkDTR);
    m_stored.saveNumber("RTS", *chkRts);
    m_stored.saveNumber("RTS_On", *chkRTS_ON);
    m_stored.saveNumber("Echo_On", *chkMicroEcho);
}

void PortSettings::cmdTCPDef_Click()
{
    m_stored.save("SER_TCP", "TCP");
    m_stored.save("IP", *txtIP);
    m_stored.save("Portnum", *txtPort);
    m_passwords.save("PSWD", *txtPassword, "TCP password");
    unreadPassword = m_passwords.unread("PSWD");
    m_stored.saveNumber("Echo_On", *chkMicroEcho);
}

void PortSettings::savePort()
{
    storedPort.save(m_stored, *cboCom);
}

SerialSettings PortSettings::serial() const
{
    return {cboCom, cboBaud, cboParity, cboBits, cboStopBits, chkRts};
}

std::uint16_t PortSettings::tcpPort() const
{
    try {
        return std::uint16_t(toIndex(leadingNumber(*txtPort), 65536));
    } catch (const Error&) {
        return 0;
    }
}

std::string PortSettings::password() const
{
    if (!txtPassword->empty())
        return *txtPassword;
    if (!unreadPassword->empty())
        throw Error(concat("The saved TCP password cannot be sent. ", *unreadPassword,
                           " Type the password into the configuration to use it for now."));
    if (const auto unknown = unknownDefault())
        throw Error(concat("The default password cannot be sent. ", *unknown,
                           " Type the password into the configuration to connect."));
    using Fault = SettingsStore::WrittenText::Fault;
    auto fallback = m_stored.getAsWritten(defaultPasswordSetting, defaultGatewayPassword);
    if (fallback.fault == Fault::NotUtf8)
        throw Error(
            "The default password of the settings file cannot be sent. It is not saved as UTF-8 text, "
            "so it cannot be read as it was written.");
    if (fallback.fault == Fault::BeyondLatin1)
        throw Error(
            concat("The default password of the settings file cannot be sent. ", passwordCharacterRule));
    return std::move(fallback.text);
}

std::optional<std::string> PortSettings::unknownDefault() const
{
    if (auto unknown = unknownDefaultPassword(m_store))
        return std::move(unknown->reason);
    return {};
}

void PortSettings::rereadPassword()
{
    if (unreadPassword->empty() || !txtPassword->empty())
        return;
    txtPassword = m_passwords.load("PSWD");
    unreadPassword = m_passwords.unread("PSWD");
}

bool PortSettings::sendsOwnPassword() const
{
    try {
        return password() != defaultGatewayPassword;
    } catch (const Error&) {
        // One that cannot be sent now is the user's own all the same.
        return true;
    }
}

} // namespace orvandel
