#pragma once

namespace orvandel {

class Application;

/// Empties the plot, and returns scales, colours, options and variables to their defaults. The plot objects
/// and the connection stay.
void newplot(Application& app);

/// File > New Plot: asks before it starts a new plot, and again before it deletes the objects.
void mnuNew_Click(Application& app);

} // namespace orvandel
