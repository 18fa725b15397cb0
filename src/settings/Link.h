#pragma once

#include "core/Device.h"
#include "platform/ActivityLamp.h"
#include "platform/Notice.h"
#include "platform/SerialPort.h"
#include "settings/PortSettings.h"
#include "settings/Receiver.h"

#include <memory>

namespace orvandel {

class InstructionTable;
class TcpClient;
class ValueTable;
struct SecurityOptions;

/// The connection to the microcontroller, by serial port or through a gateway. What it receives waits in
/// it, up to a bound, until the pump asks for the next slice.
class Link final : public Device {
public:
    struct Needs {
        Clock& clock;
        Prompts& prompts;
        SavedPasswords& passwords;
        SerialPort& SerialComm;
        SettingsStore& store;
        Reports& reports;
        InputBuffer& rawdatain;
        const InputOptions& inputOptions;
        const SecurityOptions& security;
    };

    /// Whether opening the serial port empties the input buffer.
    enum class Queue { Clear, Keep };

    explicit Link(const Needs& needs);
    ~Link() override;

    /// Connects or disconnects, for the user. A failure is shown to him, not thrown.
    void mnuConnect_Click();
    /// Connects afresh. Over TCP this returns at once, and what is sent waits for the gateway's verdict.
    void connect(Queue queue = Queue::Clear);
    /// Does nothing while disconnected. What had been received can still be handed over.
    void disconnect();

    void sendata(std::string_view strout) override;
    /// For terminal mode: `line` and a CR, with no conversion and no echo marker.
    void sendRaw(std::string_view line);

    /// The bytes that have been received and not yet handed over.
    std::size_t waiting() const { return m_receiver.waiting(); }
    /// Moves a slice of them, well under the queue size, into the input buffer.
    void handOver();
    /// Drops every complete line, here and in the input buffer. In text mode an unfinished one stays.
    void dropLines();
    /// Drops everything that waits, here and in the input buffer.
    void mnuClearQue_Click();

    /// Flow control, before each line: lowers DTR and RTS, where they are in use, if too much waits.
    void throttle();
    /// Flow control, after each pass of the pump: raises them again if it has caught up.
    void unthrottle();

    /// "CONN", "PORT", "SRTS", "SDTR", "SEND", "BSND" and "ECHO".
    void addInstructions(InstructionTable& table);
    /// "CD", "DSR", "CTS", "RTS" and "DTR".
    void addValues(ValueTable& table);

    PortSettings settings;

    /// Only the link assigns these: a menu item or button follows `mnuConnect` and calls mnuConnect_Click().
    Setting<bool> mnuConnect;
    Setting<LampColour> lblconnected = LampColour::Red;
    ActivityLamp lblRX;
    ActivityLamp lblTX;
    /// The status line of the TCP page.
    Setting<std::string> lblStatus{"Status"};

    /// There is something to hand over.
    Signal<> received;

private:
    void beginConnection();
    void noteArrival();

    void openSerial(Queue queue);
    void closeSerial();
    void failSerial(const std::string& reason, bool locked = false);

    void watchGateway();
    void TCPConnect();
    void TCPSend(std::string_view strSend);
    void tcpClosed();
    void endTcp(std::string status, std::string message, const std::string& reason);
    /// Lists the failure, and shows it until the link is up again.
    void reportEnding(std::string_view failure);
    void reportConnected(std::string_view how);

    Prompts& m_prompts;
    SavedPasswords& m_passwords;
    SerialPort& m_port;
    Reports& m_reports;
    InputBuffer& m_buffer;
    const InputOptions& m_format;
    const SecurityOptions& m_security;

    std::unique_ptr<TcpClient> m_tcp;
    Receiver m_receiver;
    /// How the present connection was made; the settings may have moved on since.
    bool m_overTcp = false;
    bool m_handshaking = false;
    bool m_dtrThrottled = false;

    Notice m_failureNotice;
    /// The status line's text for the link's last ending, until it is up again.
    std::string m_endingShown;
};

} // namespace orvandel
