#include "interp/Pump.h"

#include "core/Options.h"
#include "core/PlotTime.h"
#include "core/Reports.h"
#include "interp/Interpreter.h"
#include "platform/Prompts.h"
#include "plot/Plot.h"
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
    , m_pause(needs.clock, [this] { wake(); })
{
    needs.link.received.connect(this, [this] { wake(); });
    needs.rawdatain.filled.connect(this, [this] { wake(); });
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

void Pump::pause(Milliseconds wait)
{
    m_pause.startOnce(wait);
}

void Pump::wake()
{
    if (m_started && m_depth == 0 && !m_timer.isRunning())
        m_timer.startOnce(0ms);
}

void Pump::tick()
{
    const InputBuffer& buffer = m_needs.rawdatain;
    Link& link = m_needs.link;
    const auto hasWork = [&] {
        return m_started && !m_pause.isRunning() && (buffer.hasLines() || link.waiting() > 0);
    };
    {
        const QScopedValueRollback busy(m_depth, m_depth + 1);
        const auto end = std::chrono::steady_clock::now() + timeSlice;
        while (hasWork() && std::chrono::steady_clock::now() < end) {
            // Queued lines do not hold the next slice back, or a macro that loops would shut the device out.
            if (!buffer.hasReceivedLines() && link.waiting() > 0)
                takeFromLink();
            handleNextLine();
        }
    }
    link.unthrottle();
    if (hasWork())
        return wake();
    m_needs.interpreter.beginRun();
    idle.notify();
}

void Pump::holdLines(const std::function<void()>& step)
{
    m_timer.stop();
    const QScopeGuard resume([this] { wake(); });
    const QScopedValueRollback busy(m_depth, m_depth + 1);
    step();
}

void Pump::ProcessData()
{
    // A file that replays itself, and a macro that never ends, must not keep the caller for ever.
    constexpr int deepest = 8;
    constexpr std::size_t mostFurtherLines = 200'000;
    if (m_depth >= deepest)
        throw Error("Files are replayed inside each other too deeply");

    holdLines([this] {
        const InputBuffer& buffer = m_needs.rawdatain;
        m_needs.interpreter.beginRun();
        const auto appendedBefore = buffer.linesAppended();
        auto allowance = buffer.lineCount() + mostFurtherLines;
        while (allowance-- > 0 && buffer.lineCount() > buffer.linesAppended() - appendedBefore)
            handleNextLine();
    });
}

void Pump::takeFromLink()
{
    m_needs.link.handOver();
    m_needs.interpreter.beginRun();
    if (m_needs.rawdatain.unfinishedLine().size() > longestLine) {
        m_needs.rawdatain.dropUnfinishedLine();
        report("No ASCII 13 found in string");
    }
}

/// Whatever a line brings about, it must not leave the pump as an exception.
void Pump::attempt(auto step)
{
    try {
        step();
    } catch (const std::exception& failure) {
        m_needs.reports.ErrLog(failure.what());
        if (m_needs.inputOptions.mnuErrorStop)
            stopOnError();
    }
}

void Pump::handleNextLine()
{
    dropOverflow();
    m_needs.link.throttle();
    auto line = m_needs.rawdatain.take();
    if (!line)
        return;
    attempt([&] { m_needs.interpreter.interpret(std::move(*line)); });
    guardQueue();
    attempt([&] { m_needs.plot.CheckMax(m_needs.time.plotSeconds); });
}

/// The link hands over one slice at a time, so the guards count only what the program queued itself: a slice
/// that joins a long macro trips neither.
bool Pump::isQueueOver(double sizes) const
{
    const InputBuffer& buffer = m_needs.rawdatain;
    return double(buffer.queuedSize()) > std::max(sizes * buffer.queueSize(), 0.0);
}

void Pump::dropOverflow()
{
    if (!isQueueOver(1) || !m_needs.link.settings.chkDTR || m_needs.plotOptions.mnuPlotData)
        return;
    m_needs.rawdatain.dropLines();
    report("Queue overflow while not plotting, Data Discarded");
}

void Pump::guardQueue()
{
    if (!isQueueOver(2) || !m_needs.link.mnuConnect)
        return;
    closeLink();
    m_needs.prompts.inform(
        "The Queue had twice the specified data- Disconnected\r\nDecrease the rate the data is sent");
}

void Pump::stopOnError()
{
    m_needs.prompts.inform("An error occured.  Please review the logs");
    closeLink();
    m_needs.reports.status = std::string();
}

void Pump::closeLink()
{
    m_needs.link.disconnect();
    m_needs.link.mnuClearQue_Click();
}

void Pump::report(std::string_view text)
{
    m_needs.reports.lstLog.add(std::string(text));
    m_needs.reports.showStatus(text);
}

} // namespace orvandel
