#pragma once

#include "gateway/GatewayClient.h"

#include <QTcpServer>

#include <memory>
#include <vector>

namespace orvandel {

/// Serves one client at a time. Until one has passed the password it goes on accepting, so that nobody can
/// keep the user out by connecting first; each connection then has its own time to speak and its own
/// refusal. Once one has passed, the others are closed and nothing listens, so that the system refuses
/// further clients until it has gone.
class GatewayServer {
public:
    /// How many connections may wait for their password at once. A new one makes room by closing one that
    /// has been refused, or else the oldest, so that strangers cannot fill every place.
    static constexpr std::size_t mostWaiting = 10;

    GatewayServer(SerialPort& SerialComm, const GatewaySettings& settings, GatewayStatus& status,
                  Clock& clock);

    /// Drops every connection, and listens.
    void TCPListen();
    void TCPClose();

private:
    void sckServer_ConnectionRequest();
    void makeRoom();
    void admit(const GatewayClient* client);
    void endConnection(const GatewayClient* client, GatewayClient::Ending ending);
    void SerialComm_OnComm();

    SerialPort& m_port;
    const GatewaySettings& m_settings;
    GatewayStatus& m_status;
    Clock& m_clock;
    QTcpServer m_listener;
    /// Oldest first.
    std::vector<std::unique_ptr<GatewayClient>> m_waiting;
    std::unique_ptr<GatewayClient> m_client;
};

} // namespace orvandel
