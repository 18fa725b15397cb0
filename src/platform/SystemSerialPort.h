#pragma once

#include "platform/SerialPort.h"

#include <QSerialPort>

#include <optional>
#include <span>

namespace orvandel {

/// A terminal device of this computer.
class SystemSerialPort final : public SerialPort {
public:
    /// The default bound holds six minutes of data at 115200 baud, for a dialog that is left open.
    explicit SystemSerialPort(std::size_t mostWaiting = 4 << 20);
    ~SystemSerialPort() override;

    void open(const SerialSettings& settings) override;
    void close() override;
    bool isOpen() const override { return m_port.isOpen(); }

    std::size_t waiting() const override;
    std::string read(std::size_t most) override;
    std::string_view readArrived(std::size_t most) override;
    void discardInput() override;

    void write(std::string_view bytes) override;
    /// Qt keeps the write buffer of a closed port, though it will never be sent.
    std::size_t unsent() const override { return isOpen() ? std::size_t(m_port.bytesToWrite()) : 0; }

    void setDtr(bool on) override;
    void setRts(bool on) override;
    bool dtr() const override { return m_dtr; }
    bool rts() const override { return m_rts; }
    InputLines inputLines() override;

private:
    struct ErrorCounts {
        int parity;
        int overrun;
        int framing;
    };

    /// Moves what waits into `room`, as much as fits, and says how much that was.
    std::size_t takeWaiting(std::span<char> room);
    void applyOutputLines();
    std::optional<ErrorCounts> errorCounts() const;
    void reportLineErrors();
    void handleError(QSerialPort::SerialPortError error);

    QSerialPort m_port;
    qint64 m_mostWaiting;
    /// What was waiting when the port closed.
    QByteArray m_leftOver;
    /// What readArrived() returns.
    std::string m_block;
    /// Nothing where the driver does not count.
    std::optional<ErrorCounts> m_errorCounts;
    std::optional<std::string> m_lossReason;
    /// The port as the settings name it.
    std::string m_name;
    bool m_dtr = false;
    bool m_rts = false;
};

} // namespace orvandel
