#pragma once

// Dates and times in the US forms of the protocol and the files, free of the locale.

#include <optional>
#include <string>
#include <string_view>

namespace orvandel {

/// Local time as days since 30 December 1899, the time of day being the fraction.
using DayCount = double;

inline constexpr double secondsPerDay = 86400;

DayCount dayCount(int year, int month, int day, int hour = 0, int minute = 0, double second = 0);

/// `time` without the fraction of its second.
DayCount wholeSecond(DayCount time);

/// Reads "m/d/y" or "yyyy-m-d", "h:mm[:ss[.ff]] [AM|PM]", or a date, a blank and a time.
std::optional<DayCount> parseDateTime(std::string_view text);
/// The same, also taking a number as a day count, and failing for any other text.
DayCount toDateTime(std::string_view text);

/// `mask` holds yyyy, yy, mmmm, mmm, mm, m, dddd, ddd, dd, d, hh, h, nn, ss and AM/PM in any case; mm and m
/// after an hour or before a second are the minute, mmm and ddd the short names of month and weekday, and
/// am/pm in lower case writes lower case. Other characters are copied. A started second does not count.
/// Fails outside the years 100 to 9999.
std::string formatDate(DayCount time, std::string_view mask);

inline constexpr std::string_view timeMask = "hh:mm:ss";
inline constexpr std::string_view dateTimeMask = "mm/dd/yy hh:mm:ss";
inline constexpr std::string_view shortDateTimeMask = "m/d/yyyy hh:mm:ss";

/// formatDate() for a run of moments: the text is made once for each second.
class DateFormatter {
public:
    explicit DateFormatter(std::string_view mask)
        : m_mask(mask)
    {
    }

    const std::string& operator()(DayCount time);

private:
    std::string m_mask;
    std::optional<double> m_second;
    std::string m_text;
};

/// The fraction of `seconds` cut to two digits: ".99" for 9.996.
std::string hundredthsText(double seconds);

} // namespace orvandel
