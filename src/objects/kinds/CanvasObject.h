#pragma once

#include "objects/TypePlotObj.h"
#include "plot/Picture.h"

namespace orvandel {

struct PanelMetrics;
struct Ranges;

/// An object that can be drawn into and saved as a picture: a plot area, a meter or a gauge.
class CanvasObject : public TypePlotObj {
public:
    /// A range end that holds this follows the main plot's.
    static constexpr double automatic = -123456;

    CanvasObject(ObjectKind kind, std::string_view name, const PanelMetrics& metrics, const Ranges& ranges);

    bool takesFocus() const override { return true; }

    /// The ranges in force. The value axis is always linear.
    virtual Axes axes() const;
    /// The picture, in the scale of those ranges. Fails if one of them is empty.
    virtual Target drawingTarget();
    /// Whether stored drawings are drawn into it again when the plot is redrawn.
    virtual bool takesReplays() const { return true; }

    /// The object as it looks now.
    virtual QImage Image() = 0;

    Picture& picture() { return m_picture; }

protected:
    /// Gives the picture the object's size; says whether that left it blank.
    bool resizePicture();

    const PanelMetrics& m_metrics;
    const Ranges& m_ranges;
    Picture m_picture{{1, 1}};
};

} // namespace orvandel
