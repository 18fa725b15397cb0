#include "core/Statistics.h"

#include <algorithm>

namespace orvandel {

namespace {

void keepExtremes(std::optional<Reading>& lowest, std::optional<Reading>& highest, const Reading& reading)
{
    if (!lowest || reading.number < lowest->number)
        lowest = reading;
    if (!highest || reading.number > highest->number)
        highest = reading;
}

} // namespace

std::optional<double> ChannelStatistics::ainAve() const
{
    return ainCount > 0 ? std::optional(ainAccum / ainCount) : std::nullopt;
}

void ChannelStatistics::add(const Reading& reading)
{
    ainVal = reading;
    keepExtremes(ainMin, ainMax, reading);
    ainCount += 1;
    ainAccum += reading.number;
}

void Statistics::addFirstField(const Reading& reading)
{
    channels[0].add(reading);
    lastValue = reading;
    keepExtremes(valMin, valMax, reading);
    valSum += reading.number;
    valCount += 1;
    firstFieldChanged.notify();
}

void Statistics::widenDataRange(double value)
{
    dataMin = std::min(dataMin.value_or(value), value);
    dataMax = std::max(dataMax.value_or(value), value);
}

void Statistics::cmdClearMM_Click()
{
    valMin = valMax = std::nullopt;
    valSum = valCount = 0;
    CMM();
    firstFieldChanged.notify();
}

void Statistics::CMM()
{
    std::fill_n(channels.begin(), 11, ChannelStatistics());
}

} // namespace orvandel
