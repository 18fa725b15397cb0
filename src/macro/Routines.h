#pragma once

#include "macro/FileCache.h"

#include <set>
#include <string_view>

namespace orvandel {

class InputBuffer;
class PlotTime;
class ProgramFolder;
class Reports;
struct MacroFiles;
struct MacroNeeds;
struct MacroOptions;
struct RoutineCall;
enum class CallForm;
struct Statistics;
struct Variables;

/// Calls macro routines: a call stores its parameters in the variables and puts the routine's lines in
/// front of the input buffer. A call that fails throws, and queues nothing.
class Routines {
public:
    explicit Routines(const MacroNeeds& needs);

    /// Calls the routine "default" with the fields of a data line, if `mnuUseDefault` is on. It is not
    /// called for a history line while `mnuUseA` is on. The channel statistics are the caller's to update.
    void callDefaultForData(std::string_view line, bool historyLine);
    /// The same for a message that is not empty, if `mnuUseDefault` and `mnuUseMsgs` are on.
    void callDefaultForMessage(std::string_view message);

    /// Runs a file that the user chose, in a dialog or on the command line. Nothing in `name` is syntax; it
    /// lies in the "Macro" folder unless it is absolute.
    void runFile(std::string_view name, std::string_view parameters = {});

    /// Replaces all that waits with a call of the start-up macro.
    void mnuRunSU_Click();
    /// The same with the default macro, if `mnuNewPStartup` is on, for a new plot. In brace mode what waits
    /// stays behind the call.
    void runOnNewPlot();

private:
    struct Source {
        std::string name;
        /// Null if the file cannot be read.
        std::shared_ptr<const CachedText> content;
    };

    void addInstructions(const MacroNeeds& needs);
    std::string startUpCall(std::string_view file) const;
    void call(std::string_view argument, CallForm form);
    void callDefault(std::string_view file, std::string_view parameters, bool countChannels);
    void MacRun(std::string_view name, const RoutineCall& call, bool countChannels);
    void makeCurrent(const std::string& fullName);
    void storeParameters(const RoutineCall& call, bool countChannels);
    Source open(const std::string& fullName);
    bool queueRoutine(const Source& source, std::string_view routine);

    const ProgramFolder& m_folder;
    Reports& m_reports;
    InputBuffer& m_buffer;
    Variables& m_variables;
    MacroFiles& m_files;
    const MacroOptions& m_options;
    Statistics& m_statistics;
    const PlotTime& m_time;
    FileCache m_cache;
    /// The files whose absence the error log has been told of.
    std::set<std::string> m_missing;
};

} // namespace orvandel
