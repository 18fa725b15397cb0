#pragma once

// Replaying a log with its own times: "!HISS" names the start, and "!HISD" stamps each line.

#include "platform/DateTime.h"

namespace orvandel {

class PlotTime;

/// The start that "!HISS" names: a date and time, a time of today, or nothing for `now`.
DayCount historyStart(std::string_view argument, DayCount now);

/// Object code that merely mentions the prefix does not count.
bool hasHistoryStamp(std::string_view line);

/// The plot time that a "!HISD" stamp stands for. It is the seconds since the line before, a date and
/// time, or a time on the day that the replay has reached.
double stampedSeconds(std::string_view stamp, const PlotTime& time);

} // namespace orvandel
