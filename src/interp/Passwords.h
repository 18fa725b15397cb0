#pragma once

#include <string>
#include <string_view>

namespace orvandel {

/// One line or several, fit for the log list: the passwords of "!PORT TCP" and "!FTPC" are masked.
std::string withoutPasswords(std::string_view lines);

} // namespace orvandel
