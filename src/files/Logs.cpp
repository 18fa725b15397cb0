#include "files/Logs.h"

#include "core/FileGuard.h"
#include "core/PlotTime.h"
#include "core/Reports.h"
#include "platform/Number.h"
#include "platform/Paths.h"
#include "platform/Prompts.h"
#include "platform/Shell.h"
#include "platform/TextFile.h"
#include "plot/Plot.h"

#include <charconv>
#include <cmath>

namespace orvandel {

namespace {

constexpr auto flushDelay = 50ms;
constexpr auto retryDelay = 1s;

/// The "0.000" form, which every data record holds, without the cost of reading a mask.
void appendSeconds(std::string& record, double seconds)
{
    if (!(seconds >= 0 && seconds < 1e12)) {
        record += formatNumber(seconds, "0.000");
        return;
    }
    const auto thousandths = std::llround(seconds * 1000);
    char digits[24];
    char* point = std::to_chars(digits, digits + 16, thousandths / 1000).ptr;
    char* end = std::to_chars(point, std::end(digits), 1000 + thousandths % 1000).ptr;
    *point = '.';
    record.append(digits, std::size_t(end - digits));
}

} // namespace

Logs::Logs(const Needs& needs)
    : m_needs(needs)
    , m_data(needs.options.txtDatFileName, needs.guard, needs.reports)
    , m_messages(needs.options.txtMsgFileName, needs.guard, needs.reports)
    , m_flushTimer(needs.clock, [this] { flush(); })
    , m_retryTimer(needs.clock, [this] { flush(); })
{
    needs.reports.errorRaised.connect(this, [this] { CloseDatFile(); });
    needs.options.txtMsgFileName.changed.connect(this, [this] { m_messages.close(); });
}

Logs::~Logs()
{
    flush();
}

void Logs::addInstructions(InstructionTable& table)
{
    FileOptions& options = m_needs.options;
    table.addSwitch("SAVD", options.mnuSavDat);
    table.addSwitch("SAVM", options.mnuSaveMsgs);
    table.addSwitch("TSMP", options.mnuTimeStamp);
    table.add("NAMD", [&](Argument a) { rename(options.txtDatFileName, a); });
    table.add("NAMM", [&](Argument a) { rename(options.txtMsgFileName, a); });
    table.add("LIMD", [this](Argument a) { m_data.trim(a.number()); });
    table.add("LIMM", [this](Argument a) { m_messages.trim(a.number()); });
    table.add("DELD", [this](Argument) { m_data.remove(); });
    table.add("DELM", [this](Argument) { m_messages.remove(); });
    table.add("LOGR", [this](Argument a) { writeText(from(a.text(), 1)); });
    table.add("LOGD", [this](Argument a) {
        CloseDatFile();
        writeText(a.text());
        m_data.flush();
    });
}

void Logs::addValues(ValueTable& table)
{
    const FileOptions& options = m_needs.options;
    table.add("DATALOG", [&] { return Value(trim(*options.txtDatFileName)); });
    // Whoever asks for this name is about to hand the file to someone else.
    table.add("NAMD", [&] {
        CloseDatFile();
        return Value(trim(*options.txtDatFileName));
    });
    for (const auto* name : {"NAMM", "MSGLOG"}) {
        table.add(name, [&] {
            m_messages.close();
            return Value(*options.txtMsgFileName);
        });
    }
}

void Logs::writeDataLog(std::string_view line, bool hisdLine)
{
    const PlotTime& time = m_needs.time;
    if (!m_needs.options.mnuSavDat || (time.realTimeStamps && !hisdLine))
        return;
    m_record.clear();
    if (m_needs.options.mnuTimeStamp) {
        const DayCount moment = time.moment().time;
        appendStamp(m_record, moment, time.realTimeStamps ? time.plotSeconds : moment * secondsPerDay);
    }
    appendSeconds(m_record, time.plotSeconds);
    const std::string_view bits = m_needs.plot.lastDigital();
    m_record.append(1, ',').append(bits.empty() ? " " : bits).append(1, ',');
    if (const InputOptions& input = m_needs.inputOptions; input.mnuSpecialParse)
        m_record += replaceAll(line, *input.parseChar, ",");
    else
        m_record += line;
    add(m_data, m_record);
}

std::string Logs::writeMessageLog(std::string_view text)
{
    const PlotTime& time = m_needs.time;
    std::string record;
    if (m_needs.options.mnuTimeStamp && time.realTimeStamps)
        appendStamp(record, time.at(time.plotSeconds), time.plotSeconds);
    else if (m_needs.options.mnuTimeStamp)
        record =
            concat(m_messageStampText(m_needs.clock.now()), ',', signPositionText(time.plotSeconds), ',');
    record += text;
    if (m_needs.options.mnuSaveMsgs)
        add(m_messages, record);
    return record;
}

void Logs::writeText(std::string_view text)
{
    std::string record;
    if (m_needs.options.mnuTimeStamp)
        appendStamp(record, m_needs.time.startStamp, m_needs.time.plotSeconds);
    add(m_data, record.append(text));
}

void Logs::appendStamp(std::string& record, DayCount time, double seconds)
{
    record.append(m_stampText(time)).append(hundredthsText(seconds)).append(1, ',');
}

void Logs::add(LogFile& log, std::string_view record)
{
    log.add(record);
    if (!m_flushTimer.isRunning())
        m_flushTimer.startOnce(flushDelay);
}

void Logs::flush()
{
    m_data.flush();
    // The message log is never kept open, so its file may be moved or deleted at any time.
    m_messages.close();
    // Room may be made on the disk after the device has fallen silent.
    if (isHeldUp())
        m_retryTimer.startOnce(retryDelay);
}

void Logs::rename(Setting<std::string>& name, Argument argument)
{
    if (m_needs.guard.allows(argument.text()))
        name = argument.trimmed();
}

std::string Logs::dataLogPath() const
{
    return m_needs.folder.data(*m_needs.options.txtDatFileName);
}

void Logs::mnuDelDat_Click()
{
    if (m_needs.prompts.ask("Are you sure you wish to delete the date file?"))
        m_needs.reports.attempt([this] { m_data.remove(); });
}

void Logs::mnuDelMsgs_Click()
{
    if (m_needs.prompts.ask("Are you sure you wish to delete the message file?"))
        m_needs.reports.attempt([this] { m_messages.remove(); });
}

void Logs::mnuOpenDat_Click()
{
    CloseDatFile();
    openInEditor(dataLogPath());
}

void Logs::mnuOpenMsg_Click()
{
    m_messages.close();
    openInEditor(m_needs.folder.data(*m_needs.options.txtMsgFileName));
}

void Logs::openInEditor(const std::string& path)
{
    // A log that has had no record yet is not there, which is no fault of the editor.
    if (!isRegularFile(path))
        return m_needs.reports.ErrLog("File not found: " + path);
    // The desktop may learn that it has no program for the file only once the command is done.
    const auto report = [&reports = m_needs.reports, path] {
        reports.ErrLog("No text editor could open " + path);
    };
    if (!m_needs.shell.editText(path, report))
        report();
}

} // namespace orvandel
