#pragma once

#include "platform/Keystrokes.h"

#include <chrono>
#include <functional>

namespace orvandel {

/// Activates a window of a process that `isTarget` accepts, waiting up to `patience` for one to appear, and
/// types into it. False if there is no X11 display or no such window, or as soon as another has the focus.
bool typeThroughX11(const std::function<bool(std::int64_t process)>& isTarget,
                    const std::vector<Keystroke>& keys, std::chrono::milliseconds patience);

} // namespace orvandel
