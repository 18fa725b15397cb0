#pragma once

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <chrono>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

namespace orvandel {

/// Stands on loopback between the program and a server as a network between two computers would: the
/// connection, the bytes each way and each end's close all arrive `delay` late, in the order sent. Once one
/// end has closed, it closes the other, as proxies do.
class DelayingProxy {
public:
    DelayingProxy(quint16 serverPort, std::chrono::milliseconds delay);
    ~DelayingProxy();

    quint16 port() const { return m_listener.serverPort(); }

private:
    /// One direction of one connection. Nothing passes before `to` is connected.
    class Way {
    public:
        Way(QTcpSocket& to, std::chrono::milliseconds delay);
        /// Bytes, or with nothing the close of the end that sends them.
        void carry(std::optional<QByteArray> bytes);
        void deliver();

    private:
        using Due = std::chrono::steady_clock::time_point;

        QTcpSocket& m_to;
        std::chrono::milliseconds m_delay;
        std::deque<std::pair<Due, std::optional<QByteArray>>> m_queue;
        QTimer m_timer;
    };

    struct Connection {
        Connection(QTcpSocket* client, std::chrono::milliseconds delay);
        ~Connection();

        std::unique_ptr<QTcpSocket> client;
        QTcpSocket server;
        Way up;
        Way down;
    };

    void accept();

    quint16 m_serverPort;
    std::chrono::milliseconds m_delay;
    QTcpServer m_listener;
    std::vector<std::unique_ptr<Connection>> m_connections;
};

} // namespace orvandel
