#pragma once

namespace orvandel {

class Application;

/// Answers the main window's signals, and lets the rest of the program reach its small windows.
void connectMainWindow(Application& app);

/// Gives the macro editor and the macro buttons their places in the other windows and in plot files.
void connectMacroEditor(Application& app);
void connectObjectEditor(Application& app);

} // namespace orvandel
