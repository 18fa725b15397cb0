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
    const QString text = toQString(withLineEnds(label.Text(), "\n"));
    const int flags = Qt::TextWordWrap | (label.isCentred() ? Qt::AlignHCenter : Qt::AlignLeft);
    // A text of more lines than fit shows its first ones.
    const int needed = painter.boundingRect(area, flags, text).height();
    const bool isMiddle = label.isCentred() && needed <= std::max(area.height(), fontMetrics().height() + 1);
    painter.setPen(toQColor(label.ForeColor));
    painter.drawText(area, flags | (isMiddle ? Qt::AlignVCenter : Qt::AlignTop), text);
}

void LabelView::mouseReleaseEvent(QMouseEvent* event)
{
    if (isClick(*event, *this))
        model().click();
}

} // namespace orvandel
