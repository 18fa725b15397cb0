#pragma once

#include "platform/Setting.h"
#include "platform/Timer.h"

#include <string>

namespace orvandel {

struct MacroNeeds;
struct MacroOptions;

/// Queues "!MACR .TIMER" at intervals while it runs. It follows `mnuMacTimerInt` by itself, but the check
/// mark of `mnuMacTimed` only when told: the macro editor's "Enable Timer" sets the mark and leaves the timer
/// alone.
class MacroTimer {
public:
    /// The longest interval that an instruction or the menu may set, in seconds.
    static constexpr double longestInterval = 30;

    explicit MacroTimer(const MacroNeeds& needs);

    /// The interval counts from now, even if it is the old one. `shown` is how the caption words it.
    void setInterval(double seconds, std::string_view shown);
    /// Runs while `mnuMacTimed` is checked, and stops otherwise. A timer that already runs keeps its
    /// countdown.
    void followCheckMark();

    /// The caption of the menu item `mnuMacTimerInt`.
    Setting<std::string> caption;

private:
    void restart();
    void showInterval(std::string_view shown);

    MacroOptions& m_options;
    Timer m_timer;
    bool m_running = false;
};

} // namespace orvandel
