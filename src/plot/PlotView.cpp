#include "plot/PlotView.h"

#include "platform/Widgets.h"
#include "plot/Pages.h"
#include "plot/PictureView.h"
#include "plot/Plot.h"
#include "plot/PlotCommands.h"
#include "plot/PointerReadout.h"
#include "plot/Replay.h"
#include "plot/ZoomBand.h"

#include <QMouseEvent>

namespace orvandel {

PlotView::PlotView(Plot& plot, QWidget* parent)
    : QWidget(parent)
    , m_plot(plot)
    , m_pages{named<PictureView>("PicData", plot.pages().PicData, this),
              named<PictureView>("PicData2", plot.pages().PicData2, this)}
    , m_zoomBand(new ZoomBand(this))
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

QPointF PlotView::pointAt(QPointF pixel) const
{
    return m_plot.pages().viewed().fromPixels(pixel);
}

void PlotView::mouseMoveEvent(QMouseEvent* event)
{
    m_plot.pointer().moveOverPage(pointAt(event->position()));
    m_zoomBand->follow(*event);
}

void PlotView::mousePressEvent(QMouseEvent* event)
{
    m_plot.pointer().record(pointAt(event->position()));
    m_zoomBand->press(*event);
}

void PlotView::mouseReleaseEvent(QMouseEvent* event)
{
    if (const auto start = m_zoomBand->release(*event))
        m_plot.commands().zoom(pointAt(*start), pointAt(event->position()));
}

void PlotView::mouseDoubleClickEvent(QMouseEvent* event)
{
    mousePressEvent(event);
    m_plot.PicData_DblClick();
}

} // namespace orvandel
