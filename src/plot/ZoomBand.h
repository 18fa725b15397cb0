#pragma once

#include <QRubberBand>

#include <optional>

namespace orvandel {

/// The rectangle that a Shift-drag marks on a chart. Only a drag that began on that chart counts.
class ZoomBand final : public QRubberBand {
public:
    explicit ZoomBand(QWidget* chart);

    /// Says whether the press begins a zoom.
    bool press(const QMouseEvent& event);
    void follow(const QMouseEvent& event);
    /// The pixel at which the drag began, if the release completes a zoom.
    std::optional<QPointF> release(const QMouseEvent& event);

private:
    std::optional<QPointF> zoomStart;
};

} // namespace orvandel
