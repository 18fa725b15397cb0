#pragma once

#include "platform/FrameUpdate.h"

#include <QTimer>
#include <QWidget>

#include <memory>
#include <vector>

namespace orvandel {

class ObjectDragging;
class ObjectView;
class Plot;
class PlotObjects;
class PlotView;
class TypePlotObj;
struct WindowOptions;

/// `PicBack`: the widget on which the plot and the plot objects lie. The plot takes its top left corner, by
/// `plotPerX` and `plotPerY`. It is the central widget of the main window, and needs nothing from it.
class Panel final : public QWidget {
public:
    Panel(PlotObjects& objects, Plot& plot, const WindowOptions& options, QWidget* parent = nullptr);

    PlotView& plotView() { return *m_plotView; }
    /// The widget of an object; null until the panel has caught up with the table.
    ObjectView* viewOf(const TypePlotObj& object) const;

    QSize sizeHint() const override;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void catchUp();
    void matchViewsToTable();
    void fitToSize();
    void placePlot();
    bool pressDefaultButton();

    PlotObjects& m_objects;
    Plot& m_plot;
    const WindowOptions& m_options;
    PlotView* m_plotView;
    ObjectDragging* m_dragging;
    /// In table order.
    std::vector<ObjectView*> m_views;
    std::weak_ptr<TypePlotObj> m_wantsFocus;
    bool m_tableChanged = true;
    QTimer tmrResize;
    FrameUpdate m_frameUpdate;
};

} // namespace orvandel
