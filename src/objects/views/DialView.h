#pragma once

#include "objects/faces/DialFace.h"
#include "objects/kinds/DialObject.h"
#include "objects/views/ObjectView.h"

#include <QPixmap>

namespace orvandel {

/// A meter or a gauge. A new value repaints the needle or the marker over a kept picture of the scale.
class DialView final : public ViewOf<DialObject> {
public:
    DialView(ObjectPointer object, const PanelMetrics& metrics, QWidget* panel);

private:
    void paintEvent(QPaintEvent* event) override;
    void renewFace();

    std::unique_ptr<DialFace> m_face;
    /// Null for an object so large that its picture is not worth the memory.
    QPixmap m_scalePicture;
    /// What the face was made for.
    std::tuple<DialScale, QSize, double> m_faceKey;
};

} // namespace orvandel
