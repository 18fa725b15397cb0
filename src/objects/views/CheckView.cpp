#include "objects/views/CheckView.h"

#include "objects/faces/Look.h"

#include <QPainter>

namespace orvandel {

namespace {

class PaintedCheckBox final : public QCheckBox {
public:
    PaintedCheckBox() { setAttribute(Qt::WA_Hover); }

private:
    bool hitButton(const QPoint& point) const override { return rect().contains(point); }
    /// The object decides what a click leads to.
    void nextCheckState() override {}

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), palette().base());
        const int side = std::min(std::max(font().pixelSize() + 2, 11), height() - 2);
        const QRect box(side / 4, (height() - side) / 2, side, side);
        paintBox(painter, box);
        painter.setPen(palette().text().color());
        drawCaption(painter, rect().adjusted(box.right() + side / 2, 0, 0, 0),
                    Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextHideMnemonic, text());
    }

    void paintBox(QPainter& painter, const QRectF& box) const
    {
        const double radius = box.width() / 5;
        if (hasFocus())
            paintPlate(painter, box.adjusted(-2, -2, 2, 2), Qt::NoBrush, Look::lightAccent, radius + 2);
        if (checkState() == Qt::Unchecked) {
            paintPlate(painter, box, Qt::white, underMouse() ? Look::accent : Look::mutedInk.lighter(140),
                       radius);
            return;
        }
        const QColor fill = checkState() == Qt::Checked ? Look::accent : Look::outline;
        paintPlate(painter, box, fill, fill, radius);
        const auto at = [&](double x, double y) { return box.topLeft() + box.width() * QPointF(x, y); };
        painter.setPen(QPen(Qt::white, box.width() / 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(QPolygonF({at(0.25, 0.52), at(0.43, 0.7), at(0.75, 0.32)}));
    }
};

} // namespace

CheckView::CheckView(ObjectPointer object, const PanelMetrics& metrics, QWidget* panel)
    : ViewOf(std::move(object), metrics, panel)
    , m_box(new PaintedCheckBox)
{
    hold(m_box);
    connect(m_box, &QCheckBox::clicked, this, [this] {
        model().click();
        catchUp();
    });
}

void CheckView::catchUp()
{
    constexpr Qt::CheckState states[] = {Qt::Unchecked, Qt::Checked, Qt::PartiallyChecked};
    showColours();
    m_box->setText(toCaption(model().Caption));
    m_box->setCheckState(states[model().state()]);
}

} // namespace orvandel
