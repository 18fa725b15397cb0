#pragma once

namespace orvandel {

class Application;

/// Answers the main window's signals, and lets the rest of the program reach its small windows.
void connectMainWindow(Application& app);

} // namespace orvandel
