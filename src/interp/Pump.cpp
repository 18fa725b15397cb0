#include "interp/Pump.h"

#include "core/Options.h"
#include "core/Reports.h"
#include "interp/Interpreter.h"
#include "platform/Prompts.h"
#include "settings/Link.h"

#include <QScopedValueRollback>

namespace orvandel {

namespace {

/// How long the event loop may be kept waiting. This is real time, whatever Clock the program has.
constexpr auto timeSlice = 4ms;
constexpr std::size_t longestLine = 3000;

} // namespace

Pump::Pump(const Needs& needs)
    : m_needs(needs)
    , m_timer(needs.clock, [this] { tick(); })
{
    needs.link.received.connect([this] { wake(); });
    needs.rawdatain.filled.connect([this] { wake(); });
}

void Pump::start()
{
    m_started = true;
    wake();
}

void Pump::stop()
{
    m_started = false;
    m_timer.stop();
}

void Pump::wake()
{
    if (m_started && m_depth == 0 && !m_timer.isRunning())
        m_timer.startOnce(0ms);
}

void Pump::tick()
{
    InputBuffer& buffer = m_needs.rawdatain;
    {
        const QScopedValueRollback busy(m_depth, m_depth + 1);
        const auto end = std::chrono::steady_clock::now() + timeSlice;
        do {
            if (!buffer.hasReceivedLines())
                takeFromLink();
            handleNextLine();
        } while (m_started && buffer.hasLines() && std::chrono::steady_clock::now() < end);
        takeFromLink();
    }
    if (buffer.hasLines())
        wake();
    else
        idle.notify();
}

void Pump::ProcessData()
{
    // A file that replays itself, and a macro that never ends, must not keep the caller for ever.
    constexpr int deepest = 8;
    constexpr std::size_t mostFurtherLines = 200'000;
    if (m_depth >= deepest)
        throw Error("Files are replayed inside each other too deeply");

    const InputBuffer& buffer = m_needs.rawdatain;
    m_timer.stop();
    const QScopeGuard resume([this] { wake(); });
    const QScopedValueRollback busy(m_depth, m_depth + 1);
    const auto appendedBefore = buffer.linesAppended();
    auto allowance = buffer.lineCount() + mostFurtherLines;
    while (allowance-- > 0 && buffer.lineCount() > buffer.linesAppended() - appendedBefore)
        handleNextLine();
}

void Pump::takeFromLink()
{
    InputBuffer& buffer = m_needs.rawdatain;
    while (!buffer.hasReceivedLines()) {
        const auto size = buffer.size();
        m_needs.link.handOver();
        if (buffer.size() == size)
            return;
        if (buffer.unfinishedLine().size() > longestLine) {
            constexpr auto report = "No ASCII 13 found in string";
            buffer.dropUnfinishedLine();
            m_needs.reports.lstLog.add(report);
            m_needs.reports.showStatus(report);
        }
    }
}

void Pump::handleNextLine()
{
    auto line = m_needs.rawdatain.take();
    if (!line)
        return;
    try {
        m_needs.interpreter.interpret(std::move(*line));
    } catch (const std::exception& failure) {
        m_needs.reports.ErrLog(failure.what());
        if (m_needs.inputOptions.mnuErrorStop)
            return stopOnError();
    }
    guardQueue();
}

/// The link hands over one slice at a time, so only lines that queue more lines can trip this.
void Pump::guardQueue()
{
    InputBuffer& buffer = m_needs.rawdatain;
    const auto queued = double(buffer.queuedSize());
    if (queued == 0 || queued <= 2 * buffer.queueSize() || !m_needs.link.mnuConnect)
        return;
    m_needs.link.mnuConnect_Click();
    buffer.clear();
    m_needs.prompts.inform(
        "The Queue had twice the specified data- Disconnected\r\nDecrease the rate the data is sent");
}

void Pump::stopOnError()
{
    m_needs.prompts.inform("An error occured.  Please review the logs");
    if (m_needs.link.mnuConnect)
        m_needs.link.mnuConnect_Click();
    m_needs.rawdatain.clear();
    m_needs.reports.status = std::string();
}

} // namespace orvandel
