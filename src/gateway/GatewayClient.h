#pragma once

#include "gateway/GatewaySettings.h"
#include "gateway/GatewayStatus.h"
#include "platform/SerialPort.h"

#include <QTcpSocket>

namespace orvandel {

/// One client's connection: its password attempt, the relay and the time limit. Its timers end with it.
/// Until the password has passed it is a bare descriptor, which its owner watches with the others that wait
/// for theirs, so that strangers cost nothing in the turns of the event loop; it becomes a socket for the
/// relay. Each direction reads only as fast as the other end writes, so a fast side is held back by its
/// transport. Until the password has passed, it shows in the window only as the connection last accepted.
class GatewayClient final : public QObject {
public:
    enum class Ending { ClosedByClient, ClosedByGateway };

    /// A connection that has said nothing by then is refused, so that it cannot hold a place until its time
    /// limit runs out.
    static constexpr Milliseconds mostSilence = 10s;

    /// Takes the connection over. `source` is sourceOf() its peer.
    GatewayClient(int handle, const QHostAddress& peer, std::string source, SerialPort& SerialComm,
                  const GatewaySettings& settings, GatewayStatus& status, Clock& clock);
    ~GatewayClient() override;

    /// Its bare descriptor, until the relay begins.
    int handle() const { return m_handle; }
    /// Takes what has arrived for its password attempt, once it has stirred. Whether it still awaits one.
    bool hear();
    /// Takes `attempt`, which has arrived already, for its password attempt.
    void hear(const QByteArray& attempt);

    /// Passes on what the serial port has received; false, with nothing read, until the password has passed.
    bool SendToClients();

    bool awaitsPassword() const { return m_stage == Stage::AwaitingPassword; }
    /// Whether it has been refused, and is to be closed in a moment.
    bool isRefused() const { return m_stage == Stage::Refused; }
    const std::string& address() const { return m_address; }
    /// What it is counted under when places are shared out: see sourceOf.
    const std::string& source() const { return m_source; }
    /// Refuses it unheard, if that has not been done, since it is to be closed at once to make room for
    /// another. No check ran, so the log is not told.
    void turnAway();
    /// Its descriptor, once it has been refused, so that it can wait for its close without this; -1
    /// otherwise.
    int takeDescriptor();

    /// The password has passed, and the relay begins.
    Signal<> passed;
    /// It has been refused, for a wrong password, for silence or to make room, or it passed and could not be
    /// relayed.
    Signal<> refused;
    /// The connection is over, and its owner is to delete it once the event in hand has returned.
    Signal<Ending> ended;

private:
    enum class Stage { AwaitingPassword, Relaying, Refused };

    void sckServer_DataArrival();
    void checkPassword(const QByteArray& attempt);
    bool startRelay();
    void refuse();
    void sendRefusal(bool logged);
    void sendToDevice();
    void send(std::string_view bytes);
    void Timer1_Timer();
    void watchForReset();

    int m_handle;
    /// Once the relay has begun.
    QTcpSocket* m_socket = nullptr;
    SerialPort& m_port;
    const GatewaySettings& m_settings;
    GatewayStatus& m_status;
    const Clock& m_clock;
    const std::string m_address;
    const std::string m_source;
    Stage m_stage = Stage::AwaitingPassword;
    std::int64_t m_connectTicks = 0;
    Timer m_timeLimit;
    Timer m_silence;
    Timer m_dtrPulse;
    Timer m_closing;
    /// Looks for a reset while the device holds the client back, since the socket is not read then.
    Timer m_resetWatch;
};

/// The text of a client's address in the log and the window.
std::string clientAddress(const QHostAddress& address);

/// Whom an address is taken to stand for: an IPv4 address itself, an IPv6 address by its /64, since one
/// host may be given a whole /64 to choose from.
std::string sourceOf(const QHostAddress& address);

} // namespace orvandel
