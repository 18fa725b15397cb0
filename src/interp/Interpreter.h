#pragma once

#include "core/InputBuffer.h"
#include "interp/LineCheck.h"

namespace orvandel {

class InstructionTable;
class PlotTime;
struct LogOptions;
struct PlotOptions;

/// Handles one line: checks it, gives it its time, substitutes values into it, and hands it to the owner
/// of its class or keyword.
class Interpreter {
public:
    struct Needs {
        InputBuffer& rawdatain;
        const InstructionTable& instructions;
        const InputOptions& inputOptions;
        const PlotOptions& plotOptions;
        const LogOptions& logOptions;
        PlotTime& time;
        Reports& reports;
    };

    explicit Interpreter(const Needs& needs);

    /// Fails when the line's handler does.
    void interpret(InputBuffer::Line line);

private:
    void listRawInput(std::string_view line);
    void queueFurtherLines(std::string& line);
    std::string_view takeHistoryStamp(std::string_view line);
    void classify(std::string_view line);
    void dispatch(std::string_view line);

    Needs m_needs;
    LineCheck m_check;
};

} // namespace orvandel
