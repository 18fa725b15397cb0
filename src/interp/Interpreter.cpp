#include "interp/Interpreter.h"

#include "core/KeywordTable.h"
#include "core/Options.h"
#include "core/PlotTime.h"
#include "core/Reports.h"
#include "interp/DataLines.h"
#include "interp/ErrorStop.h"
#include "interp/HistoryStamps.h"
#include "interp/Passwords.h"
#include "macro/Substitution.h"
#include "objects/ObjectInstruction.h"
#include "objects/PlotObjects.h"

namespace orvandel {

namespace {

constexpr std::size_t keywordEnd = 5;

constexpr std::string_view drawingKeywords[] = {"IMGO", "IMGP", "IMGA", "RECT", "FREC", "DMOD",
                                                "DWTH", "AWTH", "ACHN", "LINE", "FCIR", "CIRC",
                                                "TEXT", "DARC", "DPIE", "FPIE", "DPNT"};

/// "!o ", "@o ", "^o " and "~o " stand for "POBJ", anywhere in a line.
void widenAbbreviations(std::string& line)
{
    for (auto blank = line.find(' ', 2); blank != std::string::npos; blank = line.find(' ', blank + 1)) {
        if (upper(line[blank - 1]) == 'O' && contains("!@^~", line[blank - 2]))
            line.replace(blank - 1, 1, "POBJ");
    }
}

} // namespace

Interpreter::Interpreter(const Needs& needs)
    : m_needs(needs)
    , m_check(needs.inputOptions, needs.rawdatain, needs.reports)
{
}

void Interpreter::addInstructions(InstructionTable& table)
{
    for (const auto keyword : drawingKeywords)
        table.add(keyword, [this, keyword](Argument a) { draw(keyword, a, keyword == "LINE" ? "AL" : "A"); });
    table.add("POBJ", [this](Argument a) {
        if (isDrawInstruction(a.text()))
            draw("POBJ", a, "AL");
        else
            m_needs.objects.PlotObj(a.text());
    });
    // Substitution has carried it out.
    table.add("MATH", [](Argument) {});
}

void Interpreter::beginRun()
{
    m_needs.dataLines.beginRun();
}

void Interpreter::interpret(InputBuffer::Line line)
{
    std::string& text = line.text;
    if (m_needs.logOptions.chkRaw)
        listRawInput(text);
    text.erase(0, text.find_first_not_of(' '));
    if (m_needs.logOptions.optmicro)
        return m_needs.reports.lstLog.add(withoutPasswords(text));

    widenAbbreviations(text);
    const bool isEchoOfOurOwn = contains(text, "|Q|");
    // The check takes off a line's braces, so the line can be empty after it too.
    if (text.empty() || isEchoOfOurOwn || !m_check.accepts(line) || text.empty())
        return;

    m_needs.time.beginLine();
    attemptUnlessErrorsStop(m_needs.inputOptions, m_needs.reports,
                            [&] { m_needs.substitution.replacedata(text); });
    queueFurtherLines(text);
    classify(takeHistoryStamp(text));
}

void Interpreter::listRawInput(std::string_view line)
{
    constexpr std::size_t mostListed = 3000;
    m_needs.reports.lstLog.add(withoutPasswords(concat(line, '\r', m_needs.rawdatain.text(mostListed))));
}

/// Substitution turns "(CR)" into a line break.
void Interpreter::queueFurtherLines(std::string& line)
{
    if (const auto end = line.find('\r'); end != std::string::npos) {
        m_needs.rawdatain.QueueFront(from(line, end + 1));
        line.resize(end);
    }
}

std::string_view Interpreter::takeHistoryStamp(std::string_view line)
{
    PlotTime& time = m_needs.time;
    if (!time.realTimeStamps || !hasHistoryStamp(line))
        return line;
    const auto stamped = from(line, keywordEnd);
    time.stampedLine = true;
    attemptUnlessErrorsStop(m_needs.inputOptions, m_needs.reports,
                            [&] { time.plotSeconds = stampedSeconds(before(stamped, ','), time); });
    return after(stamped, ',');
}

bool Interpreter::isAnalog(std::string_view line) const
{
    const auto text = trimLeft(line);
    if (!m_needs.plotOptions.mnuPlotData || text.empty())
        return false;
    return isNumberLed(text.front()) ||
           (m_needs.inputOptions.mnuSpecialParse && !contains("^%@~!'", text.front()));
}

void Interpreter::classify(std::string_view line)
{
    DataLines& dataLines = m_needs.dataLines;
    if (isAnalog(line))
        return dataLines.analog(line);
    if (line.empty() || isNumberLed(line.front()))
        return;
    switch (line.front()) {
    case '!':
        return dispatch(line);
    case '%':
        return dataLines.digital(line);
    case '^':
    case '@':
    case '~':
        return dataLines.drawing(line);
    case '\'':
        return dataLines.comment(line);
    default:
        return dataLines.message(line);
    }
}

void Interpreter::dispatch(std::string_view line)
{
    Reports& reports = m_needs.reports;
    const auto keyword = upper(line.substr(1, keywordEnd - 1));
    // The evaluator and the objects list their own lines.
    if (m_needs.logOptions.ChkControl && keyword != "MATH" && keyword != "POBJ")
        reports.lstLog.add(withoutPasswords(line));

    if (const auto* handler = m_needs.instructions.find(keyword))
        return (*handler)(Argument(from(line, keywordEnd)));
    const auto report = keyword + " -- Invalid Command Code";
    reports.lstLog.add(report);
    reports.showStatus(report);
}

void Interpreter::draw(std::string_view keyword, Argument argument, std::string_view tag)
{
    m_needs.dataLines.drawing(concat('^', keyword, argument.text()), tag);
}

} // namespace orvandel
