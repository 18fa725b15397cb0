#pragma once

#include "files/PlotFileFormat.h"

namespace orvandel {

/// A plot file from before version 3.0: a plain list of values, to which each version added some.
/// What a version lacks is absent here.
struct LegacyPlot : PlotData {
    struct Extreme {
        /// In time units.
        double time = 0;
        std::optional<double> value;
    };
    struct Look {
        double colorGrid, colorAnalog, colorDigital, colorBack, colorText, colorMGrid;
        double widthAnalog, widthDigital, widthGrid;
        double gridLinesY, gridLinesX;
    };
    struct Switches {
        bool mnuRealTime, mnuLogY;
        bool mnuAnalog, mnuDigital, mnuDrawing, mnuValues, mnuGrid;
    };

    std::optional<double> dataMin, dataMax;
    std::string Aunits;
    double rgapFactor = 1;
    bool tgapOn = false;

    double maxPoints = 0;
    double timeDivisor = 1;
    std::string xLabel;
    double AMIN = 0, AMAX = 0, TMIN = 0, TMAX = 0;
    std::string startTimeText;

    Extreme maximum, minimum;
    std::optional<double> average;

    std::optional<Look> look;
    double plotMode = 0;
    std::optional<Switches> switches;
    std::vector<std::string> drawLines;
};

/// Reads what follows the version line. Fails if the file ends before its samples begin.
LegacyPlot readLegacyPlot(std::string_view version, FieldReader& file);

} // namespace orvandel
