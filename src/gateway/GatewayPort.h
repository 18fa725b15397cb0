#pragma once

#include "gateway/GatewaySettings.h"
#include "gateway/GatewayStatus.h"
#include "platform/Prompts.h"
#include "platform/SerialPort.h"

namespace orvandel {

/// Opens and closes the gateway's serial port.
class GatewayPort {
public:
    GatewayPort(SerialPort& SerialComm, const GatewaySettings& settings, GatewayStatus& status,
                Prompts& prompts, const Clock& clock);

    void cmdConnect_Click();
    /// Closes the port and says so, even if it was closed.
    void disconnect();

private:
    void open();
    void close();

    SerialPort& m_port;
    const GatewaySettings& m_settings;
    GatewayStatus& m_status;
    Prompts& m_prompts;
    const Clock& m_clock;
};

} // namespace orvandel
