#include "objects/kinds/CanvasObject.h"

#include "core/Ranges.h"
#include "objects/PanelMetrics.h"
#include "platform/Error.h"

namespace orvandel {

CanvasObject::CanvasObject(ObjectKind kind, std::string_view name, const PanelMetrics& metrics,
                           const Ranges& ranges)
    : TypePlotObj(kind, name)
    , m_metrics(metrics)
    , m_ranges(ranges)
{
}

Axes CanvasObject::axes() const
{
    const auto inForce = [](double own, double main) { return own == automatic ? main : own; };
    const auto [X1, Y1, X2, Y2] = numbers();
    // The main plot's ends as it draws them, so that an area that follows them draws while they meet.
    const Axes main(m_ranges);
    return {inForce(X1, main.TMIN()), inForce(X2, main.TMAX()), inForce(Y1, main.AMIN()),
            inForce(Y2, main.AMAX())};
}

Target CanvasObject::drawingTarget()
{
    const Axes ranges = axes();
    if (ranges.timeSpan() == 0 || ranges.valueSpan() == 0)
        throw Error::divisionByZero();
    m_picture.setScale(ranges.scale(m_ranges.mnuRGAP));
    return {m_picture, ranges};
}

bool CanvasObject::resizePicture()
{
    return m_picture.resize(m_metrics.pictureSize(bounds()), m_metrics.pixelRatio);
}

} // namespace orvandel
