#include "plot/Plot.h"

#include "core/History.h"
#include "core/InputBuffer.h"
#include "core/Reports.h"
#include "core/Statistics.h"
#include "core/Variables.h"
#include "platform/Number.h"
#include "plot/Grid.h"
#include "plot/Pages.h"
#include "plot/PlotCommands.h"
#include "plot/PointerReadout.h"
#include "plot/Replay.h"
#include "plot/Spans.h"

namespace orvandel {

namespace {

constexpr int rowsOfAnObject = 10;

/// "A" and the channel number for a line that draws a channel, on a page or in an object.
std::optional<std::string> channelTag(std::string_view line)
{
    const std::size_t keyword = findNoCase(line, "ACHN");
    if (keyword == line.npos)
        return {};
    const std::size_t number = containsNoCase(line, "POBJ") ? keyword + 5 : 5;
    return 'A' + std::to_string(clampToInt(findLeadingNumber(from(line, number)).value_or(0), -9, 99));
}

} // namespace

Plot::Plot(const Needs& needs)
    : m_needs(needs)
    , m_pages(std::make_unique<Pages>(needs.ranges, needs.displayOptions))
    , m_coordinates(std::make_unique<Coordinates>(needs.ranges, needs.time))
    , m_traces(std::make_unique<Traces>(needs.ranges, needs.displayOptions, needs.time, *m_coordinates,
                                        needs.statistics, needs.history))
    , m_drawings(std::make_unique<Drawings>(Drawings::Needs{needs.displayOptions, *m_pages, *m_coordinates,
                                                            *m_traces, needs.drawingKeywords, needs.media,
                                                            needs.reports}))
    , m_replay(std::make_unique<Replay>(
          Replay::Needs{needs.history, needs.constantDrawings, needs.displayOptions, needs.time, *m_pages,
                        *m_traces, *m_drawings, needs.reports, needs.clock, [this] { drawGrids(false); }}))
    , m_spans(std::make_unique<Spans>(needs.ranges))
    , m_pointer(std::make_unique<PointerReadout>(needs.ranges, *m_pages, *m_coordinates))
    , m_commands(std::make_unique<PlotCommands>(*this, needs.ranges, needs.plotOptions, needs.statistics,
                                                needs.constantDrawings, needs.prompts))
{
    addDrawingKeywords();
    needs.plotOptions.mnuPlotData.changed.connect([this] {
        if (m_needs.plotOptions.mnuPlotData && m_needs.history.isFull())
            ResetPlot();
    });
    Grid();
}

Plot::~Plot() = default;

bool Plot::plotAnalog(std::string_view line)
{
    return m_traces->plotAnalog(m_pages->target(), line);
}

void Plot::plotDigital(std::string_view line)
{
    if (!m_needs.plotOptions.mnuPlotData)
        return;
    m_traces->plotDigital(m_pages->target(), line);
    m_needs.latest.digitalText = lastDigital();
}

void Plot::plotDrawing(std::string_view line, std::string_view tag)
{
    const auto draw = [&] { return m_drawings->DrawData(line, m_pages->target(), tag) + ' '; };
    if (line.starts_with('@')) {
        m_needs.constantDrawings.add(draw());
    } else if (line.starts_with('~')) {
        draw();
    } else if (m_needs.plotOptions.mnuPlotData) {
        m_needs.history.add(Record::line(channelTag(line).value_or(std::string(tag)), draw(), m_needs.time));
    } else if (tag == "A" && startsWithNoCase(line, "^AWTH")) {
        // Saved settings hold this line, and are read while plotting is off.
        draw();
    }
}

const std::string& Plot::lastDigital() const
{
    return m_traces->digital.lastDigital;
}

void Plot::ResetPlot()
{
    if (!formReady)
        return;
    m_needs.history.clear();
    m_needs.time.restart();
    m_needs.latest.digitalText = "0";
    m_replay->rewind();
    m_traces->digital = {};
    m_traces->restartFirstField();
    for (Picture* page : m_pages->both())
        page->chanLastValue.fill(std::nullopt);
    m_drawings->drawLineWidth = DrawingStyle::defaultLineWidth;
    m_coordinates->timeMarks = {};

    Statistics& statistics = m_needs.statistics;
    statistics.dataMin = statistics.dataMax = std::nullopt;
    statistics.valSum = statistics.valCount = 0;
    if (m_needs.plotOptions.chkRstMMClear) {
        statistics.channels = {};
        statistics.cmdClearMM_Click();
    }

    if (Ranges& ranges = m_needs.ranges; !ranges.tminSet && std::isfinite(ranges.TMAX - ranges.TMIN)) {
        ranges.TMAX = ranges.TMAX - ranges.TMIN;
        ranges.TMIN = 0;
    }
    drawGrids(true);
    oBackDrawn = false;

    resetTime = formatDate(m_needs.clock.now(), timeMask);
    m_needs.reports.status = std::string();
    if (m_needs.macroOptions.mnuMacReset)
        m_needs.rawdatain.addRaw("!MACR .RESET");
    wasReset.notify();
}

void Plot::redraw()
{
    if (formReady)
        m_replay->redraw();
}

void Plot::drawGrids(bool objGridAll)
{
    Grid();
    objGrid.notify(objGridAll);
}

void Plot::Grid()
{
    if (oBackDrawn)
        clearPanel.notify();
    const Target page = m_pages->target();
    page.picture.DrawMode = copyPen;
    page.picture.clear(toQColor(m_needs.displayOptions.colorBack));
    if (!page.axes.isValid())
        return;
    for (Picture* picture : m_pages->both())
        picture->setScale(page.axes.scale(m_needs.ranges.mnuRGAP, m_needs.ranges.mnuTGAP));
    m_drawings->drawBackground(page);
    drawGrid(page, {m_needs.ranges, m_needs.displayOptions, m_coordinates->timeFormat()});
}

void Plot::Grid(Picture& picture, const Axes& axes, std::string xLabel, std::string Aunits)
{
    picture.DrawMode = copyPen;
    picture.clear(toQColor(m_needs.displayOptions.colorBack));
    if (!axes.isValid())
        return;
    picture.setScale(axes.scale(m_needs.ranges.mnuRGAP));
    GridStyle style(m_needs.ranges, m_needs.displayOptions, m_coordinates->timeFormat());
    style.gridLinesY = rowsOfAnObject;
    style.xLabel = std::move(xLabel);
    style.Aunits = std::move(Aunits);
    drawGrid({picture, axes}, std::move(style));
}

void Plot::restoreDefaults()
{
    m_coordinates->frame = {};
    for (const int page : {0, 1}) {
        m_pages->clear(page);
        m_pages->both()[page]->DrawMode = copyPen;
    }
    m_spans->chkLogY = m_needs.ranges.mnuLogY;
    m_spans->showRanges();
}

std::string Plot::DrawData(std::string_view line, const Target& target)
{
    return m_drawings->DrawData(line, target);
}

bool Plot::isReplaying() const
{
    return m_replay->isRunning();
}

double Plot::AconvertX(std::string_view text)
{
    return m_coordinates->AconvertX(text, m_pages->target());
}

double Plot::AconvertY(std::string_view text)
{
    return m_coordinates->AconvertY(text, m_pages->target());
}

std::string Plot::CRealT(double seconds) const
{
    return m_coordinates->timeFormat().CRealT(seconds);
}

void Plot::PicData_DblClick()
{
    if (m_needs.macroOptions.mnuMacClick)
        m_needs.reports.attempt([this] { m_needs.rawdatain.addRaw("!MACR .DblCLICK"); });
}

const QImage& Plot::viewedImage()
{
    return m_pages->viewed().image();
}

void Plot::resizePages(QSize size, double pixelRatio)
{
    m_pages->PicData2.resize(size, pixelRatio);
    if (m_pages->PicData.resize(size, pixelRatio))
        redraw();
}

} // namespace orvandel
