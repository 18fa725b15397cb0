#include "objects/views/LabelView.h"

#include "objects/faces/Look.h"
#include "platform/TextFile.h"

#include <QMouseEvent>
#include <QPainter>

namespace orvandel {

void LabelView::paintEvent(QPaintEvent*)
{
    const LabelObject& label = model();
    QPainter painter(this);
    const QBrush fill = label.isTransparent() ? QBrush() : QBrush(toQColor(label.BackColor));
    if (label.BorderStyle || !label.isTransparent())
        paintPlate(painter, rect(), fill, label.BorderStyle ? Look::mutedInk : fill.color(), 3);

    const int margin = label.isCentred() ? 1 : 4;
    const QRect area = rect().adjusted(margin, margin - 1, -margin, 1 - margin);
    painter.setPen(toQColor(label.ForeColor));
    drawCaption(painter, area, Qt::TextWordWrap | (label.isCentred() ? Qt::AlignCenter : Qt::AlignLeft),
                toQString(withLineEnds(label.Text(), "\n")));
}

void LabelView::mouseReleaseEvent(QMouseEvent* event)
{
    if (isClick(*event, *this))
        model().click();
}

} // namespace orvandel
