#include "gateway/GatewayClient.h"

#include "gateway/BareSocket.h"
#include "platform/HangUp.h"
#include "platform/Number.h"
#include "platform/Text.h"
#include "platform/WriteAtOnce.h"

#include <QCryptographicHash>

#include <sys/socket.h>

namespace orvandel {

namespace {

/// How many bytes may be on their way in each direction.
constexpr std::size_t window = 256 << 10;

/// As much as waits from a device that streams rather than answers. Only then is it worth a look at what
/// has reached the driver since, to pass it on in the same piece.
constexpr std::size_t streaming = 1 << 10;

/// Compares digests, all of them, so that the time taken tells nothing of the password or its length.
bool matches(const QByteArray& attempt, const std::string& password)
{
    const auto given = QCryptographicHash::hash(attempt, QCryptographicHash::Sha256);
    const auto expected = QCryptographicHash::hash(QByteArrayView(password), QCryptographicHash::Sha256);
    int difference = 0;
    for (qsizetype i = 0; i < given.size(); ++i)
        difference |= given[i] ^ expected[i];
    return difference == 0;
}

} // namespace

/// A listener on both protocols sees an IPv4 peer as "::ffff:a.b.c.d".
std::string clientAddress(const QHostAddress& address)
{
    bool isVersion4 = false;
    const QHostAddress version4(address.toIPv4Address(&isVersion4));
    return toBytes((isVersion4 ? version4 : address).toString());
}

std::string sourceOf(const QHostAddress& address)
{
    bool isVersion4 = false;
    const QHostAddress version4(address.toIPv4Address(&isVersion4));
    if (isVersion4)
        return toBytes(version4.toString());
    Q_IPV6ADDR network = address.toIPv6Address();
    std::fill(std::begin(network.c) + 8, std::end(network.c), 0);
    return toBytes(QHostAddress(network).toString()) + "/64";
}

GatewayClient::GatewayClient(int handle, const QHostAddress& peer, std::string source, SerialPort& SerialComm,
                             const GatewaySettings& settings, GatewayStatus& status, Clock& clock)
    : m_handle(handle)
    , m_port(SerialComm)
    , m_settings(settings)
    , m_status(status)
    , m_clock(clock)
    , m_address(clientAddress(peer))
    , m_source(std::move(source))
    , m_timeLimit(clock, [this] { Timer1_Timer(); })
    , m_silence(clock, [this] { refuse(); })
    , m_dtrPulse(clock, [this] { m_port.setDtr(true); })
    , m_closing(clock, [this] { ended.notify(Ending::ClosedByGateway); })
    , m_resetWatch(clock, [this] { watchForReset(); })
{
    m_status.lblTCPConnected = LampColour::Yellow;
    m_status.Stat("Accepting Connection");
    m_status.txtRemIP = m_address;
    m_timeLimit.start(15s);
    m_silence.startOnce(mostSilence);
}

GatewayClient::~GatewayClient()
{
    if (m_socket)
        m_socket->disconnect(this);
    if (m_handle >= 0)
        drainAndClose(m_handle);
    if (m_dtrPulse.isRunning())
        m_port.setDtr(true);
}

bool GatewayClient::hear()
{
    if (m_stage != Stage::AwaitingPassword)
        return false;
    auto [attempt, gone] = takeArrived(m_handle, mostAttempt);
    if (!attempt.isEmpty())
        hear(attempt);
    else if (gone)
        // Hung up or half-closed before the password: there is nobody to relay to.
        ended.notify(Ending::ClosedByClient);
    // A relay that began with a peer already gone learns of it from its socket.
    return m_stage == Stage::AwaitingPassword && !gone;
}

void GatewayClient::hear(const QByteArray& attempt)
{
    m_status.lblTCPRx.flash();
    m_silence.stop();
    checkPassword(attempt);
}

bool GatewayClient::startRelay()
{
    auto* socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(m_handle)) {
        delete socket;
        // Its descriptor is still ours, and waits for its close as a refused one's does.
        m_stage = Stage::Refused;
        m_silence.stop();
        refused.notify();
        return false;
    }
    m_handle = -1;
    m_socket = socket;
    m_stage = Stage::Relaying;
    socket->setReadBufferSize(window);
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    connect(socket, &QTcpSocket::readyRead, this, &GatewayClient::sckServer_DataArrival);
    connect(socket, &QTcpSocket::bytesWritten, this, &GatewayClient::SendToClients);
    connect(socket, &QTcpSocket::errorOccurred, this, [this] {
        // The client's last words still reach the device.
        if (m_port.isOpen() && m_port.unsent() < 4 * window)
            m_port.write(m_socket->readAll().toStdString());
        ended.notify(Ending::ClosedByClient);
    });
    m_port.sent.connect(this, [this] { sendToDevice(); });
    m_status.lblConnect.changed.connect(this, [this] { sendToDevice(); });
    return true;
}

void GatewayClient::sckServer_DataArrival()
{
    m_status.lblTCPRx.flash();
    sendToDevice();
}

void GatewayClient::checkPassword(const QByteArray& attempt)
{
    if (const auto password = m_settings.password(); !password || !matches(attempt, *password))
        return refuse();
    if (!startRelay())
        return;
    send(gatewayWelcome);
    m_status.log.add(concat(connectionLogStamp(m_clock), m_address, " PW Passed"));
    m_status.txtRemIP = m_address;
    m_status.lblTCPConnected = LampColour::Green;
    m_status.Stat("Password Passed");
    if (m_settings.chkCycle && m_port.dtr()) {
        m_port.setDtr(false);
        m_dtrPulse.startOnce(1s);
    }
    passed.notify();
}

void GatewayClient::refuse()
{
    sendRefusal(true);
    m_status.lblTCPConnected = LampColour::Red;
    m_status.Stat("Password Failed!");
    m_closing.startOnce(500ms);
}

void GatewayClient::turnAway()
{
    if (m_stage == Stage::AwaitingPassword)
        sendRefusal(false);
}

int GatewayClient::takeDescriptor()
{
    return m_stage == Stage::Refused ? std::exchange(m_handle, -1) : -1;
}

void GatewayClient::sendRefusal(bool logged)
{
    m_stage = Stage::Refused;
    m_silence.stop();
    send(gatewayRefusal);
    if (logged)
        m_status.log.refused(connectionLogStamp(m_clock), m_address);
    refused.notify();
}

void GatewayClient::sendToDevice()
{
    if (m_stage != Stage::Relaying)
        return;
    if (m_port.unsent() >= window) {
        if (!m_resetWatch.isRunning())
            m_resetWatch.start(1s);
        return;
    }
    m_resetWatch.stop();
    const QByteArray bytes = m_socket->readAll();
    if (bytes.isEmpty() || !m_port.isOpen())
        return;
    m_status.lblTX.flash();
    m_port.write({bytes.data(), std::size_t(bytes.size())});
}

bool GatewayClient::SendToClients()
{
    // What the socket takes at once is followed by no bytesWritten, so this reads on while the socket takes
    // more; otherwise the rest would wait for the device's next byte.
    while (m_stage == Stage::Relaying && m_port.waiting() > 0 && m_socket->bytesToWrite() < qint64(window)) {
        if (m_port.waiting() >= streaming)
            send(m_port.readArrived(window));
        else
            send(m_port.read(window));
    }
    return m_stage == Stage::Relaying;
}

void GatewayClient::send(std::string_view bytes)
{
    m_status.lblTCPTx.flash();
    if (m_socket)
        writeAtOnce(*m_socket, bytes);
    else if (m_handle >= 0)
        // Only the refusal goes out before the relay; it is short enough for any socket's buffer.
        ::send(m_handle, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
}

void GatewayClient::Timer1_Timer()
{
    // The limit counts from the accept, whatever the traffic.
    const double minutes = typedNumber(*m_settings.txtIdleTime);
    if (double(++m_connectTicks) <= minutes * 4 + 1)
        return;
    m_timeLimit.stop();
    m_status.Stat("Connection Timeout");
    send(gatewayTimeoutNotice);
    m_status.log.add("Timed Out");
    m_closing.startOnce(2s);
}

void GatewayClient::watchForReset()
{
    // A reset shows as an error on the descriptor; an orderly close does not, and its last words wait to be
    // read like any other bytes.
    if (hasHungUp(int(m_socket->socketDescriptor()))) {
        m_resetWatch.stop();
        ended.notify(Ending::ClosedByClient);
    }
}

} // namespace orvandel
