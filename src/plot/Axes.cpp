#include "plot/Axes.h"

#include "core/Ranges.h"

#include <algorithm>

namespace orvandel {

namespace {

/// Leaves room for the margins, and for dividing by the span.
bool isUsable(double start, double end)
{
    return start > -1e300 && end < 1e300 && end - start > 1e-300;
}

/// Drops the digits that are finer than a thousandth of `span`: the mouse cannot have meant them.
double tidied(double end, double span)
{
    const double steps = std::pow(10, 3 - std::floor(std::log10(span)));
    return std::round(end * steps) / steps;
}

} // namespace

Axes::Axes(double TMIN, double TMAX, double AMIN, double AMAX, bool logarithmic)
    : m_TMIN(TMIN)
    , m_TMAX(TMAX)
    , m_AMIN(AMIN)
    , m_AMAX(AMAX)
    , m_logarithmic(logarithmic)
    , m_lo(logarithmic ? std::log10(AMIN > 0 ? AMIN : 1) : AMIN)
    , m_hi(LogC(AMAX))
    , m_valid(isUsable(TMIN, TMAX) && isUsable(m_lo, m_hi))
{
}

Axes::Axes(const Ranges& ranges)
    : Axes(ranges.TMIN, ranges.TMAX, ranges.AMIN, ranges.AMAX, ranges.mnuLogY)
{
    if (m_lo == m_hi)
        spreadMeetingEnds();
}

void Axes::spreadMeetingEnds()
{
    // On a logarithmic axis that is a decade either way.
    const double room = std::max(std::abs(m_lo) / 10, 1.0);
    m_lo -= room;
    m_hi += room;
    m_AMIN = valueAt(m_lo);
    m_AMAX = valueAt(m_hi);
    m_valid = isUsable(m_TMIN, m_TMAX) && isUsable(m_lo, m_hi);
}

QRectF Axes::scale(bool rightGap, bool topGap) const
{
    const double across = timeSpan() / 12;
    const double down = valueSpan() / 15;
    return {m_TMIN - (rightGap ? 1.5 : 1.2) * across, m_lo - (topGap ? 11 : 2) * down,
            (rightGap ? 18 : 14) * across, (topGap ? 29 : 19) * down};
}

std::optional<Axes> Axes::zoomedTo(QPointF corner, QPointF opposite) const
{
    const auto [left, right] = std::minmax({corner.x(), opposite.x()});
    const auto [top, bottom] = std::minmax({corner.y(), opposite.y()});
    if (left == right || top == bottom)
        return std::nullopt;
    const double min = valueAt(mirrored(bottom));
    const double max = valueAt(mirrored(top));
    const double span = m_logarithmic ? std::min(min, max - min) : max - min;
    const Axes zoomed(tidied(left, right - left), tidied(right, right - left), tidied(min, span),
                      tidied(max, span), m_logarithmic);
    return zoomed.isValid() ? std::optional(zoomed) : std::nullopt;
}

} // namespace orvandel
