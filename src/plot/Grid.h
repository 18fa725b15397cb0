#pragma once

#include "platform/Colour.h"
#include "plot/Coordinates.h"

#include <QFont>

#include <string>

namespace orvandel {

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
};

/// Draws the grid lines, scale values and labels. The target's axes must be valid.
void drawGrid(const Target& target, GridStyle style);

/// The font of all text on a picture.
QFont plotFont(double points);

} // namespace orvandel
