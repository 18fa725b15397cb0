#include "plot/Stroke.h"

#include <algorithm>
#include <cmath>

namespace orvandel {

namespace {

constexpr int widestPen = 64;
constexpr unsigned full = 255;

/// `share` 256ths of `over`, and the rest of `under`.
QRgb blend(QRgb under, QRgb over, unsigned share)
{
    constexpr QRgb lanes = 0x00FF00FF;
    const unsigned rest = 256 - share;
    const QRgb redBlue = ((over & lanes) * share + (under & lanes) * rest) >> 8;
    const QRgb alphaGreen = (over >> 8 & lanes) * share + (under >> 8 & lanes) * rest;
    return (redBlue & lanes) | (alphaGreen & ~lanes);
}

/// `mode` - 1 is the truth table: bit 2p + d is the result for pen bit p and picture bit d.
QRgb rasterOperation(int mode, QRgb pen, QRgb picture)
{
    const auto where = [table = mode - 1](int bit, QRgb bits) { return table >> bit & 1 ? bits : 0; };
    return where(0, ~pen & ~picture) | where(1, ~pen & picture) | where(2, pen & ~picture) |
           where(3, pen & picture) | 0xFF000000;
}

/// Calls `covers(x, y, coverage)` for the pixels near a stroke, with a coverage from 0 to `full` that follows
/// from the pixel's distance from it.
class Scan {
public:
    Scan(const Stroke& stroke, int width, QSize size)
        : m_size(size)
        , m_reach(float(width + 1) / 2)
    {
        const bool downwards = stroke.from.y() <= stroke.to.y();
        const QPointF top = downwards ? stroke.from : stroke.to;
        const QPointF extent = (downwards ? stroke.to : stroke.from) - top;
        m_x = float(top.x() - 0.5);
        m_y = float(top.y() - 0.5);
        m_dx = float(extent.x());
        m_dy = float(extent.y());
    }

    void run(auto covers) const
    {
        const int first = rowBelow(m_y - m_reach);
        const int end = rowBelow(m_y + m_dy + m_reach);
        if (m_dy <= 2 * m_reach || m_dy < std::abs(m_dx))
            return anyRows(first, end, covers);
        const int shaft = rowBelow(m_y + m_reach);
        const int shaftEnd = rowBelow(m_y + m_dy - m_reach);
        anyRows(first, shaft, covers);
        shaftRows(shaft, shaftEnd, covers);
        anyRows(shaftEnd, end, covers);
    }

private:
    int rowBelow(float y) const { return std::clamp(int(y + 1), 0, m_size.height()); }
    int columnAfter(float x) const { return std::clamp(int(x + 1), 0, m_size.width()); }

    void anyRows(int first, int end, auto covers) const
    {
        const float perLengthSquared = 1 / std::max(m_dx * m_dx + m_dy * m_dy, 1e-6f);
        const float perHeight = 1 / std::max(m_dy, 1e-6f);
        for (int y = first; y < end; ++y) {
            const float down = float(y) - m_y;
            const float enter = m_dx * std::clamp((down - m_reach) * perHeight, 0.f, 1.f);
            const float leave = m_dx * std::clamp((down + m_reach) * perHeight, 0.f, 1.f);
            const int right = columnAfter(m_x + std::max(enter, leave) + m_reach);
            for (int x = columnAfter(m_x + std::min(enter, leave) - m_reach); x < right; ++x) {
                const float across = float(x) - m_x;
                const float along = std::clamp((across * m_dx + down * m_dy) * perLengthSquared, 0.f, 1.f);
                const float offX = across - along * m_dx;
                const float offY = down - along * m_dy;
                const float share = std::clamp(m_reach - std::sqrt(offX * offX + offY * offY), 0.f, 1.f);
                covers(x, y, unsigned(share * full + 0.5f));
            }
        }
    }

    /// The rows between the round ends of a steep stroke. Noisy data consists of little else, so this is
    /// done in fixed point.
    void shaftRows(int first, int end, auto covers) const
    {
        constexpr int bits = 20;
        constexpr std::int64_t one = 1 << bits;
        const double slope = double(m_dx) / m_dy;
        const double secant = std::sqrt(1 + slope * slope);
        const auto halfWidth = std::int64_t(m_reach * secant * one);
        const auto gain = std::int64_t(full * 256 / secant);
        const auto step = std::int64_t(slope * one);
        const std::int64_t width = m_size.width();
        auto centre = std::int64_t((m_x + (first - double(m_y)) * slope) * one);
        for (int y = first; y < end; ++y, centre += step) {
            const auto right = std::min(((centre + halfWidth) >> bits) + 1, width);
            for (auto x = std::max<std::int64_t>(((centre - halfWidth) >> bits) + 1, 0); x < right; ++x) {
                const auto inside = halfWidth - std::abs(x * one - centre);
                covers(int(x), y, std::min(unsigned(inside * gain >> (bits + 8)), full));
            }
        }
    }

    QSize m_size;
    /// The distance at which coverage ends.
    float m_reach;
    // The upper end, where pixel centres are whole numbers, and the way to the other.
    float m_x;
    float m_y;
    float m_dx;
    float m_dy;
};

QRect boundsOf(std::span<const Stroke> strokes, int width)
{
    QRect bounds;
    for (const Stroke& stroke : strokes) {
        const QRectF ends = QRectF(stroke.from, stroke.to).normalized();
        bounds |= ends.adjusted(-width, -width, width, width).toAlignedRect();
    }
    return bounds;
}

} // namespace

QRect paintStrokes(QImage& image, CoverageMask& mask, std::span<const Stroke> strokes, std::size_t painted,
                   const TracePen& pen)
{
    const QSize size = image.size();
    mask.resize(std::size_t(size.width()) * std::size_t(size.height()));
    const int width = pixelWidth(pen.width, image.devicePixelRatio());
    // Raises the mask to the strokes' coverage, and tells `raised` of each pixel where it does.
    const auto cover = [&](std::span<const Stroke> some, auto raised) {
        const auto raise = [=, coverage = mask.data(),
                            stride = std::ptrdiff_t(size.width())](int x, int y, unsigned after) {
            const std::ptrdiff_t index = y * stride + x;
            if (const unsigned before = coverage[index]; after > before) {
                coverage[index] = std::uint8_t(after);
                raised(index, before, after);
            }
        };
        for (const Stroke& stroke : some)
            Scan(stroke, width, size).run(raise);
    };

    const QRgb colour = toQColor(pen.colour).rgb();
    QRgb* const pixels = reinterpret_cast<QRgb*>(image.bits());
    cover(strokes.first(painted), [](std::ptrdiff_t, unsigned, unsigned) {});
    if (pen.mode == copyPen) {
        cover(strokes.subspan(painted), [=](std::ptrdiff_t index, unsigned before, unsigned after) {
            pixels[index] = after == full
                                ? colour
                                : blend(pixels[index], colour, 256 * (after - before) / (full - before));
        });
    } else {
        cover(strokes.subspan(painted),
              [=, mode = pen.mode](std::ptrdiff_t index, unsigned before, unsigned after) {
                  if (before <= full / 2 && after > full / 2)
                      pixels[index] = rasterOperation(mode, colour, pixels[index]);
              });
    }

    const QRect touched = boundsOf(strokes, width) & image.rect();
    for (int y = touched.top(); y <= touched.bottom(); ++y)
        std::fill_n(mask.begin() + std::ptrdiff_t(y) * size.width() + touched.left(), touched.width(), 0);
    return touched;
}

int pixelWidth(int width, double pixelRatio)
{
    return std::max(1, qRound(std::clamp(width, 1, widestPen) * pixelRatio));
}

double snapped(double position, int pixelWidth)
{
    return pixelWidth % 2 ? std::floor(position) + 0.5 : std::floor(position + 0.5);
}

} // namespace orvandel
