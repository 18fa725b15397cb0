#pragma once

#include "objects/kinds/BarObject.h"
#include "objects/views/ObjectView.h"

namespace orvandel {

/// A bar that fills from the left or from the bottom.
class BarView final : public ViewOf<BarObject> {
public:
    using ViewOf::ViewOf;

private:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace orvandel
