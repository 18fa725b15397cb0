#pragma once

#include "core/InputBuffer.h"
#include "interp/LineCheck.h"

namespace orvandel {

class Argument;
class DataLines;
class InstructionTable;
class PlotObjects;
class PlotTime;
class Substitution;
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
        Substitution& substitution;
        DataLines& dataLines;
        PlotObjects& objects;
    };

    explicit Interpreter(const Needs& needs);

    /// The keywords that stand for a line of another class: the drawing codes and "POBJ". And "MATH".
    void addInstructions(InstructionTable& table);

    /// Fails when the line's handler does.
    void interpret(InputBuffer::Line line);
    /// What follows did not arrive together with what went before.
    void beginRun();

private:
    void listRawInput(std::string_view line);
    void queueFurtherLines(std::string& line);
    std::string_view takeHistoryStamp(std::string_view line);
    bool isAnalog(std::string_view line) const;
    void classify(std::string_view line);
    void dispatch(std::string_view line);
    void draw(std::string_view keyword, Argument argument, std::string_view tag);

    Needs m_needs;
    LineCheck m_check;
};

} // namespace orvandel
