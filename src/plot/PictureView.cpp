#include "plot/PictureView.h"

#include "plot/Picture.h"

#include <QPaintEvent>
#include <QPainter>

namespace orvandel {

PictureView::PictureView(Picture& picture, QWidget* parent)
    : QWidget(parent)
    , m_picture(picture)
    , m_frameUpdate(this, [this] { update(m_picture.takeChangedArea()); })
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    picture.changed.connect(this, [this] { m_frameUpdate.request(); });
}

void PictureView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_picture.size() != size())
        painter.fillRect(rect(), m_picture.background());
    painter.drawImage(0, 0, m_picture.image());
}

} // namespace orvandel
