#include "settings/PortSettings.h"

#include "core/InputBuffer.h"
#include "platform/Error.h"
#include "platform/GatewayProtocol.h"
#include "platform/Number.h"
#include "platform/Text.h"

#include <span>

namespace orvandel {

namespace {

/// A list whose choice is stored by its position. For a text that is none of its items that is -1, and the
/// text is stored beside it.
struct StoredList {
    std::string_view name;
    std::span<const std::string_view> items;
    std::size_t defaultPosition;

    std::string load(const SettingsStore::Section& stored) const
    {
        const double position = std::nearbyint(stored.getNumber(name, double(defaultPosition)));
        if (position >= 0 && position < double(items.size()))
            return std::string(items[std::size_t(position)]);
        const std::string typed = stored.get(concat(name, "Text"));
        return typed.empty() ? std::string(items[defaultPosition]) : typed;
    }

    void save(const SettingsStore::Section& stored, std::string_view text) const
    {
        const auto item = std::ranges::find(items, trim(text));
        stored.saveNumber(name, item == items.end() ? -1 : double(item - items.begin()));
        stored.save(concat(name, "Text"), trim(text));
    }
};

constexpr std::string_view numberedPortNames[PortSettings::numberedPorts] = {
    "COM 1", "COM 2", "COM 3", "COM 4", "COM 5", "COM 6", "COM 7", "COM 8", "COM 9"};

constexpr StoredList portList{"Port", numberedPortNames, 0};
constexpr StoredList baudList{"Baud", baudChoices, 5};
constexpr StoredList bitsList{"Bits", bitsChoices, 4};
constexpr StoredList parityList{"Parity", parityChoices, 0};
constexpr StoredList stopBitsList{"StopBits", stopBitsChoices, 0};

} // namespace

PortSettings::PortSettings(SettingsStore& store, Keyring& keyring, InputBuffer& rawdatain)
    : m_stored(store.section())
    , m_keyring(keyring)
    , m_buffer(rawdatain)
{
    reloadLineDefaults();
    cboCom = portList.load(m_stored);
    chkRTS_ON = m_stored.getBool("RTS_On", false);
    chkMicroEcho = m_stored.getBool("Echo_On", true);
    optTCP = m_stored.get("SER_TCP") == "TCP";
    txtIP = m_stored.get("IP");
    txtPort = m_stored.get("Portnum", defaultGatewayPort);
    txtPassword = m_stored.getPassword("PSWD", m_keyring);

    mnuAutoConnect = m_stored.getBool("AutoConnect", false);
    mnuAutoConnect.changed.connect([this] { m_stored.saveBool("AutoConnect", mnuAutoConnect); });
}

void PortSettings::reloadLineDefaults()
{
    cboBaud = baudList.load(m_stored);
    cboBits = bitsList.load(m_stored);
    cboParity = parityList.load(m_stored);
    cboStopBits = stopBitsList.load(m_stored);
    chkDTR = m_stored.getBool("DTR", true);
    chkRts = m_stored.getBool("RTS", false);
    m_buffer.txtBuffer = m_stored.get("Queue", "3000");
    m_buffer.makeRoom();
}

void PortSettings::cmdDefault_Click()
{
    m_stored.save("SER_TCP", "SER");
    savePort();
    baudList.save(m_stored, *cboBaud);
    bitsList.save(m_stored, *cboBits);
    parityList.save(m_stored, *cboParity);
    stopBitsList.save(m_stored, *cboStopBits);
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
    m_stored.savePassword("PSWD", *txtPassword, m_keyring);
    m_stored.saveNumber("Echo_On", *chkMicroEcho);
}

void PortSettings::savePort()
{
    portList.save(m_stored, *cboCom);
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
    return txtPassword->empty() ? m_stored.get(defaultPasswordSetting, defaultGatewayPassword) : *txtPassword;
}

} // namespace orvandel
