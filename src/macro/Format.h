#pragma once

#include <string>
#include <string_view>

namespace orvandel {

/// The "FORMAT" operator. `mask` is one of formatNumber(), in which "%" also multiplies by 100 and "E+0" or
/// "E-0" begins an exponent; or one of formatDate(); or a named one: "General Number", "Currency", "Fixed",
/// "Standard", "Percent", "Scientific", "Yes/No", "True/False", "On/Off", "General Date", "Long Date",
/// "Medium Date", "Short Date", "Long Time", "Medium Time" or "Short Time". Further masks after ";" serve
/// negative numbers and zero.
std::string formatValue(double value, std::string_view mask);

} // namespace orvandel
