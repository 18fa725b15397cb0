#pragma once

#include <QRectF>

namespace orvandel {

/// How large the panel is on the screen, so that objects can size their pictures and fonts without a widget.
struct PanelMetrics {
    /// The window width at which a font has its design size.
    static constexpr int referenceWidth = 800;

    /// The pixels of a rectangle that is given in percent. What lies far off the panel is cut.
    QRect toPixels(const QRectF& percent) const;
    QPointF toPercent(QPointF pixel) const
    {
        return {100 * pixel.x() / size.width(), 100 * pixel.y() / size.height()};
    }
    /// The size of the picture for such a rectangle: at least a pixel, and no larger than the panel.
    QSize pictureSize(const QRectF& percent) const;

    bool operator==(const PanelMetrics&) const = default;

    QSize size{referenceWidth, 500};
    double pixelRatio = 1;
    int windowWidth = referenceWidth;
};

} // namespace orvandel
