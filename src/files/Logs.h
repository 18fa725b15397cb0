#pragma once

#include "core/KeywordTable.h"
#include "core/Options.h"
#include "files/LogFile.h"
#include "platform/DateTime.h"
#include "platform/Timer.h"

namespace orvandel {

class Plot;
class PlotTime;
class ProgramFolder;
class Prompts;
class Shell;

/// The data log and the message log: their records and time stamps, and the instructions and menu commands
/// that act on their files. A record reaches its file within a tenth of a second.
class Logs : private QObject {
public:
    struct Needs {
        Clock& clock;
        Prompts& prompts;
        Shell& shell;
        const ProgramFolder& folder;
        FileGuard& guard;
        Reports& reports;
        FileOptions& options;
        const InputOptions& inputOptions;
        const PlotTime& time;
        const Plot& plot;
    };

    explicit Logs(const Needs& needs);
    ~Logs() override;

    void addInstructions(InstructionTable& table);
    void addValues(ValueTable& table);

    /// Logs an analog data line, if data logging is on. In history mode only "!HISD" lines are logged.
    void writeDataLog(std::string_view line, bool hisdLine);
    /// Logs a message, if message logging is on. Returns it as the message window lists it, with its stamp.
    std::string writeMessageLog(std::string_view text);
    /// Writes what waits. The pump calls this when it goes idle.
    void flush();
    /// Records could not be written, and would be lost if the program ended now.
    bool isHeldUp() const { return m_data.isHeldUp() || m_messages.isHeldUp(); }
    const Setting<bool>& dataHeldUp() const { return m_data.heldUp; }
    const Setting<bool>& messagesHeldUp() const { return m_messages.heldUp; }
    /// The next record opens the data log again, under the name that is set then.
    void CloseDatFile() { m_data.close(); }

    std::string dataLogPath() const;

    void mnuDelDat_Click();
    void mnuDelMsgs_Click();
    void mnuOpenDat_Click();
    void mnuOpenMsg_Click();

private:
    void appendStamp(std::string& record, DayCount time, double seconds);
    void writeText(std::string_view text);
    void add(LogFile& log, std::string_view record);
    void rename(Setting<std::string>& name, Argument argument);
    void openInEditor(const std::string& path);

    Needs m_needs;
    LogFile m_data;
    LogFile m_messages;
    Timer m_flushTimer;
    Timer m_retryTimer;
    DateFormatter m_stampText{dateTimeMask};
    DateFormatter m_messageStampText{shortDateTimeMask};
    /// Kept between data lines for the sake of its capacity.
    std::string m_record;
};

} // namespace orvandel
