#pragma once

#include <string>
#include <string_view>

namespace orvandel {

class InputBuffer;
class Reports;
class Substitution;
class TypePlotObj;
struct Latest;

/// How the markers in a code are read. Stored macros rely on the differences between the events.
struct CodeRule {
    /// "(er)" is a line break too.
    bool breakInAnyCase = false;
    /// "(me)" is the object's name too.
    bool nameInAnyCase = false;
    /// The object becomes the one that the named value "ME" reports.
    bool setsMeName = false;
    /// Named values are put in now, not when each line is interpreted.
    bool substitutes = false;
};

/// What a click does on most kinds.
inline constexpr CodeRule clickRule{.nameInAnyCase = true, .setsMeName = true};

/// The one way to run an object's code: its lines go to the front of the input buffer. Nothing here throws,
/// so widgets and timers may call it; a failure is reported.
class ObjectCode {
public:
    ObjectCode(InputBuffer& rawdatain, Latest& latest, Substitution& substitution, Reports& reports);

    void run(const TypePlotObj& object, CodeRule rule = {});
    /// Runs code that belongs to no object, so "(ME)" is left in it.
    void run(std::string_view code, CodeRule rule = {});
    /// The same, with "(ME)" standing for the object that was addressed last.
    void runAsLastObject(std::string_view code);
    /// Runs the code of a timer, unless that of its last tick is still held up.
    void runTick(const void* timer, std::string_view code);

private:
    void queue(std::string_view code, const std::string* name, CodeRule rule);

    InputBuffer& m_rawdatain;
    Latest& m_latest;
    Substitution& m_substitution;
    Reports& m_reports;
};

} // namespace orvandel
