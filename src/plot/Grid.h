#pragma once

#include "platform/Colour.h"
#include "plot/Coordinates.h"

#include <QFont>
#include <QRectF>

#include <string>
#include <vector>

namespace orvandel {

class Axes;
struct DisplayOptions;

inline constexpr int mostGridLines = 1000;

/// All that a grid depends on besides its axes. It is a copy, because the grid is painted later.
struct GridStyle {
    GridStyle(const Ranges& ranges, const DisplayOptions& options, TimeFormat timeFormat);

    bool showLines;
    bool showScales;
    int gridLinesX;
    int gridLinesY;
    int widthGrid;
    Colour colorGrid;
    Colour colorMGrid;
    Colour colorText;
    std::string analogMask;
    std::string Aunits;
    std::string xLabel;
    double timeDivisor;
    TimeFormat timeFormat;
    /// How many times their size the texts are drawn, before they are fitted to the room.
    double textScale = 1;
};

/// What a grid shows, in the pixels of its picture.
struct GridLayout {
    struct Line {
        QRectF block;
        Colour colour;
    };
    struct Text {
        QString text;
        QPointF baseline;
        double points;
        /// The pixels of the screen that its ink touches.
        QRectF box;
    };

    std::vector<Line> lines;
    /// None crosses a line, another text or the picture's outermost pixels.
    std::vector<Text> texts;
};

/// Draws the grid lines, scale values and labels. The target's axes must be valid.
void drawGrid(const Target& target, GridStyle style);

/// Where the grid goes on a picture of `size` whose graduated area is `area`. A text that finds no clear
/// place at a size large enough to read is left out.
GridLayout layOutGrid(QSizeF size, double pixelRatio, const QRectF& area, const Axes& axes,
                      const GridStyle& style);

/// The font of all text on a picture.
QFont plotFont(double points);

} // namespace orvandel
