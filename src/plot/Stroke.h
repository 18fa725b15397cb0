#pragma once

// Smooth lines with round ends, painted straight into an image. QPainter takes ten times as long over a
// wide line, and darkens the edge wherever two of them meet.

#include "platform/Colour.h"

#include <QImage>
#include <QPointF>

#include <cstdint>
#include <span>
#include <vector>

namespace orvandel {

/// The raster operation that simply paints.
inline constexpr int copyPen = 13;

struct TracePen {
    Colour colour = 0;
    /// In the widget's pixels.
    int width = 1;
    int mode = copyPen;
    /// The points are moved to where level and upright lines have sharp edges.
    bool sharp = false;

    bool operator==(const TracePen&) const = default;
};

/// In image pixels.
struct Stroke {
    QPointF from;
    QPointF to;
};

/// Scratch space for paintStrokes(): a byte for each pixel, all 0 between calls.
using CoverageMask = std::vector<std::uint8_t>;

/// Paints the strokes as one shape, of which the first `painted` are in the image already. Returns the
/// area touched.
QRect paintStrokes(QImage& image, CoverageMask& mask, std::span<const Stroke> strokes, std::size_t painted,
                   const TracePen& pen);

/// A width in whole image pixels.
int pixelWidth(int width, double pixelRatio);
/// The nearest position at which an upright or level line of that many pixels has sharp edges.
double snapped(double position, int pixelWidth);

} // namespace orvandel
