#include "support/DelayingProxy.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <deque>
#include <optional>
#include <vector>

namespace orvandel {

namespace {

using Delay = std::chrono::milliseconds;

/// One direction of one connection. Nothing passes before `to` is connected.
class Way {
public:
    Way(QTcpSocket& to, Delay delay, Delay stall = Delay(0))
        : m_to(to)
        , m_delay(delay)
        , m_stall(stall)
    {
        m_timer.setSingleShot(true);
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { deliver(); });
        QObject::connect(&to, &QTcpSocket::connected, [this] { deliver(); });
    }

    /// Bytes, or with nothing the close of the end that sends them.
    void carry(std::optional<QByteArray> bytes)
    {
        auto due = std::chrono::steady_clock::now() + m_delay + std::exchange(m_stall, Delay(0));
        if (!m_queue.empty())
            due = std::max(due, m_queue.back().first);
        m_queue.emplace_back(due, std::move(bytes));
        if (!m_timer.isActive())
            deliver();
    }

private:
    void deliver()
    {
        if (m_to.state() != QAbstractSocket::ConnectedState) {
            // A server that never answered has nothing to be told.
            if (m_to.state() == QAbstractSocket::UnconnectedState && !m_queue.empty() &&
                !m_queue.back().second)
                m_queue.clear();
            return;
        }
        const auto now = std::chrono::steady_clock::now();
        while (!m_queue.empty() && m_queue.front().first <= now) {
            auto bytes = std::move(m_queue.front().second);
            m_queue.pop_front();
            if (!bytes) {
                m_queue.clear();
                return m_to.disconnectFromHost();
            }
            m_to.write(*bytes);
        }
        if (!m_queue.empty())
            m_timer.start(std::chrono::ceil<Delay>(m_queue.front().first - now));
    }

    QTcpSocket& m_to;
    Delay m_delay;
    Delay m_stall;
    std::deque<std::pair<std::chrono::steady_clock::time_point, std::optional<QByteArray>>> m_queue;
    QTimer m_timer;
};

struct Connection {
    Connection(QTcpSocket* accepted, Delay delay, Delay stall)
        : client(accepted)
        , up(server, delay)
        , down(*client, delay, stall)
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

    ~Connection()
    {
        // Its sockets say that they close as they go, to the ways that have gone before them.
        client->disconnect();
        server.disconnect();
    }

    std::unique_ptr<QTcpSocket> client;
    QTcpSocket server;
    Way up;
    Way down;
};

} // namespace

class DelayingProxy::Relay {
public:
    Relay(quint16 serverPort, Delay delay, Delay stall)
        : m_serverPort(serverPort)
        , m_delay(delay)
        , m_stall(stall)
    {
        QObject::connect(&m_listener, &QTcpServer::newConnection, [this] { accept(); });
        m_listener.listen(QHostAddress::LocalHost);
    }

    quint16 port() const { return m_listener.serverPort(); }

private:
    void accept()
    {
        while (QTcpSocket* client = m_listener.nextPendingConnection()) {
            client->setParent(nullptr);
            auto& connection =
                *m_connections.emplace_back(std::make_unique<Connection>(client, m_delay, m_stall));
            QTimer::singleShot(m_delay, Qt::PreciseTimer, &connection.server, [this, &connection] {
                connection.server.connectToHost(QHostAddress::LocalHost, m_serverPort);
            });
        }
    }

    quint16 m_serverPort;
    Delay m_delay;
    Delay m_stall;
    QTcpServer m_listener;
    std::vector<std::unique_ptr<Connection>> m_connections;
};

DelayingProxy::DelayingProxy(quint16 serverPort, std::chrono::milliseconds delay,
                             std::chrono::milliseconds stall)
    : m_context(new QObject)
{
    m_context->moveToThread(&m_thread);
    QObject::connect(&m_thread, &QThread::finished, m_context, &QObject::deleteLater);
    m_thread.start();
    QMetaObject::invokeMethod(
        m_context,
        [&] {
            m_relay = std::make_unique<Relay>(serverPort, delay, stall);
            m_port = m_relay->port();
        },
        Qt::BlockingQueuedConnection);
}

DelayingProxy::~DelayingProxy()
{
    QMetaObject::invokeMethod(
        m_context, [&] { m_relay.reset(); }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

} // namespace orvandel
