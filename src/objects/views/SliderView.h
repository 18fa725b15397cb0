#pragma once

#include "objects/kinds/SliderObject.h"
#include "objects/views/ObjectView.h"

#include <QSlider>

namespace orvandel {

/// A slider with tick marks. A vertical one has its maximum at the top.
class SliderView final : public ViewOf<SliderObject> {
public:
    SliderView(ObjectPointer object, const PanelMetrics& metrics, QWidget* panel);

private:
    void catchUp() override;

    QSlider* m_slider;
};

} // namespace orvandel
