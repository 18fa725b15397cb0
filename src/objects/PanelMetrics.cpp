#include "objects/PanelMetrics.h"

#include "platform/Number.h"

#include <algorithm>

namespace orvandel {

namespace {

int pixelAt(double percent, int extent)
{
    constexpr double farthest = 300;
    return clampToInt(std::clamp(percent, -farthest, farthest) * extent / 100, -16000, 16000);
}

} // namespace

QRect PanelMetrics::toPixels(const QRectF& percent) const
{
    // Edges are rounded, not sizes, so that objects which touch in percent touch on the screen.
    const int left = pixelAt(percent.left(), size.width());
    const int top = pixelAt(percent.top(), size.height());
    return {left, top, pixelAt(percent.right(), size.width()) - left,
            pixelAt(percent.bottom(), size.height()) - top};
}

QSize PanelMetrics::pictureSize(const QRectF& percent) const
{
    return toPixels(percent).size().boundedTo(size).expandedTo({1, 1});
}

} // namespace orvandel
