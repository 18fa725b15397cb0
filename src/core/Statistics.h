#pragma once

#include "core/PlotTime.h"
#include "platform/Signal.h"
#include "platform/Value.h"

#include <array>
#include <optional>

namespace orvandel {

/// One value of a channel, and when it came.
struct Reading {
    double number = 0;
    Moment moment;
    /// Set only where named values must give the text back as it was received.
    std::string receivedText;

    Value value() const { return receivedText.empty() ? Value(number) : Value(receivedText); }
};

/// Nothing stands for "no value yet", which the protocol writes as "?".
struct ChannelStatistics {
    std::optional<Reading> ainVal;
    /// Their moments are the named values AINTIMEMIN and AINTIMEMAX.
    std::optional<Reading> ainMin;
    std::optional<Reading> ainMax;
    double ainCount = 0;
    double ainAccum = 0;

    std::optional<double> ainAve() const;
    void add(const Reading& reading);
};

struct Statistics {
    std::array<ChannelStatistics, 100> channels;

    /// The first field of the data lines, as the values window shows it. Unlike channel 0, it takes nothing
    /// from drawing lines or macro parameters.
    std::optional<Reading> lastValue;
    std::optional<Reading> valMin;
    std::optional<Reading> valMax;
    double valSum = 0;
    double valCount = 0;
    /// Notified for every data line, so listeners must be cheap.
    Signal<> firstFieldChanged;

    /// The extremes of all values since the last reset.
    std::optional<double> dataMin;
    std::optional<double> dataMax;

    /// Counts for channel 0 too.
    void addFirstField(const Reading& reading);
    void widenDataRange(double value);

    /// Clears the first field's extremes and average, then CMM().
    void cmdClearMM_Click();
    /// Clears channels 0 to 10.
    void CMM();
};

} // namespace orvandel
