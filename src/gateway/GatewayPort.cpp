#include "gateway/GatewayPort.h"

#include "platform/Error.h"
#include "platform/Text.h"

namespace orvandel {

GatewayPort::GatewayPort(SerialPort& SerialComm, const GatewaySettings& settings, GatewayStatus& status,
                         Prompts& prompts, const Clock& clock)
    : m_port(SerialComm)
    , m_settings(settings)
    , m_status(status)
    , m_prompts(prompts)
    , m_clock(clock)
{
    m_port.lost.connect([this](const std::string& reason) {
        disconnect();
        m_status.log.add(concat(connectionLogStamp(m_clock), ' ', reason));
    });
}

void GatewayPort::cmdConnect_Click()
{
    if (m_port.isOpen())
        return close();
    try {
        open();
    } catch (const PortLocked& error) {
        // The cause is one that the user can mend, once he knows which file holds the port.
        m_prompts.show({.text = concat(error.what(), ".\nCould not connect. Please check your configuration"),
                        .icon = MessageBox::Icon::Warning});
    } catch (const Error& error) {
        m_prompts.show({.text = "Could not connect. Please check your configuration",
                        .detail = error.what(),
                        .icon = MessageBox::Icon::Warning});
    }
}

void GatewayPort::disconnect()
{
    close();
    m_status.Stat("Serial Connection Closed");
}

void GatewayPort::open()
{
    m_port.setDtr(m_settings.chkDTR);
    m_port.setRts(m_settings.chkRts || m_settings.chkRTS_ON);
    m_port.open({.port = m_settings.cboCom,
                 .baud = m_settings.cboBaud,
                 .parity = m_settings.cboParity,
                 .bits = m_settings.cboBits,
                 .stopBits = m_settings.cboStopBits,
                 .hardwareHandshake = m_settings.chkRts});
    m_status.lblConnect = LampColour::Green;
}

void GatewayPort::close()
{
    m_port.close();
    m_status.lblConnect = LampColour::Red;
}

} // namespace orvandel
