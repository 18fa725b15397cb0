#include "support/DelayingProxy.h"

namespace orvandel {

DelayingProxy::Way::Way(QTcpSocket& to, std::chrono::milliseconds delay)
    : m_to(to)
    , m_delay(delay)
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { deliver(); });
    QObject::connect(&to, &QTcpSocket::connected, [this] { deliver(); });
}

void DelayingProxy::Way::carry(std::optional<QByteArray> bytes)
{
    m_queue.emplace_back(std::chrono::steady_clock::now() + m_delay, std::move(bytes));
    if (!m_timer.isActive())
        deliver();
}

void DelayingProxy::Way::deliver()
{
    if (m_to.state() != QAbstractSocket::ConnectedState) {
        if (m_to.state() == QAbstractSocket::UnconnectedState && !m_queue.empty() && !m_queue.back().second)
            m_queue.clear();
        return;
    }
    const auto now = std::chrono::steady_clock::now();
    while (!m_queue.empty() && m_queue.front().first <= now) {
        auto bytes = std::move(m_queue.front().second);
        m_queue.pop_front();
        if (!bytes) {
            m_to.disconnectFromHost();
            m_queue.clear();
            return;
        }
        m_to.write(*bytes);
    }
    if (!m_queue.empty()) {
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(m_queue.front().first - now);
        m_timer.start(wait);
    }
}

DelayingProxy::Connection::Connection(QTcpSocket* accepted, std::chrono::milliseconds delay)
    : client(accepted)
    , up(server, delay)
    , down(*client, delay)
{
    QObject::connect(client.get(), &QTcpSocket::readyRead, [this] { up.carry(client->readAll()); });
    QObject::connect(&server, &QTcpSocket::readyRead, [this] { down.carry(server.readAll()); });
    QObject::connect(client.get(), &QTcpSocket::disconnected, [this] { up.carry(std::nullopt); });
    QObject::connect(&server, &QTcpSocket::disconnected, [this] { down.carry(std::nullopt); });
    // A server that does not answer shows at the client as a close.
    QObject::connect(&server, &QTcpSocket::errorOccurred, [this] {
        if (server.state() == QAbstractSocket::UnconnectedState)
            down.carry(std::nullopt);
    });
}

DelayingProxy::Connection::~Connection()
{
    // Its sockets say that they close as they go, to the ways that have gone before them.
    client->disconnect();
    server.disconnect();
}

DelayingProxy::DelayingProxy(quint16 serverPort, std::chrono::milliseconds delay)
    : m_serverPort(serverPort)
    , m_delay(delay)
{
    QObject::connect(&m_listener, &QTcpServer::newConnection, [this] { accept(); });
    m_listener.listen(QHostAddress::LocalHost);
}

DelayingProxy::~DelayingProxy() = default;

void DelayingProxy::accept()
{
    while (QTcpSocket* client = m_listener.nextPendingConnection()) {
        client->setParent(nullptr);
        auto& connection = *m_connections.emplace_back(std::make_unique<Connection>(client, m_delay));
        QTimer::singleShot(m_delay, Qt::PreciseTimer, &connection.server, [this, &connection] {
            connection.server.connectToHost(QHostAddress::LocalHost, m_serverPort);
        });
    }
}

} // namespace orvandel
