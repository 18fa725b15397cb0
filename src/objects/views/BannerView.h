#pragma once

#include "objects/kinds/BannerObject.h"
#include "objects/views/ObjectView.h"

namespace orvandel {

/// A banner's line of text.
class BannerView final : public ViewOf<BannerObject> {
public:
    using ViewOf::ViewOf;

private:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace orvandel
