#include "objects/views/SliderView.h"

#include "objects/faces/Look.h"
#include "platform/Number.h"

#include <QMouseEvent>
#include <QPainter>

namespace orvandel {

namespace {

/// Takes the keyboard and the wheel from QSlider. The handle grows with the object, and goes to wherever
/// the mouse is pressed.
class PaintedSlider final : public QSlider {
public:
    explicit PaintedSlider(Qt::Orientation orientation)
        : QSlider(orientation)
    {
    }

private:
    bool isVertical() const { return orientation() == Qt::Vertical; }
    double length() const { return isVertical() ? height() : width(); }
    double breadth() const { return isVertical() ? width() : height(); }
    double handleRadius() const { return std::clamp(0.27 * breadth(), 3.0, std::max(3.0, length() / 10)); }
    double margin() const { return handleRadius() + 3; }
    double span() const { return std::max(1.0, double(maximum()) - minimum()); }
    double travel() const { return std::max(1.0, length() - 2 * margin()); }

    /// Distances are counted from the end that has the minimum.
    double distanceOf(double value) const { return margin() + travel() * (value - minimum()) / span(); }
    double distanceOf(const QMouseEvent& event) const
    {
        return isVertical() ? height() - event.position().y() : event.position().x();
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton)
            return;
        const double offset = distanceOf(*event) - distanceOf(value());
        m_grip = std::abs(offset) <= handleRadius() ? offset : 0;
        setSliderDown(true);
        mouseMoveEvent(event);
    }

    void mouseMoveEvent(QMouseEvent* event) override
    {
        const double fraction = (distanceOf(*event) - m_grip - margin()) / travel();
        if (isSliderDown())
            setValue(clampToInt(minimum() + fraction * span(), minimum(), maximum()));
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton)
            setSliderDown(false);
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        if (isVertical()) {
            painter.translate(0, height());
            painter.rotate(-90);
        }
        const double radius = handleRadius();
        painter.translate(0, std::round(breadth() / 2 - radius / 4));
        paintTicks(painter);

        const QPointF start(margin(), 0);
        const QPointF handle(distanceOf(value()), 0);
        painter.setPen(QPen(Look::outline.lighter(108), 0.6 * radius, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(start, QPointF(margin() + travel(), 0));
        painter.setPen(QPen(Look::accent, 0.6 * radius, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(start, handle);

        painter.setPen(hasFocus() ? QPen(Look::accent, 1.5) : QPen(Look::outline.darker(120), 1));
        painter.setBrush(Qt::white);
        painter.drawEllipse(handle, radius, radius);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Look::accent);
        painter.drawEllipse(handle, 0.45 * radius, 0.45 * radius);
    }

    void paintTicks(QPainter& painter) const
    {
        // The interval is a tenth of the range, rounded down, so there are never more than twenty.
        const double radius = handleRadius();
        for (double tick = minimum(); tick <= maximum(); tick += std::max(1, tickInterval())) {
            painter.fillRect(QRectF(std::floor(distanceOf(tick)), std::round(1.2 * radius), 1, 0.5 * radius),
                             Look::mutedInk.lighter(140));
        }
    }

    /// How far from its centre the handle was taken hold of.
    double m_grip = 0;
};

} // namespace

SliderView::SliderView(ObjectPointer object, const PanelMetrics& metrics, QWidget* panel)
    : ViewOf(std::move(object), metrics, panel)
    , m_slider(new PaintedSlider(model().isVertical() ? Qt::Vertical : Qt::Horizontal))
{
    hold(m_slider);
    m_slider->setFocusPolicy(Qt::StrongFocus);
    connect(m_slider, &QSlider::valueChanged, this, [this](int position) { model().moveTo(position); });
}

void SliderView::catchUp()
{
    const QSignalBlocker quiet(m_slider);
    m_slider->setRange(model().Min(), model().Max());
    m_slider->setTickInterval(model().TickFrequency());
    m_slider->setPageStep(std::max(1, model().LargeChange()));
    m_slider->setValue(model().position());
}

} // namespace orvandel
