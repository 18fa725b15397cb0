#pragma once

#include "platform/Signal.h"
#include "platform/Timer.h"

#include <QByteArray>

#include <cstdint>
#include <string>
#include <string_view>

class QTcpSocket;

namespace orvandel {

/// The client's end of the gateway protocol: connects, sends the password, takes the verdict out of the
/// stream, and then carries bytes, leaving out the gateway's time-out notice. Nothing here waits. What is
/// received stays, up to a bound, until it is read; beyond the bound the peer is held back.
///
/// A connection that is closed here is left in good order: the gateway is told that nothing more comes, and
/// the next connection is made only once the gateway has closed the old one, since until then it does not
/// listen. A gateway that was left before it could hear the password turns the address away for a moment,
/// which the next connection waits out; and one that is not listening yet, or that whatever lies between
/// found not listening, is tried again for a while. A verdict that comes only after the wait, from a gateway
/// that stalled, is still taken out of the stream.
class TcpClient {
public:
    enum class Ending { Unreachable, Refused, ClosedByPeer, Fault };

    explicit TcpClient(Clock& clock);
    ~TcpClient();

    /// Starts with nothing waiting. Connects once the last connection has ended.
    void open(std::string_view host, std::uint16_t port, std::string password);
    /// What was waiting can still be read afterwards.
    void close();
    /// From open() on, whether or not the gateway has answered.
    bool isOpen() const { return m_phase != Phase::Closed; }

    std::size_t waiting() const;
    /// May give a few bytes more than `most`, or none at all, but takes at least one of those waiting.
    std::string read(std::size_t most);
    /// Bytes are held back until the verdict, lest they be taken for part of the password. Fails when the
    /// peer has long stopped taking them.
    void write(std::string_view bytes);

    Signal<> welcomed;
    Signal<> received;
    Signal<> sent;
    /// The client has closed itself, for the system's reason if there is one.
    Signal<Ending, const std::string&> ended;

private:
    enum class Phase { Closed, AwaitingLeave, Connecting, AwaitingVerdict, Relaying };

    void dial();
    void leave(QTcpSocket* socket);
    void stopSendingOn(QTcpSocket* socket);
    void hasLeft();
    void sendPassword();
    void gatherVerdict();
    void gatherLateVerdict();
    void endLateVerdict();
    void startRelaying();
    void handleError();
    bool mayTryAgain() const;
    void tryAgain();
    void handleTimeout();
    void end(Ending ending, const std::string& reason = {});
    std::string take(std::size_t count);
    void leaveOutNotices(std::string& bytes);
    void releasePartialNotice();

    /// Owns the sockets. Each connection has its own, so nothing of an old one can reach a new one.
    QObject m_owner;
    const Clock& m_clock;
    QTcpSocket* m_socket = nullptr;
    Phase m_phase = Phase::Closed;
    Timer m_timeout;
    Timer m_release;
    std::string m_host;
    std::uint16_t m_port = 0;
    std::string m_password;
    /// The last connection, closed here, until the peer has closed it too.
    QTcpSocket* m_leaving = nullptr;
    /// It reached the peer before its password was sent.
    bool m_leftUnheard = false;
    Timer m_leavePatience;
    Timer m_redial;
    /// A connection that follows one of ours is tried again until then, by the clock's elapsed seconds.
    double m_triesUntil = 0;
    /// The verdict did not come in time, and the link is in use without it; should it come all the same, it
    /// is taken out of the stream rather than left to spoil the line that follows it.
    bool m_verdictLate = false;
    std::size_t m_lateLookedAt = 0;
    /// Received bytes at the end that may be the beginning of a late verdict, and are not counted as waiting.
    std::size_t m_lateTail = 0;
    Timer m_lateRelease;
    /// Received bytes that have left the socket: those around the verdict, and those that outlast it.
    QByteArray m_gathered;
    std::string m_heldBack;
    /// Read bytes that may be the beginning of a notice whose end has not yet arrived. They come before all
    /// that is still waiting, and are not counted among it.
    std::string m_partialNotice;
    bool m_partialReleased = false;
};

} // namespace orvandel
