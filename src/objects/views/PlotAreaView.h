#pragma once

#include "objects/kinds/PlotAreaObject.h"
#include "objects/views/ObjectView.h"

namespace orvandel {

class PointerReadout;
class ZoomBand;

/// A plot area: its picture, and the mouse's readout, click and zoom.
class PlotAreaView final : public ViewOf<PlotAreaObject> {
public:
    PlotAreaView(ObjectPointer object, const PanelMetrics& metrics, QWidget* panel, PointerReadout& pointer,
                 const Signal<QPoint>& macroMenuRequested);

private:
    void catchUp() override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

    /// In the picture's scale.
    QPointF pointAt(QPointF pixel) const;

    PointerReadout& m_pointer;
    const Signal<QPoint>& m_macroMenuRequested;
    ZoomBand* m_zoomBand;
};

} // namespace orvandel
