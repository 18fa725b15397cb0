#include "settings/Link.h"

#include "core/InputBuffer.h"
#include "core/Options.h"
#include "core/Reports.h"
#include "platform/Number.h"
#include "platform/Text.h"
#include "settings/TcpClient.h"

namespace orvandel {

namespace {

constexpr std::string_view echoMarker = "|Q|";
constexpr std::size_t drainedBelow = 50;

const std::string closedStatus = "TCP Connection Closed";
const std::string unreachableStatus = "Err-Closed";

/// A number goes out as that byte, and any other text as the digits of its first character's code.
std::string binaryForm(std::string_view text)
{
    if (const auto number = parseNumber(text)) {
        const int code = toInt32(*number);
        if (code < 0 || code > 255)
            throw Error::invalidArgument();
        return std::string(1, char(code));
    }
    if (text.empty())
        throw Error::invalidArgument();
    return std::to_string(static_cast<unsigned char>(text.front()));
}

} // namespace

Link::Link(const Needs& needs)
    : settings(needs.store, needs.passwords, needs.rawdatain)
    , lblRX(needs.clock)
    , lblTX(needs.clock)
    , m_prompts(needs.prompts)
    , m_passwords(needs.passwords)
    , m_port(needs.SerialComm)
    , m_reports(needs.reports)
    , m_buffer(needs.rawdatain)
    , m_format(needs.inputOptions)
    , m_security(needs.security)
    , m_tcp(std::make_unique<TcpClient>(needs.clock))
    , m_receiver(needs.clock, m_port, *m_tcp, m_buffer, m_format, m_reports)
    , m_failureNotice(needs.clock, needs.prompts)
{
    m_port.received.connect([this] { noteArrival(); });
    m_port.lost.connect([this](const std::string& reason) { failSerial(reason); });
    settings.optTCP.changed.connect([this] { disconnect(); });
    watchGateway();
}

Link::~Link() = default;

void Link::mnuConnect_Click()
{
    if (mnuConnect)
        return disconnect();
    // He may have unlocked the keyring since it last gave nothing, however long the start still runs.
    m_passwords.askAgain();
    connect();
}

void Link::connect(Queue queue)
{
    disconnect();
    m_buffer.bracecheck = false;
    m_overTcp = settings.optTCP;
    mnuConnect = true;
    if (m_overTcp)
        TCPConnect();
    else
        openSerial(queue);
}

void Link::disconnect()
{
    if (!mnuConnect)
        return;
    m_buffer.bracecheck = false;
    if (m_overTcp)
        tcpClosed();
    else
        closeSerial();
    lblconnected = LampColour::Red;
    mnuConnect = false;
}

void Link::beginConnection()
{
    lblconnected = LampColour::Yellow;
    // The last connection's backlog shares the fate of the lines in the input buffer.
    while (waiting() > 0)
        m_receiver.handOver();
    m_receiver.restart(m_overTcp ? Receiver::Source::Tcp : Receiver::Source::Serial);
}

void Link::sendata(std::string_view strout)
{
    if (!mnuConnect)
        return;
    std::string bytes = m_format.mnuUseBinary ? binaryForm(strout) : std::string(strout);
    if (settings.chkMicroEcho)
        bytes += echoMarker;
    if (m_overTcp)
        return TCPSend(bytes + '\r');
    m_port.write(m_format.mnuUseBinary ? bytes : bytes + '\r');
    lblTX.flash();
}

void Link::sendRaw(std::string_view line)
{
    if (!mnuConnect)
        return;
    if (m_overTcp)
        TCPSend(concat(line, '\r'));
    else
        m_port.write(concat(line, '\r'));
}

void Link::noteArrival()
{
    lblRX.flash();
    throttle();
    received.notify();
}

void Link::handOver()
{
    if (waiting() == 0)
        return;
    m_receiver.handOver();
    // The device is stopped at a line end, until the pump has handled what it sent.
    const bool atLineEnd = m_buffer.hasReceivedLines() && m_buffer.unfinishedLine().empty();
    if (m_handshaking && atLineEnd && !settings.chkRTS_ON)
        m_port.setRts(false);
}

void Link::dropLines()
{
    m_receiver.dropLines();
    if (m_format.mnuUseBinary)
        m_buffer.clear();
}

void Link::mnuClearQue_Click()
{
    m_receiver.dropLines();
    m_buffer.clear();
}

void Link::throttle()
{
    const std::size_t inLink = waiting();
    if (settings.chkDTR && double(m_buffer.size() + inLink) > m_buffer.queueSize()) {
        m_port.setDtr(false);
        m_dtrThrottled = true;
    }
    if (m_handshaking && !settings.chkRTS_ON && double(inLink) > m_buffer.queueSize())
        m_port.setRts(false);
}

void Link::unthrottle()
{
    // Neither the program's own lines nor half a line of the device's may keep the device stopped for good.
    const bool caughtUp = waiting() == 0 && !m_buffer.hasReceivedLines();
    if (m_handshaking && caughtUp)
        m_port.setRts(true);

    const bool drained = m_buffer.size() + waiting() < drainedBelow;
    const bool relieved = m_dtrThrottled && caughtUp && double(m_buffer.size()) <= m_buffer.queueSize();
    if (settings.chkDTR && (drained || relieved)) {
        m_port.setDtr(true);
        m_dtrThrottled = false;
    }
}

void Link::openSerial(Queue queue)
{
    beginConnection();
    if (queue == Queue::Clear) {
        if (m_buffer.hasReceivedLines())
            m_reports.lstLog.add("Connected with received lines still waiting, Data Discarded");
        m_buffer.clear();
    }
    m_port.setDtr(settings.chkDTR);
    m_port.setRts(settings.chkRts || settings.chkRTS_ON);
    try {
        m_port.open(settings.serial());
    } catch (const PortLocked& error) {
        return failSerial(error.what(), true);
    } catch (const Error& error) {
        return failSerial(error.what());
    }
    m_handshaking = settings.chkRts;
    lblconnected = LampColour::Green;
    reportConnected(concat("Connected on ", *settings.cboCom));
}

void Link::closeSerial()
{
    m_port.close();
    m_port.setDtr(false);
    m_handshaking = m_dtrThrottled = false;
    if (waiting() > 0)
        received.notify();
}

void Link::failSerial(const std::string& reason, bool locked)
{
    constexpr std::string_view notAvailable =
        "The selected port is not available.Please check the selected Port under 'Configuration'";
    disconnect();
    reportEnding(reason);
    m_prompts.beep();
    // A lock file is a cause that the user can mend, once he knows which file it is.
    m_failureNotice.post({
        .text = locked ? concat(reason, ".\n", notAvailable) : std::string(notAvailable),
        .detail = reason,
        .icon = MessageBox::Icon::Warning,
    });
}

void Link::watchGateway()
{
    m_failureNotice.dismissed.connect([this] {
        if (*lblStatus == unreachableStatus)
            lblStatus = closedStatus;
    });
    m_tcp->received.connect([this] { noteArrival(); });
    m_tcp->sent.connect([this] { lblTX.flash(); });
    m_tcp->welcomed.connect([this] {
        lblStatus = "Passed... Connected";
        lblconnected = LampColour::Green;
        reportConnected("TCP Connected");
    });
    m_tcp->ended.connect([this](TcpClient::Ending ending, const std::string& reason) {
        // After a mere fault the link counts as connected still, and the next send opens it again.
        if (ending != TcpClient::Ending::Fault)
            disconnect();
        switch (ending) {
        case TcpClient::Ending::Unreachable:
            return endTcp(unreachableStatus,
                          "The TCP Connection failed.\r\nThe IP/Port setting may be incorrect,\r\n"
                          "or the Gateway may not be listening or is currently busy",
                          reason);
        case TcpClient::Ending::Refused:
            return endTcp("Password failed- Closed Connection", "The TCP connection password failed.",
                          reason);
        case TcpClient::Ending::ClosedByPeer:
            return endTcp(closedStatus, closedStatus, reason);
        case TcpClient::Ending::Fault:
            return endTcp("Error- TCP Closed", "The TCP Connection closed on an errror.", reason);
        }
    });
}

void Link::TCPConnect()
{
    beginConnection();
    settings.rereadPassword();
    std::string password;
    try {
        password = settings.password();
    } catch (const Error& error) {
        disconnect();
        return endTcp("No password- Not Connected", "The TCP connection was not made.", error.what());
    }
    lblStatus = "Connecting via TCP";
    m_tcp->open(trim(*settings.txtIP), settings.tcpPort(), password);
}

void Link::TCPSend(std::string_view strSend)
{
    if (!m_tcp->isOpen())
        TCPConnect();
    if (m_tcp->isOpen())
        m_tcp->write(strSend);
}

void Link::tcpClosed()
{
    m_tcp->close();
    lblStatus = closedStatus;
}

void Link::endTcp(std::string status, std::string message, const std::string& reason)
{
    // The box is answered once; the log and the status line keep saying when the link ended, and why.
    reportEnding(reason.empty() ? status : concat(status, ": ", reason));
    lblStatus = std::move(status);
    lblconnected = LampColour::Red;
    m_failureNotice.post({.text = std::move(message), .detail = reason, .icon = MessageBox::Icon::Warning});
}

void Link::reportEnding(std::string_view failure)
{
    m_reports.ErrLog(failure);
    m_endingShown = *m_reports.status;
}

// Once the link is up again, its ending is no longer news; but a newer message of another kind stays.
void Link::reportConnected(std::string_view how)
{
    if (!m_endingShown.empty())
        m_reports.listInPlaceOf(std::exchange(m_endingShown, {}), how);
}

} // namespace orvandel
