#include "settings/TcpClient.h"

#include "platform/Error.h"
#include "platform/GatewayProtocol.h"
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
/// How long the beginning of a notice waits for the rest of it.
constexpr Milliseconds noticePatience = 100ms;

/// How many bytes at the end could be the beginning of the time-out notice.
std::size_t noticeBegunAtEnd(std::string_view bytes)
{
    for (std::size_t length = std::min(bytes.size(), gatewayTimeoutNotice.size() - 1); length > 0; --length) {
        if (bytes.ends_with(gatewayTimeoutNotice.substr(0, length)))
            return length;
    }
    return 0;
}

} // namespace

TcpClient::TcpClient(Clock& clock)
    : m_timeout(clock, [this] { handleTimeout(); })
    , m_release(clock, [this] { releasePartialNotice(); })
{
}

TcpClient::~TcpClient()
{
    close();
}

void TcpClient::open(std::string_view host, std::uint16_t port, std::string password)
{
    close();
    m_gathered.clear();
    m_partialReleased = false;
    m_password = std::move(password);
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
        received.notify();
    });
    m_socket->connectToHost(toQString(host), port);
}

void TcpClient::close()
{
    if (!isOpen())
        return;
    QTcpSocket* socket = std::exchange(m_socket, nullptr);
    socket->disconnect(&m_owner);
    if (m_phase != Phase::Relaying) {
        m_gathered.clear();
    } else {
        // A notice that has begun will not end now.
        m_gathered.prepend(QByteArray::fromStdString(std::exchange(m_partialNotice, {})));
        m_gathered += socket->readAll();
    }
    m_release.stop();
    socket->flush();
    socket->abort();
    socket->deleteLater();
    m_phase = Phase::Closed;
    m_timeout.stop();
    m_heldBack.clear();
}

std::size_t TcpClient::waiting() const
{
    if (m_phase == Phase::AwaitingVerdict)
        return 0;
    return std::size_t(m_gathered.size() + (m_phase == Phase::Relaying ? m_socket->bytesAvailable() : 0));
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
    if (m_socket->bytesToWrite() + qint64(m_heldBack.size()) > mostUnsent)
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

void TcpClient::startRelaying()
{
    m_phase = Phase::Relaying;
    m_timeout.stop();
    m_socket->write(QByteArray::fromStdString(std::exchange(m_heldBack, {})));
}

void TcpClient::handleError()
{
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

void TcpClient::handleTimeout()
{
    if (m_phase == Phase::Connecting)
        return end(Ending::Unreachable, "No answer from the host");
    // A plain server that knows nothing of passwords can still be used.
    startRelaying();
    if (waiting() > 0)
        received.notify();
}

void TcpClient::end(Ending ending, const std::string& reason)
{
    close();
    ended.notify(ending, reason);
}

} // namespace orvandel
