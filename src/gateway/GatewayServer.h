#pragma once

#include "gateway/GatewayClient.h"

#include <QTcpServer>

#include <memory>

namespace orvandel {

/// Listens for one client at a time. While one is connected nothing listens, so others are refused.
class GatewayServer {
public:
    GatewayServer(SerialPort& SerialComm, const GatewaySettings& settings, GatewayStatus& status,
                  Clock& clock);

    /// Drops the client, if any, and listens.
    void TCPListen();
    void TCPClose();

private:
    void sckServer_ConnectionRequest();
    void SerialComm_OnComm();

    SerialPort& m_port;
    const GatewaySettings& m_settings;
    GatewayStatus& m_status;
    Clock& m_clock;
    QTcpServer m_listener;
    std::unique_ptr<GatewayClient> m_client;
};

} // namespace orvandel
