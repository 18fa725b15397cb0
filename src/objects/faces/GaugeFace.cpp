#include "objects/faces/GaugeFace.h"

#include "objects/faces/Look.h"

#include <QPainter>

namespace orvandel {

GaugeFace::GaugeFace(const DialScale& scale, QSizeF size)
    : DialFace(scale, size)
    , m_well(
          QRectF(0.5 * size.width(), 0.1 * size.height(), 0.33 * size.width(), 0.8 * size.height()).toRect())
    , m_column(m_well)
{
    if (scale.hasLowZone() || scale.hasHighZone())
        m_column.setLeft(m_well.left() + std::round(0.28 * m_well.width()));
}

void GaugeFace::paintScale(QPainter& painter) const
{
    paintCard(painter, {{}, m_size});
    const double rim = std::clamp(std::round(0.08 * m_well.width()), 1.0, 0.03 * m_size.height() + 1);
    paintPlate(painter, m_well.adjusted(-rim, -rim, rim, rim), Look::well, Look::well, 2 * rim);
    if (!m_scale.isEmpty() && m_scale.hasHighZone())
        paintZone(painter, m_scale.fractionOf(m_scale.alarmMaximum), 1);
    if (!m_scale.isEmpty() && m_scale.hasLowZone())
        paintZone(painter, 0, m_scale.fractionOf(m_scale.alarmMinimum));

    const double pixelSize = std::min(0.16 * m_size.width(), 0.09 * m_size.height());
    for (const double fraction : {0.0, 0.5, 1.0}) {
        const QRectF box(0.05 * m_size.width(), levelOf(fraction) - pixelSize, 0.37 * m_size.width(),
                         2 * pixelSize);
        drawLettering(painter, box, Qt::AlignRight | Qt::AlignVCenter, labelAt(fraction), pixelSize,
                      Look::ink);
    }
}

void GaugeFace::paintZone(QPainter& painter, double from, double to) const
{
    if (to <= from)
        return;
    const double right = m_column.left() - 0.07 * m_well.width();
    painter.fillRect(QRectF(QPointF(m_well.left(), levelOf(to)), QPointF(right, levelOf(from))), Look::alarm);
}

void GaugeFace::paintTicks(QPainter& painter) const
{
    const double thickness = std::max(1.0, std::round(m_well.height() / 300));
    for (int tick = 0; tick <= 10; ++tick) {
        const bool isMajor = tick % 5 == 0;
        const double top = std::round(levelOf(tick / 10.0) - thickness / 2);
        painter.fillRect(QRectF(m_column.left(), top, m_column.width() * (isMajor ? 1 : 0.5), thickness),
                         QColor(255, 255, 255, isMajor ? 170 : 120));
    }
}

void GaugeFace::paintReading(QPainter& painter, double reading, const QString&) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_scale.isEmpty())
        return paintTicks(painter);

    const double level = levelOf(m_scale.fractionOf(reading));
    painter.fillRect(QRectF(QPointF(m_column.left(), level), m_column.bottomRight()),
                     Look::accent.lighter(115));
    paintTicks(painter);

    const double thickness = std::clamp(m_well.height() / 60, 2.0, 8.0);
    painter.fillRect(QRectF(m_well.left(), level - thickness / 2, m_well.width(), thickness), Qt::white);
    const double reach = std::min(0.09 * m_size.width(), 0.06 * m_size.height());
    const QPointF tip(m_well.right() + 0.04 * m_size.width(), level);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Look::ink);
    painter.drawPolygon(QPolygonF({tip, tip + reach * QPointF(1, -0.7), tip + reach * QPointF(1, 0.7)}));
}

} // namespace orvandel
