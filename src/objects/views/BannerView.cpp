#include "objects/views/BannerView.h"

#include "objects/faces/Look.h"

#include <QPainter>

namespace orvandel {

void BannerView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor back = toQColor(model().BackColor);
    paintPlate(painter, rect(), back, back.darker(130), 3);
    painter.setPen(toQColor(model().ForeColor));
    // No character is narrower than a pixel, so the rest of a long text need not be laid out.
    const QString text = toQString(std::string_view(model().Text).substr(0, std::size_t(width())));
    drawCaption(painter, rect().adjusted(3, 0, -3, 0), Qt::AlignVCenter | Qt::TextSingleLine, text);
}

} // namespace orvandel
