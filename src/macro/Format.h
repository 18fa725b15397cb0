#pragma once

#include <string>
#include <string_view>

namespace orvandel {

/// The "FORMAT" operator. `mask` is one of formatNumber(), in which "%" also multiplies by 100 and "E+0" or
/// "E-0" begins an exponent; or one of formatDate(); or "Fixed", "Standard", "Percent" or "Scientific".
/// Further masks after ";" serve negative numbers and zero.
std::string formatValue(double value, std::string_view mask);

} // namespace orvandel
