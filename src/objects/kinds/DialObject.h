#pragma once

#include "objects/faces/DialScale.h"
#include "objects/kinds/CanvasObject.h"

#include <optional>

namespace orvandel {

class ObjectCode;

/// A meter or a gauge. Its code is the alarm: it runs on every redraw while the value is beyond a limit.
class DialObject final : public CanvasObject {
public:
    DialObject(ObjectKind kind, std::string_view name, ObjectCode& code, const PanelMetrics& metrics,
               const Ranges& ranges);

    void create(const Fields& fields) override;
    void created() override { redraw(); }
    void set(ValueSetting& setting) override;
    void placed() override { redraw(); }

    /// From the scale minimum to the alarm maximum across, and from the alarm minimum at the top to the
    /// scale maximum at the bottom.
    Axes axes() const override;
    Target drawingTarget() override;
    QImage Image() override;

    double reading() const { return m_reading; }
    void setReading(double reading);
    /// Erases what was drawn into the object, and tests the alarm. The painting itself waits for the next
    /// frame. Fails if the scale has become empty: once for each such scale, so that a device that goes on
    /// sending values is not told again at each.
    void redraw();
    /// The picture holds the face with a drawing on it, and is to be shown instead of the bare face.
    bool isDrawnOn() const { return m_isDrawnOn; }

    DialScale scale;

private:
    Numbers numbers() const override;
    std::optional<std::string> suffixValue(std::string_view suffix) const override;

    int alarmCount() const;
    void paintPicture();

    ObjectCode& m_code;
    double m_reading = 0;
    bool m_isDrawnOn = false;
    /// Where the empty scale that was last reported lies.
    std::optional<double> m_reportedEmptyAt;
};

} // namespace orvandel
