#include "files/PlotFileFormat.h"

#include "core/History.h"
#include "core/LineList.h"
#include "files/FieldReader.h"
#include "macro/Substitution.h"
#include "platform/DateTime.h"
#include "platform/Error.h"
#include "platform/Number.h"
#include "platform/Text.h"
#include "platform/TextFile.h"

#include <cmath>

namespace orvandel {

namespace {

using namespace std::string_view_literals;

constexpr std::string_view dataMarker = "STARTDATA:";
constexpr std::string_view messagePrefix = "MSG:";

std::string textLine(std::string_view text)
{
    return concat('"', text, '"', lineEnd);
}

std::string numberField(double number)
{
    auto text = signPositionText(number);
    return text.erase(0, text.starts_with(' '));
}

/// A date without a time, or a time without a date, is written alone.
std::string dateTimeField(DayCount time)
{
    const bool hasDate = time >= 1 || time < 0;
    const bool hasTime = time != std::floor(time);
    const auto mask = hasDate && hasTime ? "yyyy-mm-dd hh:mm:ss" : hasDate ? "yyyy-mm-dd" : "hh:mm:ss";
    return concat('#', formatDate(time, mask), '#');
}

std::string startTimeField(const PlotToSave& plot)
{
    if (!plot.dataStartTime)
        return {};
    return plot.startTimeIsDate ? dateTimeField(*plot.dataStartTime) : numberField(*plot.dataStartTime);
}

std::string instructionPart(const PlotToSave& plot)
{
    auto text = textLine(plotFileVersion);
    for (const auto& section : plot.sections)
        text += textLine(section);
    // Stored as they were drawn, so that their values are not to be looked up again.
    for (const auto& drawing : plot.drawings.drawLines())
        text += textLine(Substitution::verbatim(drawing));
    text += textLine("");
    for (const auto& message : plot.messages.lines())
        text += textLine(concat(messagePrefix, message));
    return text;
}

/// The records of one data line share their time, and many lines their second, so those texts are kept.
class RecordWriter {
public:
    void append(std::string& text, const Record& record)
    {
        if (m_time != record.datTime()) {
            m_time = record.datTime();
            m_timeField = numberField(*m_time);
        }
        text.append(1, '"').append(record.datTag()).append("\",");
        if (const auto stamp = record.datStamp(m_stamps); !stamp.empty())
            text.append(1, '"').append(stamp).append(1, '"');
        text.append(1, ',').append(m_timeField).append(",\"").append(record.datLine()).append("\"\r\n");
    }

    /// After the counted records stands the slot that the next one would take.
    void appendFreeSlot(std::string& text, const History& history)
    {
        if (history.isFull())
            append(text, history.overflow() ? *history.overflow() : history[history.DatPointer() - 1]);
        else
            text += history.DatPointer() == 0 ? "\"   \",,\"\",\"\"\r\n"sv : "\"\0\0\0\",,,\"\"\r\n"sv;
    }

private:
    RecordStamps m_stamps;
    std::optional<double> m_time;
    std::string m_timeField;
};

/// The slot after the counted records, when the history was not full.
bool isEmptySlot(std::string_view tag, std::string_view stamp, std::string_view data)
{
    return stamp.empty() && data.empty() && tag.find_first_not_of(std::string_view("\0 ", 2)) == tag.npos;
}

void readInstructionPart(FieldReader& file, SavedPlot& plot)
{
    for (;;) {
        auto line = replaceAll(file.line(), "\"", "");
        // A constant drawing is stored with a final blank, which it will be given again.
        if (line.starts_with('@') && line.ends_with(' '))
            line.pop_back();
        // The last line before an untimely end may be half of one.
        if (line == dataMarker || file.atEnd())
            return;
        if (line.starts_with(messagePrefix))
            plot.messages.push_back(line.substr(messagePrefix.size()));
        else
            plot.instructions.append(line).append(1, '\r');
    }
}

void readSamplePart(FieldReader& file, SavedPlot& plot)
{
    const auto start = file.next();
    plot.dataStartTime = start.dateTime();
    plot.startTimeIsDate = start.isDateTime();
    const double said = file.next().number();
    // No file holds a negative count: the records that follow tell how many there are.
    if (said < 0)
        plot.wrongCount = said;
    const double count = said < 0 ? double(History::mostPoints) : std::min(said, double(History::mostPoints));
    RecordStamps stamps;
    // A field lasts only until the next is read; these keep their room from one record to the next.
    std::string tag, stamp;
    bool lastIsEmptySlot = false;
    while (double(plot.records.size() + 1) <= count && !file.atEnd()) {
        tag = file.next().text;
        stamp = file.next().text;
        const double time = file.next().number();
        const auto data = file.lastOfLine().text;
        lastIsEmptySlot = isEmptySlot(tag, stamp, data);
        plot.records.push_back(Record::fromTexts(tag, stamp, time, data, stamps));
    }
    if (double(plot.records.size() + 1) > count)
        return;
    // The records end before the count: the slot that the next sample would have taken is no sample.
    if (lastIsEmptySlot)
        plot.records.pop_back();
    if (!plot.wrongCount)
        plot.isWhole = false;
}

} // namespace

void writePlotFile(const std::string& path, const PlotToSave& plot, const AccessCheck& check)
{
    constexpr std::size_t pieceSize = 256 << 10;
    writeFileInPieces(
        path,
        [&](const FileSink& write) {
            auto text = concat(instructionPart(plot), dataMarker, lineEnd, startTimeField(plot), lineEnd,
                               std::to_string(plot.history.DatPointer()), lineEnd);
            RecordWriter records;
            for (const Record& record : plot.history) {
                records.append(text, record);
                if (text.size() >= pieceSize) {
                    write(text);
                    text.clear();
                }
            }
            records.appendFreeSlot(text, plot.history);
            write(text);
        },
        check);
}

SavedPlot readSavedPlot(FieldReader& file)
{
    SavedPlot plot;
    try {
        readInstructionPart(file, plot);
        readSamplePart(file, plot);
    } catch (const Error&) {
        plot.isWhole = false;
    }
    return plot;
}

} // namespace orvandel
