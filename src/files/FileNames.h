#pragma once

// What the names of saved plots and of snapshots have in common.

#include "platform/DateTime.h"
#include "platform/Text.h"

namespace orvandel {

/// "01-15_at_13-45-07" for the mask "mm-dd".
inline std::string fileNameStamp(DayCount time, std::string_view dateMask)
{
    return concat(formatDate(time, dateMask), "_at_", formatDate(time, "hh-nn-ss"));
}

inline std::string titleOr(std::string_view plotTitle, std::string_view untitled)
{
    return std::string(trim(plotTitle).empty() ? untitled : trim(plotTitle));
}

} // namespace orvandel
