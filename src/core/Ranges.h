#pragma once

#include "platform/Setting.h"

#include <string>

namespace orvandel {

/// The main plot's axes. Ends are stored unchecked, since they may arrive one at a time.
struct Ranges {
    Setting<double> AMIN = 0;
    Setting<double> AMAX = 250;
    Setting<bool> mnuLogY;
    Setting<double> AMUL = 1;
    Setting<std::string> Aunits;
    Setting<std::string> analogMask{"0.0"};
    Setting<int> gridLinesY = 10;

    /// In seconds, whatever the time unit.
    Setting<double> TMIN = 0;
    Setting<double> TMAX = 120;
    /// An instruction has fixed TMIN, so a reset leaves it.
    bool tminSet = false;
    /// Seconds in the time unit.
    Setting<double> timeDivisor = 1;
    Setting<bool> mnuRealTime;
    Setting<std::string> xLabel{"Seconds"};
    Setting<int> gridLinesX = 10;

    /// 0: absolute coordinates run from 0 to 100 over the graduated area; otherwise to 255 over the page.
    Setting<int> plotMode = 0;
    Setting<bool> mnuRGAP;
    Setting<bool> mnuTGAP;

    int rgapFactor() const { return mnuRGAP ? 3 : 1; }
};

} // namespace orvandel
