#include "interp/Pump.h"

namespace orvandel {

Pump::Pump(Clock& clock, Link& link, InputBuffer& rawdatain, const InstructionTable& instructions,
           Reports& reports)
    : m_link(link)
    , m_buffer(rawdatain)
    , m_instructions(instructions)
    , m_reports(reports)
    , m_timer(clock, [this] { ProcessData(); })
{
    link.received.connect([this] { m_timer.startOnce(0ms); });
    rawdatain.filled.connect([this] { m_timer.startOnce(0ms); });
}

void Pump::ProcessData()
{
    m_link.handOver();
    while (const auto line = m_buffer.take()) {
        const std::string_view text = line->text;
        if (const auto* handler = text.starts_with('!') ? m_instructions.find(text.substr(1, 4)) : nullptr)
            m_reports.attempt([&] { (*handler)(Argument(from(text, 5))); });
    }
}

} // namespace orvandel
