#include "objects/ObjectFont.h"

#include "objects/PanelMetrics.h"
#include "platform/Error.h"
#include "platform/Number.h"
#include "platform/Text.h"

#include <QFont>

#include <algorithm>

namespace orvandel {

namespace {

constexpr double pixelsPerPoint = 96.0 / 72;
constexpr double largestPixelSize = 500;

int wholeSize(double size)
{
    if (size <= 0)
        throw Error::invalidArgument();
    return toInt16(size);
}

} // namespace

void ObjectFont::setDesignSize(double size)
{
    FontSize = wholeSize(size);
    m_shownDesignSize = size;
    m_fixedPoints.reset();
}

void ObjectFont::showInPoints(double points)
{
    wholeSize(points);
    m_fixedPoints = points;
}

void ObjectFont::rescale()
{
    if (FontSize > 0)
        setDesignSize(FontSize);
}

double ObjectFont::pixelSize(const PanelMetrics& metrics) const
{
    const double scaled = m_shownDesignSize * metrics.windowWidth / PanelMetrics::referenceWidth;
    return std::clamp(m_fixedPoints.value_or(scaled) * pixelsPerPoint, 1.0, largestPixelSize);
}

QFont ObjectFont::toQFont(const PanelMetrics& metrics) const
{
    QFont font(toQString(trim(FontName)));
    font.setPixelSize(qRound(pixelSize(metrics)));
    font.setBold(FontBold);
    font.setItalic(FontItalic);
    return font;
}

} // namespace orvandel
