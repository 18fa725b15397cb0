#include "objects/kinds/PlotAreaObject.h"

#include "core/InputBuffer.h"
#include "core/Ranges.h"
#include "core/Reports.h"
#include "objects/ObjectCode.h"
#include "objects/PanelMetrics.h"
#include "platform/Number.h"
#include "plot/MediaPictures.h"
#include "plot/Plot.h"

namespace orvandel {

namespace {

void takeRangeEnd(double& end, std::string_view field)
{
    if (!isBlank(field))
        end = trim(field) == "A" ? CanvasObject::automatic : toSingle(toNumber(field));
}

} // namespace

PlotAreaObject::PlotAreaObject(std::string_view name, const Needs& needs)
    : CanvasObject(ObjectKind::PlotArea, name, needs.metrics, needs.ranges)
    , XLabel(needs.ranges.xLabel)
    , YLabel(needs.ranges.Aunits)
    , m_needs(needs)
{
    BackColor = paletteColours[15];
}

void PlotAreaObject::create(const Fields& fields)
{
    m_needs.reports.trap(plotObjPlace, [&] { TypePlotObj::create(fields); });
    // Here only an empty field takes the default size.
    if (!fields[2].empty() && isBlank(fields[2]))
        Width = 0;
    if (!fields[3].empty() && isBlank(fields[3]))
        Height = 0;

    std::size_t field = 4;
    for (double* end : rangeEnds())
        m_needs.reports.trap(plotObjPlace, [&] { takeRangeEnd(*end, fields[field++]); });
    takeTexts(fields, field);
    resizePicture();
}

void PlotAreaObject::takeTexts(const Fields& fields, std::size_t first)
{
    for (std::string* text : {&channel, &showGridFlag, &refreshesFlag, &XLabel, &YLabel}) {
        if (const auto field = fields[first++]; !isBlank(field))
            *text = field;
    }
}

void PlotAreaObject::set(ValueSetting& setting)
{
    setting.logsFailures = true;
    setting.ended = setting.first.empty();
    if (!setting.ended)
        m_needs.rawdatain.QueueFront(
            concat("^POBJ ", Name(), ".draw =ACHN ", channel, ",", setting.first, ",0"));
}

void PlotAreaObject::grid(const Fields& fields)
{
    std::size_t field = 0;
    for (double* end : rangeEnds())
        takeRangeEnd(*end, fields[field++]);
    takeTexts(fields, field);
    drawGrid();
}

void PlotAreaObject::drawGrid()
{
    m_needs.plot.Grid(m_picture, drawingTarget().axes, XLabel, YLabel);
    BackColor = toColour(m_picture.background());
}

void PlotAreaObject::restart()
{
    resizePicture();
    m_picture.clear();
    // The mouse needs the scale even where no grid is drawn.
    m_picture.setScale(axes().scale(m_ranges.mnuRGAP));
    if (leadingNumber(showGridFlag) == 1)
        drawGrid();
}

bool PlotAreaObject::refreshes() const
{
    return leadingNumber(refreshesFlag) == 1;
}

void PlotAreaObject::placed()
{
    if (m_picture.size() == m_metrics.pictureSize(bounds()) && m_picture.pixelRatio() == m_metrics.pixelRatio)
        return;

    // What the area holds is stretched: no redraw may come, and one that does not refresh ignores it.
    const QImage kept = m_picture.image();
    resizePicture();
    m_picture.paint([&](QPainter& painter) { drawStretched(painter, QRect({}, m_picture.size()), kept); });
}

void PlotAreaObject::click()
{
    m_needs.code.run(*this, clickRule);
}

void PlotAreaObject::zoom(QPointF corner, QPointF opposite)
{
    const auto zoomed = axes().zoomedTo(corner, opposite);
    if (!zoomed)
        return;
    m_needs.reports.attempt([&] {
        X1 = toSingle(zoomed->TMIN());
        X2 = toSingle(zoomed->TMAX());
        Y1 = toSingle(zoomed->AMIN());
        Y2 = toSingle(zoomed->AMAX());
        m_needs.rawdatain.addRaw(concat("!POBJ ", replaceAll(Name(), "POBJ:", ""), ".GRID"));
    });
}

std::optional<std::string> PlotAreaObject::suffixValue(std::string_view suffix) const
{
    const NamedNumber ends[] = {{"TMIN", X1}, {"TMAX", X2}, {"AMIN", Y1}, {"AMAX", Y2}};
    if (auto end = numberNamed(suffix, ends))
        return end;
    return CanvasObject::suffixValue(suffix);
}

} // namespace orvandel
