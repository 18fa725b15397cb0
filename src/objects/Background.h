#pragma once

#include "core/Argument.h"
#include "platform/Colour.h"
#include "platform/Setting.h"
#include "plot/Picture.h"

namespace orvandel {

class MediaPictures;
struct PanelMetrics;

/// The special object oBack: the bare panel's colour or picture, what is drawn on it, and the mouse over it.
class Background {
public:
    explicit Background(MediaPictures& media);

    /// The SET verb: a palette index and a frame, or a picture's name.
    void set(const Fields& fields);
    /// Back to the plain colour of buttons, without code.
    void reset();

    Colour BackColor() const { return m_colour; }
    /// The path of the picture; empty while the background is a colour.
    const std::string& backImage() const { return m_backImage; }

    /// What the panel shows, in a scale of 0 to 100 each way.
    Picture& picture() { return m_picture; }
    void eraseDrawings();
    void fitTo(const PanelMetrics& metrics);

    /// The mouse is at `point`, in percent of the panel from its top left corner.
    void showPointer(QPointF point);
    void recordClick(QPointF point);

    /// The named values "OBACK.X", "OBACK.Y", "OBACK.BC" and "OBACK.FC", wherever they stand in `request`.
    std::optional<std::string> lookUp(std::string_view request) const;

    std::string oBackCode;
    /// The coordinates in which the mouse position is reported. Objects are placed in percent, whatever it
    /// is.
    QRectF frame{0, 0, 100, 100};
    /// The last position pressed; y counts upwards.
    double backClickX = 0;
    double backClickY = 0;
    /// The mouse position, for the values window.
    Setting<std::string> txtBackX;
    Setting<std::string> txtBackY;
    /// Lines at every 10 %, as an aid to placing objects. Switching them off erases the drawings too.
    Setting<bool> chkBakcGrid;

private:
    void drawGrid();
    void takeFrame(const Fields& fields);
    QPointF inFrame(QPointF point) const;

    MediaPictures& m_media;
    Colour m_colour;
    std::string m_backImage;
    QImage picPic;
    Picture m_picture;
};

} // namespace orvandel
