#pragma once

#include "objects/kinds/ImageObject.h"
#include "objects/views/ObjectView.h"

namespace orvandel {

/// An image or an image button: its picture, stretched to fill it.
class ImageView final : public ViewOf<ImageObject> {
public:
    using ViewOf::ViewOf;

private:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

    QPointF pointOnPanel(const QMouseEvent& event) const;

    /// The picture, shrunk to the view's size, and the cache key and size that it was made from.
    QImage m_fitted;
    std::pair<qint64, QSize> m_fittedKey;
};

} // namespace orvandel
