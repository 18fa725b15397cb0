#include "gateway/GatewayServer.h"

#include "platform/Number.h"
#include "platform/Text.h"

#include <algorithm>

namespace orvandel {

GatewayServer::GatewayServer(SerialPort& SerialComm, const GatewaySettings& settings, GatewayStatus& status,
                             Clock& clock)
    : m_port(SerialComm)
    , m_settings(settings)
    , m_status(status)
    , m_clock(clock)
{
    // The listener stops accepting while one connection is pending, and that one is taken on the next turn
    // of the event loop. So a flood of connections is accepted one a turn, and whoever is already connected
    // is heard in between.
    m_listener.setMaxPendingConnections(1);
    QObject::connect(
        &m_listener, &QTcpServer::newConnection, &m_listener, [this] { sckServer_ConnectionRequest(); },
        Qt::QueuedConnection);
    m_port.received.connect(&m_listener, [this] { SerialComm_OnComm(); });
}

void GatewayServer::TCPListen()
{
    TCPClose();
    m_status.Stat("Preparing to listen...");
    const int port = clampToInt(typedNumber(*m_settings.txtLocalPort), 0, 65536);
    const bool usable = port >= 1 && port <= 65535;
    if (!usable || !m_listener.listen(QHostAddress::Any, quint16(port))) {
        const auto failure =
            "Could not listen: " + (usable ? toBytes(m_listener.errorString()) : "Invalid port number");
        m_status.Stat(failure);
        m_status.logged.notify(concat(connectionLogStamp(m_clock), ' ', failure));
        return;
    }
    m_status.lblTCPConnected = LampColour::Yellow;
    m_status.Stat("Server Listening");
    m_status.logged.notify(connectionLogStamp(m_clock) + " Listening");
}

void GatewayServer::TCPClose()
{
    m_listener.close();
    m_client.reset();
    m_waiting.clear();
    m_port.discardInput();
    m_status.txtRemIP = "";
    m_status.lblTCPConnected = LampColour::Red;
    m_status.Stat("Port Closed");
}

void GatewayServer::sckServer_ConnectionRequest()
{
    QTcpSocket* socket = m_listener.isListening() ? m_listener.nextPendingConnection() : nullptr;
    if (!socket)
        return;
    makeRoom();
    auto* client =
        m_waiting.emplace_back(std::make_unique<GatewayClient>(socket, m_port, m_settings, m_status, m_clock))
            .get();
    client->passed.connect([this, client] { admit(client); });
    client->ended.connect([this, client](GatewayClient::Ending ending) {
        // A client cannot be deleted under its own socket's signal. If it has gone by then, nothing happens.
        QMetaObject::invokeMethod(
            &m_listener,
            [this, ending, alive = QPointer(client)] {
                if (alive)
                    endConnection(alive, ending);
            },
            Qt::QueuedConnection);
    });
}

void GatewayServer::makeRoom()
{
    if (m_waiting.size() < mostWaiting)
        return;
    const auto refused =
        std::ranges::find_if(m_waiting, [](const auto& client) { return client->isRefused(); });
    m_waiting.erase(refused != m_waiting.end() ? refused : m_waiting.begin());
}

void GatewayServer::admit(const GatewayClient* client)
{
    const auto found = std::ranges::find(m_waiting, client, &std::unique_ptr<GatewayClient>::get);
    if (found == m_waiting.end())
        return;
    m_client = std::move(*found);
    m_listener.close();
    m_waiting.clear();
}

void GatewayServer::endConnection(const GatewayClient* client, GatewayClient::Ending ending)
{
    if (client == m_client.get()) {
        TCPListen();
        if (ending == GatewayClient::Ending::ClosedByClient)
            m_status.logged.notify("Connection Closed");
        return;
    }
    // One that never gave the password is not logged when it goes, or strangers who come and go would push
    // all else out of the log.
    std::erase_if(m_waiting, [client](const auto& waiting) { return waiting.get() == client; });
    if (!m_client && m_listener.isListening()) {
        if (m_waiting.empty())
            m_status.txtRemIP = "";
        m_status.lblTCPConnected = LampColour::Yellow;
        m_status.Stat("Server Listening");
    }
}

void GatewayServer::SerialComm_OnComm()
{
    m_status.lblRX.flash();
    if (!m_client || !m_client->SendToClients())
        m_port.discardInput();
}

} // namespace orvandel
