#include "objects/Panel.h"

#include "core/Options.h"
#include "objects/PlotObjects.h"
#include "objects/kinds/ButtonObject.h"
#include "objects/views/ObjectDragging.h"
#include "objects/views/ObjectView.h"
#include "objects/views/ViewFactory.h"
#include "platform/Number.h"
#include "plot/Plot.h"
#include "plot/PlotView.h"

#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

namespace orvandel {

namespace {

/// Laying out the objects raises their alarms again, so it waits until the window's border has rested.
constexpr auto resizePause = 500ms;

/// A negative share cannot be shown, and leaves the plot the whole extent.
int shareOf(int extent, double percent)
{
    return percent < 0 ? extent : clampToInt(extent * percent / 100, 0, extent);
}

} // namespace

Panel::Panel(PlotObjects& objects, Plot& plot, const WindowOptions& options, QWidget* parent)
    : QWidget(parent)
    , m_objects(objects)
    , m_plot(plot)
    , m_options(options)
    , m_plotView(new PlotView(plot, this))
    , m_dragging(new ObjectDragging(objects, this))
    , m_frameUpdate(this, [this] { catchUp(); })
{
    setObjectName("PicBack");
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setAcceptDrops(true);
    setFocusPolicy(Qt::ClickFocus);

    tmrResize.setSingleShot(true);
    tmrResize.setInterval(resizePause);
    tmrResize.callOnTimeout(this, [this] { m_objects.layOutObjects(); });

    objects.layingOut.connect(this, [this] {
        tmrResize.stop();
        placePlot();
    });
    objects.objTable.changed.connect(this, [this] {
        m_tableChanged = true;
        m_frameUpdate.request();
    });
    objects.oBack.picture().changed.connect(this, [this] { m_frameUpdate.request(); });
    objects.focusRequested.connect(this, [this](const ObjectPointer& object) {
        m_wantsFocus = object;
        m_frameUpdate.request();
    });
    m_frameUpdate.request();
}

QSize Panel::sizeHint() const
{
    return PanelMetrics().size;
}

ObjectView* Panel::viewOf(const TypePlotObj& object) const
{
    const auto view =
        std::ranges::find_if(m_views, [&](ObjectView* each) { return each->object().get() == &object; });
    return view == m_views.end() ? nullptr : *view;
}

void Panel::catchUp()
{
    if (std::exchange(m_tableChanged, false))
        matchViewsToTable();
    update(m_objects.oBack.picture().takeChangedArea());

    const ObjectPointer focused = std::exchange(m_wantsFocus, {}).lock();
    if (ObjectView* view = focused ? viewOf(*focused) : nullptr) {
        view->catchUpNow();
        view->setFocus();
    }
}

void Panel::matchViewsToTable()
{
    std::erase_if(m_views, [](ObjectView* view) {
        if (view->object()->isInTable())
            return false;
        // Later, because a menu or a box that the view has opened may still be on the stack.
        view->hide();
        view->deleteLater();
        return true;
    });

    // Objects are only ever added at the end, so the views that remain are those of the first ones.
    while (const ObjectPointer object = m_objects.objTable.at(m_views.size() + 1)) {
        ObjectView* view = m_views.emplace_back(makeView(object, m_objects, m_plot, this));
        m_dragging->watch(*view);
        view->catchUpNow();
    }
}

void Panel::fitToSize()
{
    const PanelMetrics metrics{size().expandedTo({1, 1}), devicePixelRatioF(), window()->width()};
    const bool hasChanged = metrics != m_objects.metrics();
    const QSize plotSize = m_plotView->size();
    m_objects.setMetrics(metrics);
    placePlot();
    if (!hasChanged)
        return;

    for (ObjectView* view : m_views)
        view->catchUpNow();
    // The plot areas and the panel's drawings come back with a redraw, which a resized plot makes by itself.
    if (m_plotView->size() == plotSize)
        m_plot.redraw();
    tmrResize.start();
}

void Panel::placePlot()
{
    m_plotView->setGeometry(0, 0, shareOf(width(), m_options.plotPerX),
                            shareOf(height(), m_options.plotPerY));
}

bool Panel::event(QEvent* event)
{
    if (event->type() == QEvent::Resize || event->type() == QEvent::ScreenChangeInternal)
        fitToSize();
    else if (event->type() == QEvent::Show)
        window()->installEventFilter(this);
    return QWidget::event(event);
}

bool Panel::eventFilter(QObject*, QEvent* event)
{
    // A key reaches the window only if the widget with the focus had no use for it.
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    return (key == Qt::Key_Return || key == Qt::Key_Enter) && pressDefaultButton();
}

bool Panel::pressDefaultButton()
{
    const ObjectPointer button = m_objects.objTable.defaultButton.lock();
    if (!button || !button->Visible)
        return false;
    static_cast<ButtonObject&>(*button).click();
    return true;
}

void Panel::paintEvent(QPaintEvent*)
{
    QPainter(this).drawImage(rect(), m_objects.oBack.picture().image());
}

void Panel::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

void Panel::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF point = m_objects.metrics().toPercent(event->position());
    m_objects.oBack.showPointer(point);
    if (event->buttons() == Qt::LeftButton)
        m_objects.oBack.recordClick(point);
}

void Panel::mouseReleaseEvent(QMouseEvent* event)
{
    const bool isRight = event->button() == Qt::RightButton;
    if (isRight && event->modifiers() == Qt::ShiftModifier) {
        m_objects.editorRequested.notify();
    } else if (isRight && event->modifiers() == Qt::NoModifier) {
        m_objects.macroMenuRequested.notify(event->globalPosition().toPoint());
    } else {
        m_objects.oBack.recordClick(m_objects.metrics().toPercent(event->position()));
        m_objects.code.runAsLastObject(m_objects.oBack.oBackCode);
    }
}

void Panel::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasFormat(objectKindMimeType))
        event->acceptProposedAction();
}

void Panel::dropEvent(QDropEvent* event)
{
    const std::string target = event->mimeData()->data(objectKindMimeType).toStdString();
    const QPointF point = m_objects.metrics().toPercent(event->position());
    event->acceptProposedAction();
    m_objects.PlotObj(concat(target, ".Obj", std::to_string(m_objects.objTable.controlCount() + 1), "=",
                             numberText(std::floor(point.x())), ",",
                             numberText(100 - std::floor(point.y()))));
    m_objects.objectDropped.notify();
}

} // namespace orvandel
