#include "files/LogPlayer.h"

#include "core/FileGuard.h"
#include "core/InputBuffer.h"
#include "core/PlotTime.h"
#include "core/Reports.h"
#include "files/LineReader.h"
#include "files/Logs.h"
#include "platform/DateTime.h"
#include "platform/Number.h"
#include "platform/Prompts.h"
#include "settings/Link.h"

#include <cmath>

namespace orvandel {

namespace {

constexpr int mostRestarts = 8;
constexpr std::size_t batchSize = 2000;

// The fields of a data record.
constexpr std::size_t stampField = 0, timeField = 1, digitalField = 2, firstValue = 3, lastValue = 50;

std::string valuesOf(const Fields& record)
{
    std::string values;
    for (auto i = firstValue; i <= lastValue && i < record.size(); ++i) {
        if (!trim(record[i]).empty())
            values.append(values.empty() ? "" : ",").append(record[i]);
    }
    return values;
}

/// A log written without time stamps begins with the plot time, which no replay can take for a start.
bool beginsWithStamp(std::string_view record)
{
    const auto stamp = trim(before(record, ','));
    if (!contains(stamp, '.'))
        return false;
    const auto whole = before(stamp, '.');
    return parseDateTime(whole) || parseDateTime(concat("1/1/2000 ", whole));
}

} // namespace

LogPlayer::LogPlayer(const Needs& needs)
    : m_needs(needs)
{
    // Live data takes over from a replay that is still going.
    needs.link.mnuConnect.changed.connect(this, [this] { stop(); });
}

LogPlayer::~LogPlayer() = default;

void LogPlayer::addInstructions(InstructionTable& table)
{
    const auto dataLog = [this] {
        m_needs.logs.CloseDatFile();
        return std::string(m_needs.guard.readable(m_needs.logs.dataLogPath()));
    };
    table.add("PLOG", [this, dataLog](Argument) { plotLogRaw(dataLog()); });
    table.add("HLOG", [this, dataLog](Argument) { plotLogTimed(dataLog()); });
}

void LogPlayer::chooseAndBegin(Timing timing)
{
    m_needs.logs.CloseDatFile();
    const auto path = m_needs.prompts.chooseFile({
        .path = m_needs.logs.dataLogPath(),
        .filter = "Logs (*.txt);;All Files (*)",
        .defaultExtension = "txt",
    });
    if (!path)
        return;
    // Data may have gone on arriving while the dialog was up.
    m_needs.logs.CloseDatFile();
    stop();
    m_needs.reports.attempt([&] { begin(*path, timing, anyFile()); });
}

void LogPlayer::plotLogRaw(const std::string& path)
{
    begin(path, Timing::AsItComes, m_needs.guard);
}

void LogPlayer::plotLogTimed(const std::string& path)
{
    begin(path, Timing::Recorded, m_needs.guard);
}

void LogPlayer::begin(const std::string& path, Timing timing, const AccessCheck& check)
{
    LineReader probe(path, check);
    if (timing == Timing::Recorded && !beginsWithStamp(probe.next().value_or("")))
        throw Error("The log does not begin with a time stamp: " + path);

    m_restarts = m_log ? m_restarts + 1 : 0;
    stop();
    if (m_restarts > mostRestarts) {
        m_needs.rawdatain.clear();
        throw Error("The log replays itself: " + path);
    }
    m_needs.link.disconnect();
    m_needs.link.mnuClearQue_Click();
    m_log = std::make_unique<LineReader>(path, check);
    m_timing = timing;
    m_previousTime.reset();
    m_ended = false;
    m_needs.rawdatain.replace("!RSET\r!PLOT ON\r!SAVD OFF\r!FLSH ON");
}

void LogPlayer::feed()
{
    if (!m_log)
        return;
    m_needs.reports.attempt([this] { m_needs.rawdatain.append(nextBatch()); });
    if (!m_needs.rawdatain.hasLines())
        stop();
}

void LogPlayer::stop()
{
    if (m_log && m_timing == Timing::Recorded)
        m_needs.time.realTimeStamps = false;
    m_log.reset();
}

std::string LogPlayer::nextBatch()
{
    std::string lines;
    while (!m_ended && lines.size() < batchSize) {
        const auto record = m_log->next();
        if (!record)
            break;
        lines += linesOf(*record);
    }
    return lines;
}

std::string LogPlayer::linesOf(std::string_view record)
{
    const auto fields = ParseData(record);
    const auto values = valuesOf(fields);
    const double time = fields.number(timeField);

    std::string lines;
    if (m_timing == Timing::Recorded && !m_previousTime) {
        lines = concat("!HISS ", before(fields[stampField], '.'), '\r');
        m_previousTime = time;
    }
    if (values.empty()) {
        m_ended = m_timing == Timing::AsItComes;
        if (m_ended)
            m_needs.reports.ErrLog(concat("The replay ends at a line without data: ", record.substr(0, 80)));
        return lines;
    }
    if (m_timing == Timing::Recorded) {
        // Rounded, so that the steps add up to the recorded times however many there are.
        const double step = checked(std::round((time - *m_previousTime) * 1e6) / 1e6);
        lines += concat("!HISD ", numberText(step), ',');
        m_previousTime = time;
    }
    lines.append(values).append(1, '\r');
    if (!trim(fields[digitalField]).empty())
        lines += concat('%', fields[digitalField], '\r');
    return lines;
}

} // namespace orvandel
