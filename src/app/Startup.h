#pragma once

// How the program comes up, once everything has been made and connected.

#include <functional>
#include <string_view>

namespace orvandel {

class Application;

/// The load sequence: reads the start-up settings, begins a new plot and starts the pump. It shows no
/// window, and tells `showStatus` of each stage.
void Form_Load(Application& app, const std::function<void(std::string_view)>& showStatus);

/// The start-up run: the macro or plot that the command line names, or else the start-up macro; then the
/// automatic connection.
void form_run(Application& app, std::string_view commandLine);

/// The whole of a run: the splash window, the two sequences above, and the event loop until the main window
/// closes or a signal asks for the end. Returns the exit code.
int Main(Application& app, std::string_view commandLine);

} // namespace orvandel
