#pragma once

#include "platform/FrameUpdate.h"
#include "platform/Setting.h"

#include <QLabel>

namespace orvandel {

enum class LampColour { Green, Yellow, Red };

/// An indicator with a caption of a letter or two. It shows the setting that it was made with.
class Lamp final : public QLabel {
public:
    Lamp(const QString& caption, const QString& toolTip, const Setting<LampColour>& colour);

    LampColour colour() const { return m_colour; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    void paintEvent(QPaintEvent* event) override;

    const Setting<LampColour>& m_colour;
    /// A lamp may flash for every piece of data; it is painted at most once a frame.
    FrameUpdate m_repaint;
};

} // namespace orvandel
