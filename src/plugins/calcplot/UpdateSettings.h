#pragma once

#include "platform/Setting.h"
#include "platform/Timer.h"

#include <string>
#include <string_view>

namespace orvandel {

/// When the control calculates and plots: on each new value, by its timer, or never.
class UpdateSettings {
public:
    /// The states of a check box, as the settings string numbers them. Grey acts as off.
    enum State { Off, On, Grey };

    UpdateSettings(Clock& clock, std::function<void()> tick);

    /// Takes the fields of a settings string, of which the empty ones change nothing.
    void read(std::string_view text);
    /// The settings string: "1 | 0 | 0.5 | 0".
    std::string text() const;
    /// Holds the time to its limits and gives it to the timer.
    void applyTime();

    /// Switching on either of these switches the other off.
    Setting<State> chkArriving{On};
    Setting<State> chkTime{Off};
    Setting<std::string> txtTime{"0.5"};
    Setting<State> chkReset{Off};

    /// text() has changed. A time that is still being typed does not count.
    Signal<> changed;

private:
    Milliseconds m_interval{};
    Timer m_Timer1;
};

} // namespace orvandel
