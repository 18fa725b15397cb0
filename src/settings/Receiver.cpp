#include "settings/Receiver.h"

#include "core/InputBuffer.h"
#include "core/Options.h"
#include "core/Reports.h"
#include "platform/Number.h"
#include "platform/Text.h"
#include "settings/TcpClient.h"

namespace orvandel {

namespace {

constexpr int largestSlice = 1024;
constexpr std::size_t longestLine = 3000;
/// "255,"
constexpr int charactersPerByte = 4;

struct LineErrorTexts {
    std::string_view logList;
    std::string_view status;
};

LineErrorTexts textsOf(SerialPort::LineError error)
{
    if (error == SerialPort::LineError::Parity)
        return {"Parity Error", "Parity Error, Data Discarded"};
    if (error == SerialPort::LineError::Overrun)
        return {"Port overrun error", "Port Overrun"};
    return {"Data Framing error", "Framing Error, Data Discarded"};
}

} // namespace

Receiver::Receiver(const Clock& clock, SerialPort& port, TcpClient& tcp, InputBuffer& rawdatain,
                   const InputOptions& format, Reports& reports)
    : m_clock(clock)
    , m_port(port)
    , m_tcp(tcp)
    , m_buffer(rawdatain)
    , m_format(format)
    , m_reports(reports)
{
    port.received.connect([this] { m_arrived = m_read + waiting(); });
    port.lineError.connect([this](SerialPort::LineError error) { noteLineError(error); });
    for (const auto* changed :
         {&format.mnuUseBinary.changed, &format.mnuUseChecksum.changed, &format.lenBinary.changed})
        changed->connect([this] { changeFormat(); });
}

void Receiver::restart(Source source)
{
    m_source = source;
    m_buffer.dropUnfinishedLine();
    m_read = m_arrived = 0;
    m_damaged.clear();
    changeFormat();
}

void Receiver::changeFormat()
{
    m_decoder.reset();
    m_lengthReported = m_skipToLineEnd = false;
    m_overlongLine = 0;
}

std::size_t Receiver::waiting() const
{
    return m_source == Source::Tcp ? m_tcp.waiting() : m_port.waiting();
}

std::size_t Receiver::sliceSize() const
{
    const double characters = m_buffer.queueSize() / 4;
    return std::size_t(
        clampToInt(m_format.mnuUseBinary ? characters / charactersPerByte : characters, 1, largestSlice));
}

std::string Receiver::read(std::size_t most)
{
    std::string bytes = m_source == Source::Tcp ? m_tcp.read(most) : m_port.read(most);
    m_read += bytes.size();
    return bytes;
}

void Receiver::handOver()
{
    while (!m_damaged.empty() && m_damaged.front().begin <= m_read)
        skipDamage();
    const std::size_t sound = m_damaged.empty() ? waiting() : m_damaged.front().begin - m_read;
    std::string bytes = read(std::min(sound, sliceSize()));
    if (m_format.mnuUseBinary)
        deliverRecords(bytes);
    else
        deliverText(std::move(bytes));
}

/// What waits is not simply discarded, so that the next line or record is still read from its beginning.
void Receiver::dropLines()
{
    do {
        handOver();
        m_buffer.dropLines();
        if (waiting() > 0 && double(m_buffer.size()) > m_buffer.queueSize())
            dropUnfinishedLine();
    } while (waiting() > 0);
}

void Receiver::deliverText(std::string bytes)
{
    if (m_source == Source::Serial)
        std::erase(bytes, '\0');
    if (m_skipToLineEnd)
        skipToLineEnd(bytes);
    m_buffer.receive(bytes);
    if (const std::string_view unfinished = m_buffer.unfinishedLine(); unfinished.size() > longestLine) {
        // The line feed of a line end that is CR LF belongs to the line before.
        m_overlongLine = unfinished.size() - (unfinished.starts_with('\n') ? 1 : 0);
        dropUnfinishedLine();
        m_reports.listAndShow("No ASCII 13 found in string");
    }
}

// Only once its end has come is the text known to be a line that was too long, and not text without line
// ends.
void Receiver::skipToLineEnd(std::string& bytes)
{
    const auto end = bytes.find('\r');
    m_skipToLineEnd = end == std::string::npos;
    if (m_overlongLine > 0) {
        m_overlongLine += std::min(end, bytes.size());
        if (!m_skipToLineEnd) {
            m_reports.listAndShow(concat("A line of ", std::to_string(std::exchange(m_overlongLine, 0)),
                                         " characters was dropped: a line may hold at most ",
                                         std::to_string(longestLine), " characters"));
        }
    }
    bytes.erase(0, m_skipToLineEnd ? bytes.size() : end + 1);
}

/// What is still to come of that line would read as a line of its own, with values that were never sent.
void Receiver::dropUnfinishedLine()
{
    m_skipToLineEnd = m_skipToLineEnd || !m_buffer.unfinishedLine().empty();
    m_buffer.dropUnfinishedLine();
}

void Receiver::deliverRecords(std::string_view bytes)
{
    if (!RecordDecoder::isUsableLength(m_format.lenBinary)) {
        if (!bytes.empty() && !std::exchange(m_lengthReported, true))
            m_reports.lstLog.add("Binary data discarded: the number of bytes is " +
                                 numberText(m_format.lenBinary));
        return;
    }
    // Over TCP every record carries its checksum byte, whatever the option says; peers rely on that.
    const bool withChecksum = m_source == Source::Tcp || m_format.mnuUseChecksum;
    m_buffer.receive(m_decoder.decode(bytes, std::size_t(*m_format.lenBinary), withChecksum,
                                      std::bind_front(&Receiver::reportChecksumError, this)));
}

void Receiver::reportChecksumError(std::string_view values, int checksum)
{
    const std::string time = formatDate(m_clock.now(), timeMask);
    if (m_source == Source::Tcp) {
        m_reports.status = time + " Checksum error";
        m_reports.lstLog.add(concat("Checksum error--", values));
    } else {
        const auto message = concat(" Checksum error--", values, "--", signPositionText(checksum));
        m_reports.status = time + message;
        m_reports.lstLog.add(message);
    }
}

/// Only the bytes that came with the error are in doubt, not those that were waiting before them.
void Receiver::noteLineError(SerialPort::LineError error)
{
    const auto texts = textsOf(error);
    m_reports.lstLog.add(std::string(texts.logList));
    m_reports.showStatus(texts.status);

    const std::uint64_t end = m_read + waiting();
    if (!m_damaged.empty() && m_damaged.back().end >= m_arrived)
        m_damaged.back().end = end;
    else
        m_damaged.push_back({m_arrived, end});
}

/// The lines that the damage cuts into go too: their remains would read as values that were never sent.
void Receiver::skipDamage()
{
    const std::string damaged = read(m_damaged.front().end - std::min(m_read, m_damaged.front().end));
    m_damaged.pop_front();
    m_decoder.reset();
    m_buffer.dropUnfinishedLine();
    m_skipToLineEnd = !damaged.ends_with('\r') && !damaged.ends_with('\n');
    m_overlongLine = 0;
}

} // namespace orvandel
