#pragma once

#include "objects/TypePlotObj.h"
#include "platform/FrameUpdate.h"

#include <QWidget>

namespace orvandel {

struct PanelMetrics;

/// The widget of one plot object. It takes its place, font and tool tip from the object once a frame at most;
/// subclasses paint the object, or hold a standard widget that does.
class ObjectView : public QWidget {
public:
    ObjectView(ObjectPointer object, const PanelMetrics& metrics, QWidget* panel);

    const ObjectPointer& object() const { return m_object; }
    /// Does not wait for the next frame.
    void catchUpNow();

protected:
    /// Brings what is shown up to date.
    virtual void catchUp() { update(); }

    const PanelMetrics& metrics() const { return m_metrics; }

    /// Makes `control` fill the view and take its focus.
    void hold(QWidget* control);
    /// Gives the control the object's two colours.
    void showColours();
    void requestFrame() { m_frameUpdate.request(); }

    void resizeEvent(QResizeEvent* event) override;

private:
    void followObject();

    // The view keeps its object alive, since the panel notices a deletion only at the next frame.
    const ObjectPointer m_object;
    const PanelMetrics& m_metrics;
    QWidget* m_control = nullptr;
    std::string m_shownTip;
    FrameUpdate m_frameUpdate;
};

/// An ObjectView that knows the class of its object.
template <class Object>
class ViewOf : public ObjectView {
public:
    ViewOf(ObjectPointer object, const PanelMetrics& metrics, QWidget* panel)
        : ObjectView(std::move(object), metrics, panel)
    {
    }

protected:
    Object& model() const { return static_cast<Object&>(*object()); }
};

/// The focus has gone to, or come from, another control: a pop-up or a change of window does not count.
bool isRealFocusChange(const QEvent& event);
/// The left button was released over the widget on which it was pressed.
bool isClick(const QMouseEvent& release, const QWidget& widget);

} // namespace orvandel
