#pragma once

#include "platform/DateTime.h"

#include <QPointF>

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace orvandel {

class PlotTime;
struct Ranges;
struct Target;

/// The corners that "F" and "P" coordinates refer to, as coordinate texts.
struct ReferenceFrame {
    std::string refX = "0";
    std::string refY = "0";
    std::string refX2 = "20";
    std::string refY2 = "20";
};

/// How plot times are shown.
struct TimeFormat {
    /// Set with "Real Time".
    std::optional<DayCount> start;

    /// The time of day at a plot time; nothing where seconds are shown instead.
    std::optional<std::string> clockTime(double seconds) const;
    std::string CRealT(double seconds) const;
};

/// Reads coordinate texts: a number in plot units, or with a suffix: "A" absolute, "F" absolute from the
/// reference frame's origin, "P" in percent of that frame. An empty text is 0; other non-numbers fail.
class Coordinates {
public:
    Coordinates(const Ranges& ranges, const PlotTime& time);

    /// Also takes the time forms.
    double AconvertX(std::string_view text, const Target& target);
    /// The height, divided by the multiplier.
    double AconvertY(std::string_view text, const Target& target) const;
    /// Where a coordinate text lies on the value axis, before mirroring.
    double height(std::string_view text, const Target& target) const;
    /// A length along x.
    double AconvertR(std::string_view text, const Target& target);
    /// In the target's scale.
    QPointF point(std::string_view x, std::string_view y, const Target& target);

    /// The plot time that a time of day, a date and time, or "T" or "L" and a digit stands for; nothing for
    /// other texts. "T" sets that time mark and "L" reads it.
    std::optional<double> TConvert(std::string_view text);

    /// Where absolute coordinates have their 0, and how long their unit is, as an x or a height.
    struct Ruler {
        double origin;
        double unit;
    };
    Ruler absoluteX(const Target& target) const;
    Ruler absoluteY(const Target& target) const;

    double multiplier(const Target& target) const;
    TimeFormat timeFormat() const;

    ReferenceFrame frame;
    std::array<double, 10> timeMarks{};

private:
    const Ranges& m_ranges;
    const PlotTime& m_time;
};

/// The frame letter of a coordinate text in upper case, or 0.
char suffixOf(std::string_view text);

} // namespace orvandel
