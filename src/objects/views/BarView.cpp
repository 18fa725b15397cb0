#include "objects/views/BarView.h"

#include "objects/faces/Look.h"

#include <QPainter>

namespace orvandel {

void BarView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const double radius = std::min(std::min(width(), height()) / 4.0, 8.0);
    paintPlate(painter, rect(), Look::track, Look::outline, radius);

    const double inset = std::min(width(), height()) < 12 ? 1 : 3;
    const QRectF full = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    const double fraction = model().level() / model().Max();
    QRectF filled = full;
    if (model().isVertical())
        filled.setTop(full.bottom() - fraction * full.height());
    else
        filled.setWidth(fraction * full.width());
    if (filled.isEmpty())
        return;

    painter.setPen(Qt::NoPen);
    painter.setBrush(Look::accent);
    const double corner = std::max(0.0, radius - inset + 1);
    painter.drawRoundedRect(filled, corner, corner);
}

} // namespace orvandel
