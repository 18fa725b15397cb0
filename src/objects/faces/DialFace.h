#pragma once

#include "objects/ObjectKind.h"
#include "objects/faces/DialScale.h"

#include <QSizeF>
#include <QString>

#include <memory>

class QPainter;

namespace orvandel {

/// Paints a meter or a gauge at one size, in two layers so that the part that stands still can be kept.
class DialFace {
public:
    virtual ~DialFace() = default;

    virtual void paintScale(QPainter& painter) const = 0;
    virtual void paintReading(QPainter& painter, double reading, const QString& text) const = 0;

protected:
    DialFace(const DialScale& scale, QSizeF size);

    /// The label of the point that lies that far along the scale, from 0 to 1.
    QString labelAt(double fraction) const;

    const DialScale m_scale;
    const QSizeF m_size;
};

std::unique_ptr<DialFace> makeDialFace(ObjectKind kind, const DialScale& scale, QSizeF size);

} // namespace orvandel
