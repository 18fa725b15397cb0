#pragma once

#include "platform/FrameUpdate.h"

#include <QWidget>

namespace orvandel {

class Picture;

/// Shows an opaque Picture, and repaints what has changed in it once a frame. Its owner sizes the picture.
class PictureView : public QWidget {
public:
    explicit PictureView(Picture& picture, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Picture& m_picture;
    FrameUpdate m_frameUpdate;
};

} // namespace orvandel
