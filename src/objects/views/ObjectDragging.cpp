#include "objects/views/ObjectDragging.h"

#include "objects/PlotObjects.h"
#include "objects/views/ObjectView.h"

#include <QApplication>
#include <QMouseEvent>

namespace orvandel {

namespace {

/// Null for a widget in a pop-up, which is no part of the object's place on the panel.
ObjectView* viewAround(QWidget* widget)
{
    for (; widget && !widget->isWindow(); widget = widget->parentWidget()) {
        if (auto* view = dynamic_cast<ObjectView*>(widget))
            return view;
    }
    return nullptr;
}

void place(ObjectView& view, QPointF topLeft)
{
    view.object()->Left = topLeft.x();
    view.object()->Top = topLeft.y();
    view.catchUpNow();
}

} // namespace

ObjectDragging::ObjectDragging(PlotObjects& objects, QWidget* panel)
    : QObject(panel)
    , m_objects(objects)
    , m_panel(panel)
{
}

void ObjectDragging::watch(ObjectView& view)
{
    view.installEventFilter(this);
    for (QWidget* widget : view.findChildren<QWidget*>())
        widget->installEventFilter(this);
}

bool ObjectDragging::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ContextMenu:
        return static_cast<QContextMenuEvent*>(event)->modifiers() == Qt::ShiftModifier;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: {
        ObjectView* view = viewAround(static_cast<QWidget*>(watched));
        const auto& mouse = static_cast<QMouseEvent&>(*event);
        return view && view->object()->isInTable() && (editorHook(*view, mouse) || drag(*view, mouse));
    }
    default:
        return false;
    }
}

bool ObjectDragging::editorHook(const ObjectView& view, const QMouseEvent& event)
{
    if (event.button() != Qt::RightButton || event.modifiers() != Qt::ShiftModifier)
        return false;
    // On the release for every kind: a window that opens during a press would swallow the release.
    if (event.type() == QEvent::MouseButtonRelease && view.object()->kind() != ObjectKind::Drop)
        m_objects.Load_Obj_Edit(view.object());
    return true;
}

bool ObjectDragging::drag(ObjectView& view, const QMouseEvent& event)
{
    const QPointF at = m_panel->mapFromGlobal(event.globalPosition());
    if (event.button() == Qt::LeftButton && event.type() != QEvent::MouseButtonRelease) {
        m_pressedAt = m_objects.objTable.objLock ? std::nullopt : std::optional(at);
        m_origin = view.object()->bounds().topLeft();
        m_hasMoved = false;
        return m_pressedAt.has_value();
    }
    const bool isDropped = event.button() == Qt::LeftButton;
    if (!m_pressedAt || !(isDropped || event.buttons().testFlag(Qt::LeftButton)))
        return false;

    // The object's corner follows the pointer; off the panel it goes back to where it was.
    m_hasMoved |= (at - *m_pressedAt).manhattanLength() >= QApplication::startDragDistance();
    const bool hasNewPlace = m_hasMoved && m_panel->rect().contains(at.toPoint());
    const QPointF percent = m_objects.metrics().toPercent(at);
    place(view, hasNewPlace ? QPointF(std::floor(percent.x()), std::floor(percent.y())) : m_origin);

    if (isDropped) {
        m_pressedAt.reset();
        if (hasNewPlace) {
            m_objects.objTable.curObj = view.object();
            m_objects.objectMoved.notify();
        }
    }
    return true;
}

} // namespace orvandel
