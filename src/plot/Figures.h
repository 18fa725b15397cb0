#pragma once

// The drawing codes that paint a shape, a text or a picture.

#include "core/Argument.h"
#include "plot/Picture.h"

#include <string_view>

namespace orvandel {

class Coordinates;
class MediaPictures;

/// A figure's arguments, and what it takes to read them.
struct FigureCall {
    const Fields& fields;
    const Target& target;
    Coordinates& coordinates;
    MediaPictures& images;
    int drawLineWidth = 1;
};

struct Figure {
    std::string_view keyword;
    /// Fails on a bad argument.
    Picture::Painting (*read)(const FigureCall&);
    /// The first field is an x; so is the third if this is 2.
    std::size_t points;
    std::string_view errorText;
};

/// `keyword` is in upper case.
const Figure* findFigure(std::string_view keyword);

/// The nearest pixel position that QPainter can be trusted with.
QPointF heldWithinReach(QPointF point);

/// A palette index, or, in more than four characters, hexadecimal digits. An empty text is 0.
Colour colourArgument(std::string_view text);

} // namespace orvandel
