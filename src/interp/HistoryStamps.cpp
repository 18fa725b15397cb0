#include "interp/HistoryStamps.h"

#include "core/PlotTime.h"
#include "platform/Number.h"
#include "platform/Text.h"

#include <cmath>

namespace orvandel {

namespace {

DayCount dateAndTime(std::string_view text, DayCount today)
{
    return toDateTime(contains(text, '/') ? std::string(text) : formatDate(today, "m/d/yyyy ") += text);
}

} // namespace

DayCount historyStart(std::string_view argument, DayCount now)
{
    return trim(argument).empty() ? wholeSecond(now) : dateAndTime(trim(argument), now);
}

bool hasHistoryStamp(std::string_view line)
{
    return containsNoCase(line, "!HISD") && !containsNoCase(line, ".C=") && !containsNoCase(line, ".CODE");
}

double stampedSeconds(std::string_view stamp, const PlotTime& time)
{
    if (const auto increase = parseNumber(stamp))
        return checked(time.plotSeconds + *increase);

    const auto whole = before(stamp, '.');
    const double days = dateAndTime(trim(whole), time.at(time.plotSeconds)) - time.plotStartTime;
    // A day count is exact to about a microsecond only.
    return std::round(days * secondsPerDay * 1000) / 1000 + leadingNumber(from(stamp, whole.size()));
}

} // namespace orvandel
