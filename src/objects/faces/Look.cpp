#include "objects/faces/Look.h"

#include <QPainter>
#include <QPainterPath>

namespace orvandel {

QPalette controlPalette(const QColor& background, const QColor& text)
{
    QPalette palette(QColor(0xf4, 0xf6, 0xf9));
    palette.setColor(QPalette::Base, background);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Highlight, Look::accent);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    return palette;
}

void paintPlate(QPainter& painter, const QRectF& area, const QBrush& fill, const QColor& outline,
                double radius)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(outline);
    painter.setBrush(fill);
    radius = std::min({radius, area.width() / 2, area.height() / 2});
    painter.drawRoundedRect(area.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}

void paintCard(QPainter& painter, const QRectF& area)
{
    QLinearGradient sheen(area.topLeft(), area.bottomLeft());
    sheen.setColorAt(0, Qt::white);
    sheen.setColorAt(1, QColor(0xf2, 0xf5, 0xf9));
    paintPlate(painter, area, sheen, Look::outline,
               std::clamp(0.05 * std::min(area.width(), area.height()), 3.0, 12.0));
}

void paintPlaceholder(QPainter& painter, const QRectF& area)
{
    painter.save();
    painter.fillRect(area, Look::track);
    painter.setRenderHint(QPainter::Antialiasing);
    const double unit = std::min(area.width(), area.height()) / 100;
    painter.translate(area.center());
    painter.scale(unit, unit);

    const QColor colour = Look::mutedInk.lighter(140);
    painter.setPen(QPen(colour, 3.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(-32, -25, 64, 50), 5, 5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(QPointF(15, -11), 5, 5);
    painter.drawPolygon(QPolygonF({{-25, 18}, {-10, -7}, {3, 10}, {11, 2}, {25, 18}}));
    painter.restore();
}

void drawCaption(QPainter& painter, const QRect& area, int flags, const QString& text)
{
    QFont font = painter.font();
    const int smallest = std::max(8, font.pixelSize() * 2 / 3);
    const auto isCut = [&] {
        const QRect needed = painter.boundingRect(area, flags, text);
        return needed.height() > area.height() || (flags & Qt::TextWordWrap && needed.width() > area.width());
    };
    bool cut = isCut();
    while (cut && font.pixelSize() > smallest) {
        font.setPixelSize(std::max(smallest, font.pixelSize() * 9 / 10));
        painter.setFont(font);
        cut = isCut();
    }
    if (cut && painter.fontMetrics().height() < area.height())
        flags &= ~int(Qt::AlignVCenter);
    painter.drawText(area, flags, text);
}

void drawLettering(QPainter& painter, const QRectF& box, Qt::Alignment alignment, const QString& text,
                   double pixelSize, const QColor& colour, bool bold)
{
    // In the screen's own pixels, of which there may be several to one of the widget's.
    const int smallest = int(std::ceil(6 / painter.device()->devicePixelRatioF()));
    if (pixelSize < 0.6 * smallest)
        return;

    QFont font("Arial");
    font.setBold(bold);
    font.setPixelSize(std::max(smallest, qRound(pixelSize)));
    QString shown = text;
    if (const double width = QFontMetricsF(font).horizontalAdvance(text); width > box.width()) {
        font.setPixelSize(std::max(smallest, int(font.pixelSize() * box.width() / width)));
        shown = QFontMetricsF(font).elidedText(text, Qt::ElideRight, 1.1 * box.width());
    }
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(box, int(alignment) | Qt::TextSingleLine | Qt::TextDontClip, shown);
}

} // namespace orvandel
