#include "plot/PlotView.h"

#include "platform/Widgets.h"
#include "plot/Pages.h"
#include "plot/PictureView.h"
#include "plot/Plot.h"
#include "plot/PlotCommands.h"
#include "plot/PointerReadout.h"
#include "plot/Replay.h"

#include <QMouseEvent>
#include <QRubberBand>

namespace orvandel {

namespace {

bool isZooming(const QMouseEvent& event)
{
    return event.modifiers() == Qt::ShiftModifier && event.button() != Qt::RightButton;
}

} // namespace

PlotView::PlotView(Plot& plot, QWidget* parent)
    : QWidget(parent)
    , m_plot(plot)
    , m_pages{named<PictureView>("PicData", plot.pages().PicData, this),
              named<PictureView>("PicData2", plot.pages().PicData2, this)}
    , m_zoomBand(new QRubberBand(QRubberBand::Rectangle, this))
{
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    // The pages leave their mouse events to this widget.
    for (PictureView* page : m_pages)
        page->setMouseTracking(true);
    plot.pages().mnuView1().watch(this, [this](bool second) {
        m_pages[0]->setVisible(!second);
        m_pages[1]->setVisible(second);
    });
    plot.replay().progressed.connect(this, [this] { repaint(); });
}

bool PlotView::event(QEvent* event)
{
    if (event->type() == QEvent::Resize || event->type() == QEvent::Show ||
        event->type() == QEvent::ScreenChangeInternal)
        fitPages();
    return QWidget::event(event);
}

void PlotView::fitPages()
{
    for (PictureView* page : m_pages)
        page->setGeometry(rect());
    m_plot.resizePages(size(), devicePixelRatio());
}

QPointF PlotView::pointOf(const QMouseEvent& event) const
{
    return m_plot.pages().viewed().fromPixels(event.position());
}

void PlotView::mouseMoveEvent(QMouseEvent* event)
{
    m_plot.pointer().moveOverPage(pointOf(*event));
    if (m_zoomBand->isVisible())
        m_zoomBand->setGeometry(QRect::span(m_zoomAnchor, event->position().toPoint()));
}

void PlotView::mousePressEvent(QMouseEvent* event)
{
    m_plot.pointer().record(pointOf(*event));
    event->setAccepted(event->button() != Qt::RightButton);
    if (!isZooming(*event))
        return;
    m_plot.pointer().zoomStart = pointOf(*event);
    m_zoomAnchor = event->position().toPoint();
    m_zoomBand->setGeometry({m_zoomAnchor, QSize()});
    m_zoomBand->show();
    setCursor(Qt::CrossCursor);
}

void PlotView::mouseReleaseEvent(QMouseEvent* event)
{
    // Only a drag that began here zooms: an older start point may belong to other axes.
    const bool wasDragging = !m_zoomBand->isHidden();
    m_zoomBand->hide();
    unsetCursor();
    if (const auto start = m_plot.pointer().zoomStart; wasDragging && start && isZooming(*event))
        m_plot.commands().zoom(*start, pointOf(*event));
}

void PlotView::mouseDoubleClickEvent(QMouseEvent* event)
{
    mousePressEvent(event);
    m_plot.PicData_DblClick();
}

} // namespace orvandel
