#pragma once

#include "objects/faces/DialFace.h"

#include <QBrush>
#include <QRectF>

namespace orvandel {

/// A semicircular dial with a needle, and the value in a window below it. It is round in any rectangle.
class MeterFace final : public DialFace {
public:
    MeterFace(const DialScale& scale, QSizeF size);

    void paintScale(QPainter& painter) const override;
    void paintReading(QPainter& painter, double reading, const QString& text) const override;

private:
    // A fraction runs along the scale from 0 on the left to 1 on the right; a radius is in parts of the
    // dial's.
    QPointF pointAt(double fraction, double radius) const;
    void fillBand(QPainter& painter, double from, double to, double inner, double outer,
                  const QBrush& fill) const;

    void paintZone(QPainter& painter, double from, double to) const;
    void paintTicks(QPainter& painter) const;
    void paintLabels(QPainter& painter) const;
    void paintHub(QPainter& painter) const;
    void paintNeedle(QPainter& painter, double fraction) const;

    /// The height of the instrument, which is less than the object's when that is narrow.
    double m_height;
    double m_radius;
    QPointF m_pivot;
    QRectF m_window;
};

} // namespace orvandel
