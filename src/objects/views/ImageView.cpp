#include "objects/views/ImageView.h"

#include "objects/PanelMetrics.h"
#include "objects/faces/Look.h"
#include "plot/MediaPictures.h"

#include <QMouseEvent>
#include <QPainter>

namespace orvandel {

void ImageView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (const auto& picture = model().Picture(); !picture) {
        paintPlaceholder(painter, rect());
    } else if (!picture->isNull()) {
        const std::pair key(picture->cacheKey(), size() * devicePixelRatioF());
        if (std::exchange(m_fittedKey, key) != key)
            m_fitted = shrunkTo(key.second, *picture);
        drawStretched(painter, rect(), m_fitted);
    }
    if (model().BorderStyle)
        paintPlate(painter, rect(), Qt::NoBrush, Look::mutedInk, 0);
}

QPointF ImageView::pointOnPanel(const QMouseEvent& event) const
{
    return metrics().toPercent(pos() + event.position());
}

void ImageView::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() == Qt::LeftButton)
        model().drag(pointOnPanel(*event));
}

void ImageView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        model().release(pointOnPanel(*event));
}

} // namespace orvandel
