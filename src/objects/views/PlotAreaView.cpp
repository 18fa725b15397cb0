#include "objects/views/PlotAreaView.h"

#include "objects/faces/Look.h"
#include "plot/PointerReadout.h"
#include "plot/ZoomBand.h"

#include <QMouseEvent>
#include <QPainter>

namespace orvandel {

PlotAreaView::PlotAreaView(ObjectPointer object, const PanelMetrics& metrics, QWidget* panel,
                           PointerReadout& pointer, const Signal<QPoint>& macroMenuRequested)
    : ViewOf(std::move(object), metrics, panel)
    , m_pointer(pointer)
    , m_macroMenuRequested(macroMenuRequested)
    , m_zoomBand(new ZoomBand(this))
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    model().picture().changed.connect(this, [this] { requestFrame(); });
}

void PlotAreaView::catchUp()
{
    // The outline lies over the picture's edge, so a change there repaints it too.
    update(model().picture().takeChangedArea().adjusted(-1, -1, 1, 1));
}

void PlotAreaView::paintEvent(QPaintEvent*)
{
    // The picture has a pixel for each of the screen's, as the main plot's has, and is drawn one to one: a
    // picture stretched over the view would smear every line and text over two or three pixels at 125 %.
    Picture& picture = model().picture();
    QPainter painter(this);
    if (picture.size() != size())
        painter.fillRect(rect(), picture.background());
    painter.drawImage(0, 0, picture.image());
    paintPlate(painter, rect(), Qt::NoBrush, Look::outline, 0);
}

QPointF PlotAreaView::pointAt(QPointF pixel) const
{
    const QRectF scale = model().picture().scale();
    return scale.topLeft() + QPointF(pixel.x() * scale.width() / std::max(1, width()),
                                     pixel.y() * scale.height() / std::max(1, height()));
}

void PlotAreaView::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF point = pointAt(event->position());
    m_pointer.show({model().picture(), model().axes()}, point);
    if (event->buttons() == Qt::LeftButton)
        m_pointer.record(point);
    m_zoomBand->follow(*event);
}

void PlotAreaView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
        m_macroMenuRequested.notify(event->globalPosition().toPoint());
    else if (!m_zoomBand->press(*event))
        m_pointer.record(pointAt(event->position()));
}

void PlotAreaView::mouseReleaseEvent(QMouseEvent* event)
{
    if (const auto start = m_zoomBand->release(*event))
        model().zoom(pointAt(*start), pointAt(event->position()));
    if (isClick(*event, *this))
        model().click();
}

} // namespace orvandel
