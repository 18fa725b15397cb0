#include "plot/ZoomBand.h"

#include <QMouseEvent>

#include <utility>

namespace orvandel {

namespace {

bool isZooming(const QMouseEvent& event)
{
    return event.modifiers() == Qt::ShiftModifier && event.button() != Qt::RightButton;
}

} // namespace

ZoomBand::ZoomBand(QWidget* chart)
    : QRubberBand(Rectangle, chart)
{
    hide();
}

bool ZoomBand::press(const QMouseEvent& event)
{
    if (!isZooming(event))
        return false;
    zoomStart = event.position();
    follow(event);
    show();
    parentWidget()->setCursor(Qt::CrossCursor);
    return true;
}

void ZoomBand::follow(const QMouseEvent& event)
{
    if (zoomStart)
        setGeometry(QRect::span(zoomStart->toPoint(), event.position().toPoint()));
}

std::optional<QPointF> ZoomBand::release(const QMouseEvent& event)
{
    hide();
    parentWidget()->unsetCursor();
    const auto start = std::exchange(zoomStart, {});
    return isZooming(event) ? start : std::nullopt;
}

} // namespace orvandel
