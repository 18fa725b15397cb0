#pragma once

#include <string>
#include <string_view>

namespace orvandel {

class Prompts;
class Shell;

/// Opens a page of the program's own help. If no program shows it, a box says where the file is, so that the
/// user can open it another way. `name` begins the box's sentence: "The guide".
void openHelpPage(Shell& shell, Prompts& prompts, const std::string& path, std::string_view name);

} // namespace orvandel
