#pragma once

#include "objects/faces/DialFace.h"

#include <QRectF>

namespace orvandel {

/// An upright scale whose dark well fills up to a white marker.
class GaugeFace final : public DialFace {
public:
    GaugeFace(const DialScale& scale, QSizeF size);

    void paintScale(QPainter& painter) const override;
    void paintReading(QPainter& painter, double reading, const QString& text) const override;

private:
    /// The y of a fraction that runs from 0 at the bottom of the scale to 1 at its top.
    double levelOf(double fraction) const { return m_well.bottom() - fraction * m_well.height(); }
    void paintZone(QPainter& painter, double from, double to) const;
    void paintTicks(QPainter& painter) const;

    QRectF m_well;
    /// The part of the well, right of the alarm zones, that fills.
    QRectF m_column;
};

} // namespace orvandel
