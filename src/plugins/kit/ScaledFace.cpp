#include "plugins/kit/ScaledFace.h"

#include "plugins/kit/PropertyControl.h"

#include <QMouseEvent>
#include <QPainter>

namespace orvandel {

ScaledFace::ScaledFace(PluginHost& host, QSize designGrid)
    : m_host(host)
    , m_designGrid(designGrid)
{
    setAutoFillBackground(true);
    setContextMenuPolicy(Qt::PreventContextMenu);
}

QRect ScaledFace::scaled(const QRect& design) const
{
    const double across = double(width()) / m_designGrid.width();
    const double down = double(height()) / m_designGrid.height();
    return QTransform::fromScale(across, down).mapRect(design);
}

void ScaledFace::resizeEvent(QResizeEvent*)
{
    for (const auto& [element, design] : m_designLayout) {
        element->setGeometry(scaled(design));
        QFont font = element->font();
        font.setPointSizeF(std::max(1.0, pointSizeFor(*element)));
        element->setFont(font);
    }
}

void ScaledFace::adopt(QWidget* element, const QRect& design)
{
    element->setParent(this);
    m_designLayout.emplace_back(element, design);
}

void ScaledFace::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

void ScaledFace::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::RightButton)
        event->ignore();
    else if (event->modifiers() != Qt::ShiftModifier)
        openMenu(event->globalPosition().toPoint());
}

void ScaledFace::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::RightButton)
        event->ignore();
    else if (event->modifiers() == Qt::ShiftModifier)
        survives([this] { m_host.Load_Obj_Edit(); });
}

} // namespace orvandel
