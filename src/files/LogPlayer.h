#pragma once

#include "core/KeywordTable.h"
#include "platform/OpenedFile.h"

#include <QObject>

#include <memory>
#include <optional>

namespace orvandel {

class FileGuard;
class InputBuffer;
class LineReader;
class Link;
class Logs;
class PlotTime;
class Prompts;
class Reports;

/// Plays a data log back as if its lines had just arrived, or with the times that it recorded. It hands the
/// pump a batch of lines whenever that has nothing else to do, so the window stays alive.
class LogPlayer : private QObject {
public:
    struct Needs {
        Prompts& prompts;
        const FileGuard& guard;
        Reports& reports;
        InputBuffer& rawdatain;
        PlotTime& time;
        Link& link;
        Logs& logs;
    };

    explicit LogPlayer(const Needs& needs);
    ~LogPlayer() override;

    void addInstructions(InstructionTable& table);

    // These only begin the replay. They fail, and leave the plot alone, if the file cannot be played.
    // An instruction names the file, so the guard judges what was opened.
    void plotLogRaw(const std::string& path);
    void plotLogTimed(const std::string& path);

    void mnuPlotLogRaw_Click() { chooseAndBegin(Timing::AsItComes); }
    void mnuLogPlot_Click() { chooseAndBegin(Timing::Recorded); }

    /// To be called when the pump goes idle.
    void feed();
    void stop();

private:
    enum class Timing { AsItComes, Recorded };

    void chooseAndBegin(Timing timing);
    void begin(const std::string& path, Timing timing, const AccessCheck& check);
    std::string nextBatch();
    std::string linesOf(std::string_view record);

    Needs m_needs;
    std::unique_ptr<LineReader> m_log;
    Timing m_timing = Timing::AsItComes;
    std::optional<double> m_previousTime;
    /// The replay has met a line that ends it.
    bool m_ended = false;
    /// How many replays in a row were begun from within the one before.
    int m_restarts = 0;
};

} // namespace orvandel
