#include "gateway/GatewayServer.h"

#include "platform/Number.h"
#include "platform/Text.h"

namespace orvandel {

GatewayServer::GatewayServer(SerialPort& SerialComm, const GatewaySettings& settings, GatewayStatus& status,
                             Clock& clock)
    : m_port(SerialComm)
    , m_settings(settings)
    , m_status(status)
    , m_clock(clock)
{
    m_listener.setMaxPendingConnections(1);
    QObject::connect(&m_listener, &QTcpServer::newConnection, [this] { sckServer_ConnectionRequest(); });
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
    m_port.discardInput();
    m_status.txtRemIP = "";
    m_status.lblTCPConnected = LampColour::Red;
    m_status.Stat("Port Closed");
}

void GatewayServer::sckServer_ConnectionRequest()
{
    QTcpSocket* socket = m_listener.nextPendingConnection();
    if (!socket)
        return;
    m_client = std::make_unique<GatewayClient>(socket, m_port, m_settings, m_status, m_clock);
    m_listener.close();

    m_client->ended.connect([this](GatewayClient::Ending ending) {
        // The client cannot be deleted under its own socket's signal. If it has gone by then, nothing
        // happens.
        QMetaObject::invokeMethod(
            &m_listener,
            [this, ending, client = QPointer(m_client.get())] {
                if (!client)
                    return;
                TCPListen();
                if (ending == GatewayClient::Ending::ClosedByClient)
                    m_status.logged.notify("Connection Closed");
            },
            Qt::QueuedConnection);
    });
}

void GatewayServer::SerialComm_OnComm()
{
    m_status.lblRX.flash();
    if (!m_client || !m_client->SendToClients())
        m_port.discardInput();
}

} // namespace orvandel
