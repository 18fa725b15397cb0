#include "objects/faces/MeterFace.h"

#include "objects/faces/Look.h"

#include <QPainter>
#include <QPainterPath>

#include <numbers>

namespace orvandel {

namespace {

// From the rim inwards.
constexpr double zoneInner = 0.96;
constexpr double trackOuter = 0.94;
constexpr double trackInner = 0.85;
constexpr double tickOuter = 0.815;

} // namespace

MeterFace::MeterFace(const DialScale& scale, QSizeF size)
    : DialFace(scale, size)
    , m_height(std::min(size.height(), size.width() * 0.72))
    , m_radius(0.63 * m_height)
    , m_pivot(size.width() / 2, size.height() / 2 + 0.21 * m_height)
    , m_window(m_pivot + QPointF(-0.54 * m_radius, 0.085 * m_height),
               QSizeF(1.08 * m_radius, 0.16 * m_height))
{
}

QPointF MeterFace::pointAt(double fraction, double radius) const
{
    const double angle = fraction * std::numbers::pi;
    return m_pivot - radius * m_radius * QPointF(std::cos(angle), std::sin(angle));
}

void MeterFace::fillBand(QPainter& painter, double from, double to, double inner, double outer,
                         const QBrush& fill) const
{
    if (to <= from)
        return;
    const auto circle = [&](double radius) {
        const QPointF corner(radius * m_radius, radius * m_radius);
        return QRectF(m_pivot - corner, m_pivot + corner);
    };
    const double start = 180 * (1 - from);
    const double sweep = 180 * (from - to);
    QPainterPath band(pointAt(from, outer));
    band.arcTo(circle(outer), start, sweep);
    band.lineTo(pointAt(to, inner));
    if (inner > 0)
        band.arcTo(circle(inner), start + sweep, -sweep);
    painter.fillPath(band, fill);
}

void MeterFace::paintScale(QPainter& painter) const
{
    paintCard(painter, {{}, m_size});
    fillBand(painter, 0, 1, trackInner, trackOuter, Look::track);
    paintPlate(painter, m_window, Look::well, Look::well, 0.22 * m_window.height());
    if (!m_scale.isEmpty()) {
        if (m_scale.hasHighZone())
            paintZone(painter, m_scale.fractionOf(m_scale.alarmMaximum), 1);
        if (m_scale.hasLowZone())
            paintZone(painter, 0, m_scale.fractionOf(m_scale.alarmMinimum));
        paintLabels(painter);
        paintHub(painter);
    }
    paintTicks(painter);
}

void MeterFace::paintZone(QPainter& painter, double from, double to) const
{
    QRadialGradient glow(m_pivot, m_radius);
    QColor tint = Look::alarm;
    tint.setAlpha(0);
    glow.setColorAt(0.1, tint);
    tint.setAlpha(70);
    glow.setColorAt(1, tint);
    fillBand(painter, from, to, 0, trackInner, glow);
    fillBand(painter, from, to, zoneInner, 1, Look::alarm);
}

void MeterFace::paintTicks(QPainter& painter) const
{
    const int steps = m_radius < 35 ? 1 : m_radius < 70 ? 2 : 5;
    for (int tick = 0; tick <= 10 * steps; ++tick) {
        const bool isMajor = tick % steps == 0;
        const double fraction = tick / (10.0 * steps);
        painter.setPen(QPen(isMajor ? Look::ink : Look::mutedInk.lighter(140),
                            std::max(0.8, m_radius * (isMajor ? 0.014 : 0.008)), Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(pointAt(fraction, tickOuter), pointAt(fraction, isMajor ? 0.715 : 0.765));
    }
}

void MeterFace::paintLabels(QPainter& painter) const
{
    const auto label = [&](double fraction, QPointF centre, double width) {
        QRectF box(0, 0, width, m_window.height());
        box.moveCenter(centre);
        drawLettering(painter, box, Qt::AlignCenter, labelAt(fraction), 0.1 * m_height, Look::mutedInk);
    };
    const double underEnds = m_pivot.y() + 0.085 * m_height;
    label(0, {pointAt(0, 0.82).x(), underEnds}, 0.5 * m_radius);
    label(1, {pointAt(1, 0.82).x(), underEnds}, 0.5 * m_radius);
    label(0.5, pointAt(0.5, 0.59), 0.62 * m_radius);
}

void MeterFace::paintHub(QPainter& painter) const
{
    painter.setPen(Qt::NoPen);
    for (const auto& [radius, colour] : {std::pair(0.08, Look::ink), std::pair(0.03, Look::track)}) {
        painter.setBrush(colour);
        painter.drawEllipse(m_pivot, radius * m_radius, radius * m_radius);
    }
}

void MeterFace::paintReading(QPainter& painter, double reading, const QString& text) const
{
    if (m_scale.isEmpty())
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    const double fraction = m_scale.fractionOf(reading);
    // A plain colour: this is painted every frame, and a gradient costs several times as much.
    fillBand(painter, 0, fraction, trackInner, trackOuter, Look::accent);
    paintNeedle(painter, fraction);

    const double margin = 0.05 * m_window.width();
    drawLettering(painter, m_window.adjusted(margin, 0, -margin, 0), Qt::AlignCenter, text,
                  0.8 * m_window.height(), Qt::white, true);
}

void MeterFace::paintNeedle(QPainter& painter, double fraction) const
{
    painter.save();
    painter.translate(m_pivot);
    painter.rotate(180 * (fraction - 1));
    painter.scale(m_radius, m_radius);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Look::ink);
    // It begins within the hub's ring, so the hub need not be painted again.
    painter.drawPolygon(
        QPolygonF({{0.05, -0.032}, {trackOuter, -0.005}, {trackOuter, 0.005}, {0.05, 0.032}}));
    painter.restore();
}

} // namespace orvandel
