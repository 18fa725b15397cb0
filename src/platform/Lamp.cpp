#include "platform/Lamp.h"

#include <QPainter>

namespace orvandel {

Lamp::Lamp(const QString& caption, const QString& toolTip, const Setting<LampColour>& colour)
    : QLabel(caption)
    , m_colour(colour)
    , m_repaint(this, [this] { update(); })
{
    setToolTip(toolTip);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    colour.changed.connect(this, [this] { m_repaint.request(); });
}

QSize Lamp::sizeHint() const
{
    const int height = fontMetrics().height() + 4;
    return {std::max(height, fontMetrics().horizontalAdvance(text()) + height / 2), height};
}

void Lamp::paintEvent(QPaintEvent*)
{
    static const QColor fills[] = {{0x4C, 0xD0, 0x64}, {0xFF, 0xD5, 0x3D}, {0xF4, 0x5B, 0x50}};
    const QColor fill = fills[int(colour())];

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(fill.darker(140));
    painter.setBrush(fill);
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    painter.setPen(Qt::black);
    painter.drawText(rect(), Qt::AlignCenter, text());
}

} // namespace orvandel
