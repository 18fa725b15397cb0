#pragma once

#include <QObject>
#include <QPointF>
#include <QWidget>

namespace orvandel {

class ObjectView;
class PlotObjects;

/// What the mouse does to objects of every kind: Shift and the right button open the editor, and while the
/// objects are unlocked the left button drags them instead of working them.
class ObjectDragging final : public QObject {
public:
    ObjectDragging(PlotObjects& objects, QWidget* panel);

    /// Watches the view and the widgets that are in it by now.
    void watch(ObjectView& view);

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool editorHook(const ObjectView& view, const QMouseEvent& event);
    bool drag(ObjectView& view, const QMouseEvent& event);

    PlotObjects& m_objects;
    QWidget* m_panel;
    /// Where on the panel the drag in progress began, and where its object lay.
    std::optional<QPointF> m_pressedAt;
    QPointF m_origin;
    bool m_hasMoved = false;
};

} // namespace orvandel
