#pragma once

#include "objects/kinds/LabelObject.h"
#include "objects/views/ObjectView.h"

namespace orvandel {

/// A caption, which shows the panel through it unless it has a colour.
class LabelView final : public ViewOf<LabelObject> {
public:
    using ViewOf::ViewOf;

private:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace orvandel
