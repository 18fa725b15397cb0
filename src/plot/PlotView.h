#pragma once

#include <QWidget>

#include <array>

namespace orvandel {

class PictureView;
class Plot;
class ZoomBand;

/// The plot on screen: it shows the page on view, keeps the pages at its own size, and turns the mouse into
/// the readout, the zoom and the ".DblClick" routine.
class PlotView : public QWidget {
public:
    explicit PlotView(Plot& plot, QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void fitPages();
    /// In the scale of the page on view.
    QPointF pointAt(QPointF pixel) const;

    Plot& m_plot;
    /// `PicData` and `PicData2`.
    std::array<PictureView*, 2> m_pages;
    ZoomBand* m_zoomBand;
};

} // namespace orvandel
