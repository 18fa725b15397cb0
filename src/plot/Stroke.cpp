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

/// Raises the mask to how much of each pixel the stroke covers, by the pixel's distance from it, and calls
/// `raised(x, y, before, after)` where it does.
void cover(const Stroke& stroke, float radius, QSize size, std::uint8_t* mask, auto raised)
{
    const bool downwards = stroke.from.y() <= stroke.to.y();
    const QPointF top = downwards ? stroke.from : stroke.to;
    const QPointF extent = (downwards ? stroke.to : stroke.from) - top;
    // Pixel centres are whole numbers from here on.
    const float x0 = float(top.x() - 0.5), y0 = float(top.y() - 0.5);
    const float dx = float(extent.x()), dy = float(extent.y());
    const float perLengthSquared = 1 / std::max(dx * dx + dy * dy, 1e-6f);
    const float perHeight = 1 / std::max(dy, 1e-6f);
    const float reach = radius + 0.5f;

    const int lastRow = std::min(size.height() - 1, int(y0 + dy + reach));
    for (int y = std::max(0, int(y0 - reach + 1)); y <= lastRow; ++y) {
        const float down = float(y) - y0;
        const float enter = dx * std::max(0.f, (down - reach) * perHeight);
        const float leave = dx * std::min(1.f, (down + reach) * perHeight);
        const int lastColumn = std::min(size.width() - 1, int(x0 + std::max(enter, leave) + reach));
        std::uint8_t* const row = mask + std::ptrdiff_t(y) * size.width();
        for (int x = std::max(0, int(x0 + std::min(enter, leave) - reach + 1)); x <= lastColumn; ++x) {
            const unsigned before = row[x];
            if (before == full)
                continue;
            const float across = float(x) - x0;
            const float along = std::clamp((across * dx + down * dy) * perLengthSquared, 0.f, 1.f);
            const float offX = across - along * dx, offY = down - along * dy;
            const float share = std::clamp(reach - std::sqrt(offX * offX + offY * offY), 0.f, 1.f);
            if (const auto after = unsigned(share * full + 0.5f); after > before) {
                row[x] = std::uint8_t(after);
                raised(x, y, before, after);
            }
        }
    }
}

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
    const auto coverAll = [&](std::span<const Stroke> some, auto raised) {
        for (const Stroke& stroke : some)
            cover(stroke, float(width) / 2, size, mask.data(), raised);
    };

    const QRgb colour = toQColor(pen.colour).rgb();
    QRgb* const pixels = reinterpret_cast<QRgb*>(image.bits());
    coverAll(strokes.first(painted), [](int, int, unsigned, unsigned) {});
    coverAll(strokes.subspan(painted), [=, mode = pen.mode](int x, int y, unsigned before, unsigned after) {
        QRgb& pixel = pixels[std::ptrdiff_t(y) * size.width() + x];
        if (mode == copyPen)
            pixel = after == full ? colour : blend(pixel, colour, 256 * (after - before) / (full - before));
        else if (before <= full / 2 && after > full / 2)
            pixel = rasterOperation(mode, colour, pixel);
    });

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
