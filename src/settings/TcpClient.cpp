#include "settings/TcpClient.h"

#include "platform/Error.h"
#include "platform/GatewayProtocol.h"
#include "platform/HangUp.h"
#include "platform/Text.h"

#include <QNetworkProxy>
#include <QTcpSocket>

namespace orvandel {

namespace {

constexpr Milliseconds patience = 10s;
constexpr qint64 mostWaiting = 4 << 20;
constexpr qint64 mostUnsent = 4 << 20;
/// A peer that has sent this much without a verdict is not going to give one.
constexpr qsizetype mostBeforeVerdict = 64 << 10;
/// How long the beginning of a notice, or of a late verdict, waits for the rest of it.
constexpr Milliseconds noticePatience = 100ms;
/// How long the peer of a connection closed here has to close it too.
constexpr Milliseconds leavePatience = 2s;
/// The gateway listens again as soon as it has closed a connection; this is for a machine under load.
constexpr Milliseconds listenAgain = 100ms;
/// The gateway does not hear an address again for half a second after a connection of it that ended without
/// a password.
constexpr Milliseconds hearAgain = 600ms;
/// How soon a connection that follows one of ours is tried again, when the gateway was not listening yet.
constexpr Milliseconds tryAgainAfter = 250ms;

/// How many bytes at the end could be the beginning of `text`.
std::size_t begunAtEnd(std::string_view bytes, std::string_view text)
{
    for (std::size_t length = std::min(bytes.size(), text.size() - 1); length > 0; --length) {
        if (bytes.ends_with(text.substr(0, length)))
            return length;
    }
    return 0;
}

std::size_t noticeBegunAtEnd(std::string_view bytes)
{
    return begunAtEnd(bytes, gatewayTimeoutNotice);
}

/// Lets a socket go at once, unheard.
void discard(QTcpSocket* socket, const QObject& owner)
{
    socket->disconnect(&owner);
    socket->abort();
    socket->deleteLater();
}

} // namespace

TcpClient::TcpClient(Clock& clock)
    : m_clock(clock)
    , m_timeout(clock, [this] { handleTimeout(); })
    , m_release(clock, [this] { releasePartialNotice(); })
    , m_leavePatience(clock, [this] { hasLeft(); })
    , m_redial(clock, [this] { dial(); })
    , m_lateRelease(clock, [this] {
        endLateVerdict();
        received.notify();
    })
{
}

TcpClient::~TcpClient()
{
    close();
    // Nobody is left to wait for the peer.
    delete std::exchange(m_leaving, nullptr);
}

void TcpClient::open(std::string_view host, std::uint16_t port, std::string password)
{
    close();
    // Only the gateway that the last connection went to is not yet listening again.
    const bool followsOurs = (m_leaving || m_redial.isRunning()) && host == m_host && port == m_port;
    m_gathered.clear();
    m_partialReleased = false;
    m_host = std::string(host);
    m_port = port;
    m_password = std::move(password);
    m_phase = Phase::AwaitingLeave;
    const double now = m_clock.elapsed();
    m_triesUntil = followsOurs ? now + std::chrono::duration<double>(patience).count() : now;
    if (!followsOurs) {
        m_redial.stop();
        dial();
    }
}

void TcpClient::dial()
{
    if (m_phase != Phase::AwaitingLeave)
        return;
    m_phase = Phase::Connecting;
    m_timeout.startOnce(patience);

    m_socket = new QTcpSocket(&m_owner);
    m_socket->setProxy(QNetworkProxy::NoProxy);
    m_socket->setReadBufferSize(mostWaiting);
    QObject::connect(m_socket, &QTcpSocket::connected, &m_owner, [this] { sendPassword(); });
    QObject::connect(m_socket, &QTcpSocket::errorOccurred, &m_owner, [this] { handleError(); });
    QObject::connect(m_socket, &QTcpSocket::bytesWritten, &m_owner, [this] { sent.notify(); });
    QObject::connect(m_socket, &QTcpSocket::readyRead, &m_owner, [this] {
        if (m_phase == Phase::AwaitingVerdict)
            gatherVerdict();
        else if (m_verdictLate)
            gatherLateVerdict();
        received.notify();
    });
    m_socket->connectToHost(toQString(m_host), m_port);
}

void TcpClient::close()
{
    if (!isOpen())
        return;
    // A redial that is due goes on waiting for the next open, and does nothing without one.
    m_release.stop();
    m_timeout.stop();
    endLateVerdict();
    m_heldBack.clear();
    const Phase phase = std::exchange(m_phase, Phase::Closed);
    if (phase == Phase::AwaitingLeave)
        return;
    QTcpSocket* socket = std::exchange(m_socket, nullptr);
    socket->disconnect(&m_owner);
    if (phase != Phase::Relaying) {
        m_gathered.clear();
    } else {
        // A notice that has begun will not end now.
        m_gathered.prepend(QByteArray::fromStdString(std::exchange(m_partialNotice, {})));
        m_gathered += socket->readAll();
    }
    socket->flush();
    leave(socket);
}

// Until the gateway has closed its end, it does not listen, so a new connection would be refused.
void TcpClient::leave(QTcpSocket* socket)
{
    delete std::exchange(m_leaving, nullptr);
    const auto state = socket->state();
    const bool ended = socket->error() != QAbstractSocket::UnknownSocketError;
    if (ended || (state != QAbstractSocket::ConnectedState && state != QAbstractSocket::ConnectingState &&
                  state != QAbstractSocket::HostLookupState))
        return discard(socket, m_owner);
    m_leaving = socket;
    m_leftUnheard = false;
    QObject::connect(socket, &QTcpSocket::readyRead, &m_owner, [socket] { socket->readAll(); });
    QObject::connect(socket, &QTcpSocket::disconnected, &m_owner, [this] { hasLeft(); });
    QObject::connect(socket, &QTcpSocket::errorOccurred, &m_owner, [this] { hasLeft(); });
    if (state == QAbstractSocket::ConnectedState) {
        stopSendingOn(socket);
    } else {
        // It goes without its password, which the gateway holds against the address for a moment.
        QObject::connect(socket, &QTcpSocket::connected, &m_owner, [this, socket] {
            m_leftUnheard = true;
            stopSendingOn(socket);
        });
    }
    m_leavePatience.startOnce(leavePatience);
}

void TcpClient::stopSendingOn(QTcpSocket* socket)
{
    stopSending(int(socket->socketDescriptor()));
}

void TcpClient::hasLeft()
{
    if (!m_leaving)
        return;
    m_leavePatience.stop();
    discard(std::exchange(m_leaving, nullptr), m_owner);
    if (m_phase == Phase::AwaitingLeave)
        m_redial.startOnce(m_leftUnheard ? hearAgain : listenAgain);
}

std::size_t TcpClient::waiting() const
{
    if (m_phase == Phase::AwaitingVerdict)
        return 0;
    // While a late verdict is looked for, all that has arrived is gathered first.
    const qint64 inSocket = m_phase == Phase::Relaying && !m_verdictLate ? m_socket->bytesAvailable() : 0;
    return std::size_t(m_gathered.size() + inSocket) - m_lateTail;
}

// The gateway's notice has no line end, and the device's data goes on after it, so left in the stream it
// would spoil the line or the records that follow.
std::string TcpClient::read(std::size_t most)
{
    m_release.stop();
    std::string bytes = std::exchange(m_partialNotice, {}) + take(std::min(most, waiting()));
    // A notice that the slice cuts in two is completed from what waits.
    if (const std::size_t begun = noticeBegunAtEnd(bytes); begun > 0) {
        const std::size_t rest = gatewayTimeoutNotice.size() - begun;
        if (waiting() >= rest)
            bytes += take(rest);
    }
    leaveOutNotices(bytes);

    // One whose end is still on its way is waited for a moment, unless it is a single byte, which is too
    // common among binary records to hold them up for.
    const bool mayWait = m_phase == Phase::Relaying && !std::exchange(m_partialReleased, false);
    if (const std::size_t begun = noticeBegunAtEnd(bytes); begun > 1 && mayWait) {
        m_partialNotice = bytes.substr(bytes.size() - begun);
        bytes.resize(bytes.size() - begun);
        m_release.startOnce(noticePatience);
    }
    return bytes;
}

std::string TcpClient::take(std::size_t most)
{
    const auto count = qsizetype(std::min(most, waiting()));
    if (count == 0)
        return {};
    if (m_gathered.isEmpty())
        return m_socket->read(count).toStdString();
    std::string bytes = m_gathered.left(count).toStdString();
    m_gathered.remove(0, count);
    return bytes;
}

void TcpClient::leaveOutNotices(std::string& bytes)
{
    for (std::size_t at; (at = bytes.find(gatewayTimeoutNotice)) != std::string::npos;)
        bytes.erase(at, gatewayTimeoutNotice.size());
}

void TcpClient::releasePartialNotice()
{
    m_gathered.prepend(QByteArray::fromStdString(std::exchange(m_partialNotice, {})));
    m_partialReleased = true;
    received.notify();
}

void TcpClient::write(std::string_view bytes)
{
    const qint64 unsent = m_socket ? m_socket->bytesToWrite() : 0;
    if (unsent + qint64(m_heldBack.size()) > mostUnsent)
        throw Error("The gateway is not taking what is sent to it");
    if (m_phase == Phase::Relaying)
        m_socket->write(bytes.data(), qint64(bytes.size()));
    else
        m_heldBack += bytes;
}

void TcpClient::sendPassword()
{
    m_phase = Phase::AwaitingVerdict;
    m_timeout.startOnce(patience);
    m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    m_socket->setSocketOption(QAbstractSocket::KeepAliveOption, 1);
    m_socket->write(QByteArray::fromStdString(m_password));
}

void TcpClient::gatherVerdict()
{
    m_gathered += m_socket->readAll();
    const std::string_view text(m_gathered.constData(), std::size_t(m_gathered.size()));
    const std::size_t welcome = text.find(gatewayWelcome);
    if (text.find(gatewayRefusal) < welcome) {
        end(Ending::Refused);
    } else if (welcome != std::string_view::npos) {
        m_gathered.remove(qsizetype(welcome), gatewayWelcome.size());
        startRelaying();
        welcomed.notify();
    } else if (m_gathered.size() > mostBeforeVerdict) {
        startRelaying();
    }
}

// A gateway that stalled while it checked the password answers once it goes on, and its device's first
// line follows the verdict at once.
void TcpClient::gatherLateVerdict()
{
    const QByteArray arrived = m_socket->readAll();
    m_gathered += arrived;
    m_lateLookedAt += std::size_t(arrived.size());
    const std::string_view text(m_gathered.constData(), std::size_t(m_gathered.size()));
    const std::size_t welcome = text.find(gatewayWelcome);
    if (const std::size_t refusal = text.find(gatewayRefusal); refusal < welcome) {
        m_gathered.remove(qsizetype(refusal), gatewayRefusal.size());
        return end(Ending::Refused);
    }
    if (welcome != std::string_view::npos) {
        m_gathered.remove(qsizetype(welcome), gatewayWelcome.size());
        endLateVerdict();
        return welcomed.notify();
    }
    if (m_lateLookedAt > std::size_t(mostBeforeVerdict))
        return endLateVerdict();
    m_lateTail = std::max(begunAtEnd(text, gatewayWelcome), begunAtEnd(text, gatewayRefusal));
    if (m_lateTail > 0)
        m_lateRelease.startOnce(noticePatience);
}

void TcpClient::endLateVerdict()
{
    m_verdictLate = false;
    m_lateTail = 0;
    m_lateLookedAt = 0;
    m_lateRelease.stop();
}

void TcpClient::startRelaying()
{
    m_phase = Phase::Relaying;
    m_timeout.stop();
    m_socket->write(QByteArray::fromStdString(std::exchange(m_heldBack, {})));
}

void TcpClient::handleError()
{
    if (mayTryAgain())
        return tryAgain();
    const std::string reason = toBytes(m_socket->errorString());
    if (m_phase == Phase::Connecting)
        return end(Ending::Unreachable, reason);

    // A peer that gave no verdict may have sent data all the same.
    m_phase = Phase::Relaying;
    if (m_socket->error() == QAbstractSocket::RemoteHostClosedError)
        end(Ending::ClosedByPeer);
    else
        end(Ending::Fault, reason);
    if (waiting() > 0)
        received.notify();
}

/// Where the last connection was ours, the gateway may not be listening again yet, or whatever lies between
/// may have found it not listening and hung up on us before it said a word.
bool TcpClient::mayTryAgain() const
{
    if (m_clock.elapsed() >= m_triesUntil)
        return false;
    const auto error = m_socket->error();
    if (m_phase == Phase::Connecting)
        return error == QAbstractSocket::ConnectionRefusedError;
    return m_phase == Phase::AwaitingVerdict && error == QAbstractSocket::RemoteHostClosedError &&
           m_gathered.isEmpty() && m_socket->bytesAvailable() == 0;
}

void TcpClient::tryAgain()
{
    discard(std::exchange(m_socket, nullptr), m_owner);
    m_timeout.stop();
    m_phase = Phase::AwaitingLeave;
    m_redial.startOnce(tryAgainAfter);
}

void TcpClient::handleTimeout()
{
    if (m_phase == Phase::Connecting)
        return end(Ending::Unreachable, "No answer from the host");
    // A plain server that knows nothing of passwords can still be used, and a gateway that is only slow to
    // answer is still heard.
    startRelaying();
    m_verdictLate = true;
    gatherLateVerdict();
    if (isOpen() && waiting() > 0)
        received.notify();
}

void TcpClient::end(Ending ending, const std::string& reason)
{
    close();
    ended.notify(ending, reason);
}

} // namespace orvandel
