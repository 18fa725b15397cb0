#pragma once

#include "platform/Signal.h"

#include <string>
#include <string_view>

namespace orvandel {

class LineList;
class Logs;
class Plot;
class PlotObjects;
class PlotTime;
class Prompts;
class Reports;
class Routines;
struct InputOptions;
struct Latest;
struct LogOptions;
struct MacroOptions;
struct PlotOptions;
struct Statistics;

/// Whether a line that begins with this character begins with a number.
constexpr bool isNumberLed(char first)
{
    return (first >= '0' && first <= '9') || first == '+' || first == '-' || first == '.' || first == ' ';
}

/// The lines that are no instructions. Each is listed, logged and plotted, and sets off the object code and
/// the default routine, as the options say.
class DataLines {
public:
    struct Needs {
        const InputOptions& inputOptions;
        const PlotOptions& plotOptions;
        const MacroOptions& macroOptions;
        const LogOptions& logOptions;
        const PlotTime& time;
        Statistics& statistics;
        Latest& latest;
        LineList& lstMsgs;
        Reports& reports;
        Prompts& prompts;
        Routines& routines;
        Plot& plot;
        Logs& logs;
        PlotObjects& objects;
    };

    explicit DataLines(const Needs& needs);

    void analog(std::string_view line);
    void digital(std::string_view line);
    /// `tag` is what the history keeps a "^" line under.
    void drawing(std::string_view line, std::string_view tag = "R");
    void comment(std::string_view line);
    void message(std::string_view line);

    /// What follows did not arrive together with what went before.
    void beginRun() { m_afterInitLabel = false; }

    /// A message from the device has been added to the message list.
    Signal<> messageListed;

private:
    void analogFields(std::string_view line);
    void countChannels(std::string_view line);
    void reportOverflow(std::string_view line);
    void listIf(bool wanted, std::string_view line);

    Needs m_needs;
    /// The message "INIT:" is the label of a macro that is being fed in as text. What came with it is no
    /// message either.
    bool m_afterInitLabel = false;
};

} // namespace orvandel
