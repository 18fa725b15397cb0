#pragma once

#include "platform/Setting.h"

#include <string>
#include <string_view>
#include <vector>

namespace orvandel {

struct Ranges;

/// An editable list of "min,max" texts.
struct SpanList {
    Setting<std::vector<std::string>> items;
    Setting<std::string> text;

    /// Shows `span`, and adds it if it is new.
    void select(std::string_view span);
};

/// The ranges as the user sees and types them: the two span lists, and the configuration dialog's boxes.
/// All of them follow the ranges by themselves; times are in time units. Typing in a box changes no range.
class Spans {
public:
    explicit Spans(Ranges& ranges);

    /// Writes the ranges into the boxes and the lists' texts, over whatever was typed.
    void showRanges();
    /// Selects or adds the boxes' spans in the two lists.
    void listBoxes();
    /// Sets `mnuLogY`, and changes to the other span if the current one does not suit the new axis.
    void checkLogY(bool on);
    /// Moves the time axis, leaving the boxes and lists at the span that the user chose.
    void scrollTime(double TMIN, double TMAX);

    SpanList cboASpans;
    SpanList cboTSpans;
    Setting<std::string> txtmin;
    Setting<std::string> txtmax;
    Setting<std::string> txtTimeMin;
    Setting<std::string> txtTimeMax;
    /// Each change swaps `txtmin` and `txtmax` with the span kept for the other kind of axis.
    Setting<bool> chkLogY;

private:
    void showValues();
    void showTimes();
    void swapBoxes();

    Ranges& m_ranges;
    std::string m_otherMin;
    std::string m_otherMax;
    bool m_scrolling = false;
};

} // namespace orvandel
