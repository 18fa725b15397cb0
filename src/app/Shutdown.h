#pragma once

// How the program ends: by the closing of its main window, or on a signal.

namespace orvandel {

class Application;

/// Whether the main window may close. It may not while connected, and the user is told so, nor if the user
/// cancels saving a changed macro.
bool Form_QueryUnload(Application& app);

/// Handles what the device has already sent, stops all work, and stores what outlives the run.
void Form_Unload(Application& app);

} // namespace orvandel
