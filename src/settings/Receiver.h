#pragma once

#include "platform/SerialPort.h"
#include "settings/RecordDecoder.h"

#include <cstdint>
#include <deque>

namespace orvandel {

class Clock;
class InputBuffer;
class Reports;
class TcpClient;
struct InputOptions;

/// The receiving half of the link: moves bytes from where they wait into the input buffer, a slice at a
/// time, decoding binary records and leaving out what a line error has damaged.
class Receiver {
public:
    enum class Source { Serial, Tcp };

    Receiver(const Clock& clock, SerialPort& port, TcpClient& tcp, InputBuffer& rawdatain,
             const InputOptions& format, Reports& reports);

    /// A connection begins, so nothing that the last one left unfinished will be finished.
    void restart(Source source);

    std::size_t waiting() const;
    void handOver();
    /// Drops all complete lines and records, here and in the input buffer.
    void dropLines();

private:
    /// Positions in the stream of a serial connection.
    struct Span {
        std::uint64_t begin;
        std::uint64_t end;
    };

    std::size_t sliceSize() const;
    std::string read(std::size_t most);
    void deliverText(std::string bytes);
    void dropUnfinishedLine();
    void skipToLineEnd(std::string& bytes);
    void deliverRecords(std::string_view bytes);
    void reportChecksumError(std::string_view values, int checksum);
    void noteLineError(SerialPort::LineError error);
    void skipDamage();
    void changeFormat();

    const Clock& m_clock;
    SerialPort& m_port;
    TcpClient& m_tcp;
    InputBuffer& m_buffer;
    const InputOptions& m_format;
    Reports& m_reports;

    Source m_source = Source::Serial;
    RecordDecoder m_decoder;
    bool m_lengthReported = false;

    std::uint64_t m_read = 0;
    std::uint64_t m_arrived = 0;
    std::deque<Span> m_damaged;
    /// The beginning of the line that comes next was damaged or dropped.
    bool m_skipToLineEnd = false;
    /// How much of the line being skipped has arrived, if it was dropped for its length.
    std::uint64_t m_overlongLine = 0;
};

} // namespace orvandel
