#pragma once

#include "gateway/GatewayClient.h"

#include <QTcpServer>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace orvandel {

/// Serves one client at a time. Until one has passed the password it goes on accepting, so that nobody can
/// keep the user out by connecting first; each connection then has its own time to speak and its own
/// refusal. Once one has passed, the others are closed and nothing listens, so that the system refuses
/// further clients until it has gone.
///
/// It is fair by address: a stranger can take places only from himself, and an address that has been refused
/// lately is heard at most twice at once and not again for half a second, while the rest of its connections
/// wait a moment for their refusal, at hardly any cost. So a stranger on one address, however many
/// connections he makes, never keeps out a user on another.
class GatewayServer {
public:
    /// How many connections may wait for their password at once. A new one makes room by closing one that
    /// has been refused, or else the oldest of the address that holds most.
    static constexpr std::size_t mostWaiting = 10;
    /// How many an address may hold while its refusals count against it.
    static constexpr std::size_t mostWaitingOfRefused = 2;

    GatewayServer(SerialPort& SerialComm, const GatewaySettings& settings, GatewayStatus& status,
                  Clock& clock);
    ~GatewayServer();

    /// Drops every connection, and listens.
    void TCPListen();
    void TCPClose();

private:
    /// Hands each accepted descriptor on, before Qt makes a socket of it.
    class Listener final : public QTcpServer {
    public:
        std::function<void(qintptr)> accepted;
        using QTcpServer::addPendingConnection;

    private:
        void incomingConnection(qintptr handle) override { accepted(handle); }
    };

    void incomingConnection(qintptr handle);
    void sckServer_ConnectionRequest();
    void penalise(const std::string& address);
    void makeRoom(const std::string& address);
    void hold(int handle, const std::string& address);
    void answerHeld();
    void acceptFailed();
    void acceptAgain();
    void showListening();
    void admit(const GatewayClient* client);
    void endConnection(const GatewayClient* client, GatewayClient::Ending ending);
    void SerialComm_OnComm();

    SerialPort& m_port;
    const GatewaySettings& m_settings;
    GatewayStatus& m_status;
    Clock& m_clock;
    Listener m_listener;
    /// Oldest first.
    std::vector<std::unique_ptr<GatewayClient>> m_waiting;
    std::unique_ptr<GatewayClient> m_client;
    /// When each address was last refused, by the clock's elapsed seconds.
    std::map<std::string, double> m_refusedAt;
    /// Connections of refused addresses that wait for their refusal.
    std::vector<int> m_held;
    Timer m_answerHeld;
    /// Set while the system will not give the listener its connections.
    bool m_acceptFailing = false;
    Timer m_acceptAgain;
};

} // namespace orvandel
