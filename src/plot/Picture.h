#pragma once

#include "platform/Signal.h"
#include "plot/Axes.h"
#include "plot/Trace.h"

#include <QColor>
#include <QImage>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class QPainter;

namespace orvandel {

/// A retained image with a coordinate system of its own: a page of the plot, or the face of an object.
///
/// Clearing it, its grid, figures and traces are only noted until somebody wants the image, so a plot that is
/// reset a thousand times between two frames is painted once.
class Picture {
public:
    /// Paints in the widget's pixels, not in the picture's scale.
    using Painting = std::function<void(QPainter&)>;

    /// The latest sample of a channel.
    struct Sample {
        double time;
        double value;
    };

    static constexpr std::size_t channelCount = 100;

    explicit Picture(QSize size = {320, 200});

    /// In the widget's pixels; the image has pixelRatio() times as many each way.
    QSize size() const { return m_size; }
    double pixelRatio() const { return m_pixelRatio; }
    /// Says whether anything changed; the picture is blank if so.
    bool resize(QSize size, double pixelRatio);

    /// The coordinates of the picture's edges.
    const QRectF& scale() const { return m_scale; }
    /// A scale without width or height is ignored.
    void setScale(const QRectF& scale);
    QPointF toPixels(QPointF point) const
    {
        return {(point.x() - m_scale.left()) * m_stretch.x(), (point.y() - m_scale.top()) * m_stretch.y()};
    }
    QRectF toPixels(const QRectF& area) const;
    QPointF fromPixels(QPointF pixel) const;

    /// Erases to the background, and makes every channel start afresh.
    void clear();
    /// The same with a new background, which may be transparent.
    void clear(const QColor& background);
    const QColor& background() const { return m_background; }

    void paint(const Painting& painting);
    /// The same, but only if and when the image is wanted before the next clear(). It must not fail.
    void paintLater(Painting painting);
    /// Adds a segment, in the picture's scale, to the trace of that number. Numbers should be small.
    void trace(std::size_t number, const QPointF& start, const QPointF& end, const TracePen& pen);

    /// With all that was noted painted in.
    const QImage& image();
    /// The part that has changed since the last call.
    QRect takeChangedArea();

    /// The raster operation, 1 to 16, of figures and traces.
    int DrawMode = copyPen;
    /// Filled figures are only outlined.
    bool transparent = false;
    std::array<std::optional<Sample>, channelCount> chanLastValue;

    /// The image will differ. Not notified again until takeChangedArea() has been called.
    Signal<> changed;

private:
    void paintPending();
    void noteChange();

    QSize m_size;
    double m_pixelRatio = 1;
    QRectF m_scale{0, 0, 100, 100};
    QPointF m_stretch;
    QColor m_background = Qt::white;
    QImage m_image;

    bool m_erasePending = true;
    std::vector<Painting> m_pendingPaintings;
    std::vector<Trace> m_traces;
    bool m_tracesPending = false;
    CoverageMask m_mask;

    QRect m_changedArea;
    bool m_changeNoted = false;
};

/// Where a drawing goes. The picture's scale must have been set.
struct Target {
    Picture& picture;
    Axes axes;
    /// An object's picture or the panel, to which the multiplier and the display switches do not apply.
    bool isObject = true;
    /// Plain values grow downwards, as they do on meters and gauges.
    bool isUpsideDown = false;

    /// The height at which a value is drawn.
    double heightOf(double value) const
    {
        return isUpsideDown ? axes.mirrored(axes.LogC(value)) : axes.LogC(value);
    }
};

} // namespace orvandel
