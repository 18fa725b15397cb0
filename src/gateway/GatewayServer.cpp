#include "gateway/GatewayServer.h"

#include "platform/Number.h"
#include "platform/Text.h"

#include <algorithm>
#include <cerrno>

#include <sys/socket.h>
#include <unistd.h>

namespace orvandel {

namespace {

/// How long a refusal counts against its address.
constexpr double penaltySeconds = 10;
/// How long after a refusal its address waits before its next attempt is heard. A stranger who hangs up at
/// once would otherwise be heard as fast as he can dial.
constexpr double pauseSeconds = 0.5;
/// How many refused addresses are remembered; beyond that, the one refused longest ago is forgotten.
constexpr std::size_t mostRemembered = 1000;
/// How many connections may wait for their refusal; beyond that, the oldest is answered at once.
constexpr std::size_t mostHeld = 64;

/// The address of an accepted descriptor's peer, or nothing.
std::string peerOf(int handle)
{
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (getpeername(handle, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return {};
    return clientAddress(QHostAddress(reinterpret_cast<const sockaddr*>(&address)));
}

/// Sends the refusal, and closes. What the peer sent is read first, since closing on unread bytes would
/// reset the connection, and the refusal with it. A peer that has hung up already gets nothing: on this
/// machine, the system would spend as much on its reset as on the refusal.
void refuseAndClose(int handle)
{
    char unread[512];
    ssize_t count = 0;
    for (int pieces = 0; pieces < 8 && (count = ::recv(handle, unread, sizeof unread, MSG_DONTWAIT)) > 0;)
        ++pieces;
    const bool gone = count == 0 || (count < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR);
    if (!gone)
        ::send(handle, gatewayRefusal.data(), gatewayRefusal.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    ::close(handle);
}

} // namespace

GatewayServer::GatewayServer(SerialPort& SerialComm, const GatewaySettings& settings, GatewayStatus& status,
                             Clock& clock)
    : m_port(SerialComm)
    , m_settings(settings)
    , m_status(status)
    , m_clock(clock)
    , m_answerHeld(clock, [this] { answerHeld(); })
    , m_acceptAgain(clock, [this] { acceptAgain(); })
{
    // The listener stops accepting while one connection is pending, and that one is taken on the next turn
    // of the event loop. So a flood of connections is accepted one a turn, and whoever is already connected
    // is heard in between.
    m_listener.setMaxPendingConnections(1);
    m_listener.accepted = [this](qintptr handle) { incomingConnection(handle); };
    QObject::connect(
        &m_listener, &QTcpServer::newConnection, &m_listener, [this] { sckServer_ConnectionRequest(); },
        Qt::QueuedConnection);
    // Qt stops accepting after a failed accept, for good, though the port is still taken.
    QObject::connect(&m_listener, &QTcpServer::acceptError, &m_listener, [this] { acceptFailed(); });
    m_port.received.connect(&m_listener, [this] { SerialComm_OnComm(); });
}

GatewayServer::~GatewayServer()
{
    answerHeld();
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
        m_status.log.add(concat(connectionLogStamp(m_clock), ' ', failure));
        return;
    }
    m_status.lblTCPConnected = LampColour::Yellow;
    m_status.Stat("Server Listening");
    m_status.log.add(connectionLogStamp(m_clock) + " Listening");
}

void GatewayServer::TCPClose()
{
    m_listener.close();
    m_acceptFailing = false;
    m_acceptAgain.stop();
    answerHeld();
    m_client.reset();
    m_waiting.clear();
    m_port.discardInput();
    m_status.txtRemIP = "";
    m_status.lblTCPConnected = LampColour::Red;
    m_status.Stat("Port Closed");
}

void GatewayServer::incomingConnection(qintptr handle)
{
    if (std::exchange(m_acceptFailing, false))
        showListening();
    const auto address = peerOf(int(handle));
    const auto holding = std::ranges::count_if(
        m_waiting, [&address](const auto& waiting) { return waiting->address() == address; });
    if (const auto refused = m_refusedAt.find(address); refused != m_refusedAt.end()) {
        const double since = m_clock.elapsed() - refused->second;
        if (since < pauseSeconds || (since < penaltySeconds && std::size_t(holding) >= mostWaitingOfRefused))
            return hold(int(handle), address);
    }
    auto* socket = new QTcpSocket(&m_listener);
    if (!socket->setSocketDescriptor(handle)) {
        delete socket;
        ::close(int(handle));
        return;
    }
    m_listener.addPendingConnection(socket);
}

void GatewayServer::sckServer_ConnectionRequest()
{
    QTcpSocket* socket = m_listener.isListening() ? m_listener.nextPendingConnection() : nullptr;
    if (!socket)
        return;
    makeRoom(clientAddress(socket->peerAddress()));
    auto* client =
        m_waiting.emplace_back(std::make_unique<GatewayClient>(socket, m_port, m_settings, m_status, m_clock))
            .get();
    client->passed.connect([this, client] { admit(client); });
    client->refused.connect([this, client] { penalise(client->address()); });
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

void GatewayServer::penalise(const std::string& address)
{
    const double now = m_clock.elapsed();
    if (m_refusedAt.size() >= mostRemembered && !m_refusedAt.contains(address)) {
        std::erase_if(m_refusedAt,
                      [now](const auto& refused) { return now - refused.second >= penaltySeconds; });
        if (m_refusedAt.size() >= mostRemembered)
            m_refusedAt.erase(std::ranges::min_element(m_refusedAt, {},
                                                       [](const auto& refused) { return refused.second; }));
    }
    m_refusedAt[address] = now;
}

/// One that has been refused goes first. Otherwise the address that holds most, the newcomer counted, loses
/// its oldest, so that a stranger only ever takes places from himself.
void GatewayServer::makeRoom(const std::string& address)
{
    if (m_waiting.size() < mostWaiting)
        return;
    auto leaving = std::ranges::find_if(m_waiting, [](const auto& waiting) { return waiting->isRefused(); });
    if (leaving == m_waiting.end()) {
        std::map<std::string, std::size_t> held{{address, 1}};
        for (const auto& waiting : m_waiting)
            ++held[waiting->address()];
        const auto most = std::ranges::max_element(held, {}, [](const auto& count) { return count.second; });
        const auto& loser = held[address] == most->second ? address : most->first;
        leaving = std::ranges::find_if(m_waiting,
                                       [&loser](const auto& waiting) { return waiting->address() == loser; });
        if (leaving == m_waiting.end())
            leaving = m_waiting.begin();
    }
    (*leaving)->turnAway();
    m_waiting.erase(leaving);
}

void GatewayServer::hold(int handle, const std::string& address)
{
    // Only a refusal that was heard counts against the address, so that it is heard again in a moment.
    m_status.log.refused(connectionLogStamp(m_clock), address);
    m_held.push_back(handle);
    if (m_held.size() > mostHeld) {
        refuseAndClose(m_held.front());
        m_held.erase(m_held.begin());
    }
    if (!m_answerHeld.isRunning())
        m_answerHeld.startOnce(1s);
}

void GatewayServer::answerHeld()
{
    m_answerHeld.stop();
    for (const int handle : std::exchange(m_held, {}))
        refuseAndClose(handle);
}

void GatewayServer::acceptFailed()
{
    // What waits for its refusal holds descriptors that the next accept may need.
    answerHeld();
    if (!std::exchange(m_acceptFailing, true))
        m_status.log.add(concat(connectionLogStamp(m_clock),
                                " Could not accept a connection: ", toBytes(m_listener.errorString())));
    m_status.lblTCPConnected = LampColour::Red;
    m_status.Stat(
        concat("Could not accept a connection: ", toBytes(m_listener.errorString()), ". Trying again..."));
    m_acceptAgain.startOnce(1s);
}

void GatewayServer::acceptAgain()
{
    // If the system still has no descriptor to give, the listener fails again, and this comes round again.
    m_listener.resumeAccepting();
}

void GatewayServer::showListening()
{
    if (m_client || !m_listener.isListening() || m_acceptFailing)
        return;
    if (m_waiting.empty())
        m_status.txtRemIP = "";
    m_status.lblTCPConnected = LampColour::Yellow;
    m_status.Stat("Server Listening");
}

void GatewayServer::admit(const GatewayClient* client)
{
    const auto found = std::ranges::find(m_waiting, client, &std::unique_ptr<GatewayClient>::get);
    if (found == m_waiting.end())
        return;
    m_client = std::move(*found);
    m_listener.close();
    m_acceptAgain.stop();
    answerHeld();
    m_waiting.clear();
}

void GatewayServer::endConnection(const GatewayClient* client, GatewayClient::Ending ending)
{
    if (client == m_client.get()) {
        TCPListen();
        if (ending == GatewayClient::Ending::ClosedByClient)
            m_status.log.add("Connection Closed");
        return;
    }
    // One that never gave the password is not logged when it goes: its refusal, if any, says enough.
    std::erase_if(m_waiting, [client](const auto& waiting) { return waiting.get() == client; });
    showListening();
}

void GatewayServer::SerialComm_OnComm()
{
    m_status.lblRX.flash();
    if (!m_client || !m_client->SendToClients())
        m_port.discardInput();
}

} // namespace orvandel
