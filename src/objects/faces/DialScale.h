#pragma once

#include <algorithm>

namespace orvandel {

/// The scale of a meter or a gauge, and the limits beyond which its value raises the alarm.
struct DialScale {
    double minimum = 0;
    double maximum = 100;
    double alarmMinimum = 0;
    double alarmMaximum = 100;

    bool isEmpty() const { return minimum == maximum; }
    bool hasLowZone() const { return alarmMinimum > minimum; }
    bool hasHighZone() const { return alarmMaximum < maximum; }
    /// How far along the scale a number lies, held to 0 to 1.
    double fractionOf(double number) const
    {
        return isEmpty() ? 0 : std::clamp((number - minimum) / (maximum - minimum), 0.0, 1.0);
    }

    bool operator==(const DialScale&) const = default;
};

} // namespace orvandel
