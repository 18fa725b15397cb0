#include "objects/views/DialView.h"

#include <QPainter>

namespace orvandel {

DialView::DialView(ObjectPointer object, const PanelMetrics& metrics, QWidget* panel)
    : ViewOf(std::move(object), metrics, panel)
{
}

void DialView::renewFace()
{
    constexpr double mostKeptPixels = 1'000'000;

    const double ratio = devicePixelRatioF();
    const std::tuple key(model().scale, size(), ratio);
    if (m_face && key == m_faceKey)
        return;
    m_faceKey = key;
    m_face = makeDialFace(model().kind(), model().scale, size());
    m_scalePicture = {};
    if (ratio * width() * ratio * height() > mostKeptPixels)
        return;

    m_scalePicture = QPixmap(size() * ratio);
    m_scalePicture.setDevicePixelRatio(ratio);
    m_scalePicture.fill(Qt::transparent);
    QPainter painter(&m_scalePicture);
    m_face->paintScale(painter);
}

void DialView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (model().isDrawnOn()) {
        painter.drawImage(rect(), model().picture().image());
        return;
    }
    renewFace();
    if (m_scalePicture.isNull())
        m_face->paintScale(painter);
    else
        painter.drawPixmap(0, 0, m_scalePicture);
    m_face->paintReading(painter, model().reading(), toQString(model().Value));
}

} // namespace orvandel
