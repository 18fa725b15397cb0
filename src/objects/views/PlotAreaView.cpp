#include "objects/views/PlotAreaView.h"

#include "objects/faces/Look.h"
#include "plot/PointerReadout.h"

#include <QMouseEvent>
#include <QPainter>

namespace orvandel {

PlotAreaView::PlotAreaView(ObjectPointer object, const PanelMetrics& metrics, QWidget* panel,
                           PointerReadout& pointer, const Signal<QPoint>& macroMenuRequested)
    : ViewOf(std::move(object), metrics, panel)
    , m_pointer(pointer)
    , m_macroMenuRequested(macroMenuRequested)
    , m_zoomBand(new QRubberBand(QRubberBand::Rectangle, this))
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_zoomBand->hide();
    model().picture().changed.connect(this, [this] { requestFrame(); });
}

void PlotAreaView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), model().picture().image());
    paintPlate(painter, rect(), Qt::NoBrush, Look::outline, 0);
}

QPointF PlotAreaView::pointOf(const QMouseEvent& event) const
{
    const QRectF scale = model().picture().scale();
    return scale.topLeft() + QPointF(event.position().x() * scale.width() / std::max(1, width()),
                                     event.position().y() * scale.height() / std::max(1, height()));
}

void PlotAreaView::mouseMoveEvent(QMouseEvent* event)
{
    m_pointer.show({model().picture(), model().axes()}, pointOf(*event));
    if (event->buttons() == Qt::LeftButton)
        m_pointer.record(pointOf(*event));
    if (m_zoomBand->isVisible())
        m_zoomBand->setGeometry(QRect(m_zoomAnchor, event->position().toPoint()).normalized());
}

void PlotAreaView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        m_macroMenuRequested.notify(event->globalPosition().toPoint());
    } else if (event->button() == Qt::LeftButton && event->modifiers() == Qt::ShiftModifier) {
        m_pointer.zoomStart = pointOf(*event);
        m_zoomAnchor = event->position().toPoint();
        m_zoomBand->setGeometry({m_zoomAnchor, QSize()});
        m_zoomBand->show();
        setCursor(Qt::CrossCursor);
    } else {
        m_pointer.record(pointOf(*event));
    }
}

void PlotAreaView::mouseReleaseEvent(QMouseEvent* event)
{
    // Only a drag that began here zooms: a start point from another picture is in another scale.
    if (m_zoomBand->isVisible() && event->modifiers() == Qt::ShiftModifier && m_pointer.zoomStart)
        model().zoom(*m_pointer.zoomStart, pointOf(*event));
    m_zoomBand->hide();
    unsetCursor();
    if (isClick(*event, *this))
        model().click();
}

} // namespace orvandel
