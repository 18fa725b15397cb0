#pragma once

#include "objects/kinds/PlotAreaObject.h"
#include "objects/views/ObjectView.h"

#include <QRubberBand>

namespace orvandel {

class PointerReadout;

/// A plot area: its picture, and the mouse's readout, click and zoom.
class PlotAreaView final : public ViewOf<PlotAreaObject> {
public:
    PlotAreaView(ObjectPointer object, const PanelMetrics& metrics, QWidget* panel, PointerReadout& pointer,
                 const Signal<QPoint>& macroMenuRequested);

private:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

    /// In the picture's scale.
    QPointF pointOf(const QMouseEvent& event) const;

    PointerReadout& m_pointer;
    const Signal<QPoint>& m_macroMenuRequested;
    QRubberBand* m_zoomBand;
    QPoint m_zoomAnchor;
};

} // namespace orvandel
