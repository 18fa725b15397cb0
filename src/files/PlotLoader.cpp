#include "files/PlotLoader.h"

#include "core/History.h"
#include "core/InputBuffer.h"
#include "core/Ranges.h"
#include "core/Reports.h"
#include "core/Statistics.h"
#include "files/FieldReader.h"
#include "files/FileHost.h"
#include "files/LegacyPlot.h"
#include "platform/Number.h"
#include "platform/Paths.h"
#include "platform/Prompts.h"
#include "platform/Text.h"
#include "plot/Plot.h"
#include "plot/PlotCommands.h"

#include <QScopedValueRollback>

#include <future>
#include <variant>

namespace orvandel {

namespace {

struct NewerPlot {};
using AnyPlot = std::variant<SavedPlot, LegacyPlot, NewerPlot>;

/// Runs in a thread of its own, so it must touch nothing of the program.
AnyPlot readAnyPlot(const std::string& path, std::stop_token stop)
{
    FieldReader file(path, std::move(stop));
    const auto notAPlot = [&] { return "Not a plot file: " + path; };
    const auto version = failingAs(notAPlot, [&] { return std::string(file.next().text); });
    if (leadingNumber(from(version, 3)) > 3)
        return NewerPlot();
    if (version == plotFileVersion)
        return readSavedPlot(file);
    return failingAs(notAPlot, [&] { return readLegacyPlot(version, file); });
}

/// Nothing if the user cancels.
std::optional<AnyPlot> readBehindBox(const std::string& path, Prompts& prompts)
{
    std::stop_source stop;
    auto reading = std::async(std::launch::async, readAnyPlot, path, stop.get_token());
    const auto endsWithin = [&](auto wait) { return reading.wait_for(wait) == std::future_status::ready; };
    if (!prompts.waitFor({concat("Opening ", fileNameOf(path)), endsWithin})) {
        stop.request_stop();
        return {};
    }
    try {
        return reading.get();
    } catch (const std::bad_alloc&) {
        throw Error("Out of memory: " + path);
    }
}

} // namespace

void PlotLoader::load(const std::string& path)
{
    // What the link has already handed over belongs to the present plot, and to its logs.
    if (m_needs.rawdatain.hasReceivedLines())
        m_needs.host.ProcessData();
    m_needs.host.holdLines([&] { readAndRestore(path); });
}

void PlotLoader::readAndRestore(const std::string& path)
{
    auto plot = readBehindBox(path, m_needs.prompts);
    if (!plot)
        return;
    if (auto* saved = std::get_if<SavedPlot>(&*plot)) {
        restore(std::move(*saved));
    } else if (auto* legacy = std::get_if<LegacyPlot>(&*plot)) {
        restore(std::move(*legacy));
    } else {
        m_needs.prompts.inform("This plot was saved using a higher version than you are using.\r\n"
                               "Please visit the Orvandel web site for the latest version");
    }
}

void PlotLoader::restore(SavedPlot saved)
{
    constexpr std::size_t spareRecords = 100;
    m_needs.host.newplot();
    {
        const QScopedValueRollback loading(m_needs.plot.formReady, false);
        setMaxPoints(double(saved.records.size() + spareRecords));
        m_needs.rawdatain.append(saved.instructions);
        m_needs.rawdatain.txtBuffer = std::to_string(m_needs.rawdatain.size() + 500);
        m_needs.host.ProcessData();
    }
    restoreData(saved);
    if (saved.wrongCount) {
        m_needs.reports.ErrLog(concat(
            "The plot file gives ", numberText(*saved.wrongCount), " as its count of data points; the ",
            std::to_string(m_needs.history.DatPointer()), " that it holds are loaded"));
    }
}

void PlotLoader::restore(LegacyPlot saved)
{
    m_needs.host.newplot();
    restoreDisplay(saved);
    setMaxPoints(saved.maxPoints);
    m_needs.plot.ResetPlot();

    Ranges& ranges = m_needs.ranges;
    ranges.AMIN = saved.AMIN;
    ranges.AMAX = saved.AMAX;
    ranges.TMIN = saved.TMIN;
    ranges.TMAX = saved.TMAX;
    m_needs.plot.resetTime = saved.startTimeText;
    restoreStatistics(saved);
    for (auto& line : saved.drawLines)
        m_needs.constantDrawings.add(std::move(line));
    restoreData(saved);
}

void PlotLoader::restoreDisplay(const LegacyPlot& saved)
{
    Ranges& ranges = m_needs.ranges;
    DisplayOptions& display = m_needs.displayOptions;
    ranges.Aunits = saved.Aunits;
    ranges.xLabel = saved.xLabel;
    ranges.timeDivisor = saved.timeDivisor > 0 ? saved.timeDivisor : 1;
    ranges.mnuRGAP = saved.rgapFactor > 1;
    ranges.mnuTGAP = saved.tgapOn;
    ranges.plotMode = clampToInt(saved.plotMode, 0, 2);

    if (const auto& look = saved.look) {
        const auto colour = [](double number) { return Colour(clampToInt(number, 0, 0xFFFFFF)); };
        const auto width = [](double number) { return clampToInt(number, 1, 100); };
        display.colorGrid = colour(look->colorGrid);
        display.colorAnalog = colour(look->colorAnalog);
        display.colorDigital = colour(look->colorDigital);
        display.colorBack = colour(look->colorBack);
        display.colorText = colour(look->colorText);
        display.colorMGrid = colour(look->colorMGrid);
        display.widthAnalog = width(look->widthAnalog);
        display.widthDigital = width(look->widthDigital);
        display.widthGrid = width(look->widthGrid);
        PlotCommands::setGridLines(ranges.gridLinesY, look->gridLinesY);
        PlotCommands::setGridLines(ranges.gridLinesX, look->gridLinesX);
    }
    if (const auto& switches = saved.switches) {
        ranges.mnuRealTime = switches->mnuRealTime;
        m_needs.plot.commands().setLogY(switches->mnuLogY);
        display.mnuAnalog = switches->mnuAnalog;
        display.mnuDigital = switches->mnuDigital;
        display.mnuDrawing = switches->mnuDrawing;
        display.mnuValues = switches->mnuValues;
        display.mnuGrid = switches->mnuGrid;
    }
}

void PlotLoader::restoreStatistics(const LegacyPlot& saved)
{
    const auto reading = [&](const LegacyPlot::Extreme& extreme) -> std::optional<Reading> {
        if (!extreme.value)
            return {};
        const double seconds = std::clamp(extreme.time * m_needs.ranges.timeDivisor, -1e9, 1e9);
        return Reading{*extreme.value, {m_needs.time.at(seconds), seconds}};
    };
    Statistics& statistics = m_needs.statistics;
    statistics.dataMin = saved.dataMin;
    statistics.dataMax = saved.dataMax;
    statistics.valMax = reading(saved.maximum);
    statistics.valMin = reading(saved.minimum);
    statistics.valSum = saved.average.value_or(0);
    statistics.valCount = saved.average ? 1 : 0;
    statistics.firstFieldChanged.notify();
}

void PlotLoader::restoreData(PlotData& saved)
{
    m_needs.lstMsgs.clear();
    for (auto& message : saved.messages)
        m_needs.lstMsgs.add(std::move(message));
    m_needs.time.dataStartTime = saved.dataStartTime;
    m_dateStart = saved.startTimeIsDate ? saved.dataStartTime : std::nullopt;
    History& history = m_needs.history;
    history.assign(std::move(saved.records));
    setMaxPoints(double(history.maxPoints()));
    m_needs.plot.redraw();
    if (!saved.isWhole) {
        // The records may be whole and the drawings or messages after them cut short.
        m_needs.reports.ErrLog(concat("The plot file is incomplete; what it held up to its end is loaded, ",
                                      std::to_string(history.DatPointer()), " data points"));
    }
}

bool PlotLoader::startTimeIsDate() const
{
    return m_dateStart && m_dateStart == m_needs.time.dataStartTime;
}

void PlotLoader::setMaxPoints(double points)
{
    m_needs.history.setMaxPoints(std::clamp(points, 1.0, double(History::mostPoints)));
    m_needs.plotOptions.txtMaxDataPoints = std::to_string(m_needs.history.maxPoints());
}

} // namespace orvandel
