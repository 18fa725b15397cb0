#include "interp/Pump.h"

#include "core/Options.h"
#include "core/PlotTime.h"
#include "core/Reports.h"
#include "interp/Interpreter.h"
#include "platform/Prompts.h"
#include "plot/Plot.h"
#include "settings/Link.h"

#include <QScopedValueRollback>

#include <ctime>

namespace orvandel {

namespace {

/// Work takes real time, whatever Clock the program has. This one moves only with the kernel's tick: it is
/// read for every line, where the exact clock is costly.
std::chrono::nanoseconds roughTime()
{
    timespec time{};
    clock_gettime(CLOCK_MONOTONIC_COARSE, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

/// How long the event loop may be kept waiting.
constexpr auto timeSlice = 4ms;
/// A macro that runs more lines than this is taken to be one that never ends.
constexpr std::size_t longestMacro = 200'000;
/// What a plot file's own lines may bring about while it opens, with the window held. Beyond it they are
/// taken to be a loop, which goes on in the pump's slices.
constexpr std::size_t longestDirectRun = 20'000;

} // namespace

Pump::Pump(const Needs& needs)
    : m_needs(needs)
    , m_timer(needs.clock, [this] { tick(); })
    , m_pause(needs.clock, [this] { wake(); })
{
    needs.link.received.connect(this, [this] {
        watchBacklog();
        wake();
    });
    needs.rawdatain.filled.connect(this, [this] { wake(); });
}

void Pump::start()
{
    m_started = true;
    wake();
}

void Pump::finish()
{
    constexpr auto patience = 20s;
    constexpr int mostLinesSetOff = 1000;

    m_timer.stop();
    if (!std::exchange(m_started, false) || !hasDeviceInput())
        return;
    const QScopedValueRollback busy(m_depth, m_depth + 1);
    for (const auto end = roughTime() + patience; hasDeviceInput(); step()) {
        if (roughTime() > end)
            throw Error("Received data was still waiting, Data Discarded");
    }
    // The last line may have left its default routine or object code behind.
    for (int line = 0; line < mostLinesSetOff && m_needs.rawdatain.hasLines(); ++line)
        handleNextLine();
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

/// The link holds only so much, and a device without handshaking cannot be told to wait.
void Pump::watchBacklog()
{
    constexpr std::size_t muchWaiting = 256 << 10;
    const bool wasLarge = std::exchange(m_largeBacklog, m_needs.link.waiting() > muchWaiting);
    if (m_largeBacklog && !wasLarge && m_depth > 0)
        m_needs.reports.listAndShow("Received data is piling up behind an open dialog, and may be lost");
}

void Pump::tick()
{
    const auto hasInput = [&] { return m_needs.rawdatain.hasLines() || m_needs.link.waiting() > 0; };
    const auto mayWork = [&] { return m_started && !m_pause.isRunning(); };
    {
        const QScopedValueRollback busy(m_depth, m_depth + 1);
        const auto end = roughTime() + timeSlice;
        while (mayWork() && hasInput() && roughTime() < end)
            step();
    }
    m_needs.link.unthrottle();
    if (!hasInput()) {
        m_looping = false;
        m_needs.interpreter.beginRun();
        idle.notify();
    } else if (mayWork()) {
        wake();
    }
}

bool Pump::hasDeviceInput() const
{
    return m_needs.rawdatain.hasReceivedLines() || m_needs.link.waiting() > 0;
}

void Pump::step()
{
    // Queued lines do not hold the next slice back, or a macro that loops would shut the device out.
    if (!m_needs.rawdatain.hasReceivedLines() && m_needs.link.waiting() > 0)
        takeFromLink();
    letDeviceThrough();
    handleNextLine();
}

/// A routine that calls itself stays in front of the device's lines for ever.
void Pump::letDeviceThrough()
{
    constexpr std::size_t loopingTurn = 1000;
    if (m_linesAhead < (m_looping ? loopingTurn : longestMacro))
        return;
    m_needs.rawdatain.bringReceivedForward();
    m_looping = true;
}

void Pump::holdLines(const std::function<void()>& work)
{
    m_timer.stop();
    const QScopeGuard resume([this] { wake(); });
    const QScopedValueRollback busy(m_depth, m_depth + 1);
    work();
}

void Pump::ProcessData()
{
    // A file that replays itself, and a macro that never ends, must not keep the caller for ever.
    constexpr int deepest = 8;
    if (m_depth >= deepest)
        throw Error("Files are replayed inside each other too deeply");

    holdLines([this] {
        const InputBuffer& buffer = m_needs.rawdatain;
        m_needs.interpreter.beginRun();
        const auto appendedBefore = buffer.linesAppended();
        auto allowance = buffer.lineCount() + longestDirectRun;
        while (allowance-- > 0 && buffer.lineCount() > buffer.linesAppended() - appendedBefore)
            handleNextLine();
    });
}

void Pump::takeFromLink()
{
    m_needs.link.handOver();
    m_needs.interpreter.beginRun();
}

/// Whatever a line brings about, it must not leave the pump as an exception.
void Pump::attempt(auto work)
{
    try {
        work();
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
    m_linesAhead = !line->received && m_needs.rawdatain.hasReceivedLines() ? m_linesAhead + 1 : 0;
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
    m_needs.reports.listAndShow("Queue overflow while not plotting, Data Discarded");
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

} // namespace orvandel
