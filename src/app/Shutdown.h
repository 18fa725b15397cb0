#pragma once

// How the program ends: by the closing of its main window.

namespace orvandel {

class Application;

/// Whether the main window may close. It may not while connected, and the user is told so.
bool Form_QueryUnload(Application& app);

/// Stops all work, stores what outlives the run, and ends the event loop.
void Form_Unload(Application& app);

} // namespace orvandel
