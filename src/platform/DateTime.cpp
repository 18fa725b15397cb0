#include "platform/DateTime.h"

#include "platform/Error.h"
#include "platform/Number.h"
#include "platform/Text.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <span>

namespace orvandel {

namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days dayZero = chrono::year(1899) / 12 / 30;

/// A day count is exact to about a microsecond, so a whole second may come out just short of itself.
constexpr double slackSeconds = 1e-4;

double wholeSeconds(DayCount time)
{
    return std::floor(time * secondsPerDay + slackSeconds);
}

std::optional<int> smallNumber(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    const bool whole = error == std::errc() && end == text.data() + text.size();
    return whole && value >= 0 && value <= 9999 ? std::optional(value) : std::nullopt;
}

std::optional<DayCount> parseDate(std::string_view text)
{
    const bool yearFirst = text.find('-') == 4;
    const auto fields = split(text, yearFirst ? "-" : "/");
    if (fields.size() != 3)
        return {};
    const auto year = smallNumber(fields[yearFirst ? 0 : 2]);
    const auto month = smallNumber(fields[yearFirst ? 1 : 0]);
    const auto day = smallNumber(fields[yearFirst ? 2 : 1]);
    if (!year || !month || !day || *month > 12 || *day > 31)
        return {};
    const int fullYear = *year + (*year < 70 ? 2000 : *year < 100 ? 1900 : 0);
    if (!(chrono::year(fullYear) / *month / *day).ok())
        return {};
    return dayCount(fullYear, *month, *day);
}

std::optional<DayCount> parseTime(std::string_view text)
{
    const bool afternoon = endsWithNoCase(text, "PM");
    const bool twelveHours = afternoon || endsWithNoCase(text, "AM");
    const auto fields = split(trim(text.substr(0, text.size() - (twelveHours ? 2 : 0))), ":");
    if (fields.size() < 2 || fields.size() > 3)
        return {};
    const auto hour = smallNumber(fields[0]);
    const auto minute = smallNumber(fields[1]);
    const auto second = fields.size() == 2 ? 0.0 : parseNumber(fields[2]);
    if (!hour || !minute || !second || *hour > (twelveHours ? 12 : 23) || *minute > 59 || *second < 0 ||
        *second >= 60)
        return {};
    const int hours = twelveHours ? *hour % 12 + (afternoon ? 12 : 0) : *hour;
    return (hours * 3600 + *minute * 60 + *second) / secondsPerDay;
}

} // namespace

DayCount dayCount(int year, int month, int day, int hour, int minute, double second)
{
    const auto days = chrono::sys_days(chrono::year(year) / month / day) - dayZero;
    return double(days.count()) + (hour * 3600 + minute * 60 + second) / secondsPerDay;
}

DayCount wholeSecond(DayCount time)
{
    return wholeSeconds(time) / secondsPerDay;
}

std::optional<DayCount> parseDateTime(std::string_view text)
{
    text = trim(text);
    const auto date = parseDate(before(text, ' '));
    if (!date)
        return parseTime(text);
    const auto time = contains(text, ' ') ? parseTime(after(text, ' ')) : 0.0;
    return time ? std::optional(*date + *time) : std::nullopt;
}

DayCount toDateTime(std::string_view text)
{
    const auto time = parseDateTime(text);
    return time ? *time : toNumber(text);
}

namespace {

constexpr std::string_view monthNames[] = {"January",   "February", "March",    "April",
                                           "May",       "June",     "July",     "August",
                                           "September", "October",  "November", "December"};
constexpr std::string_view dayNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                         "Thursday", "Friday", "Saturday"};

/// Three letters stand for the name's first three, more for the whole name.
std::string_view nameIn(std::span<const std::string_view> names, unsigned index, std::size_t width)
{
    return names[index].substr(0, width == 3 ? 3 : std::string_view::npos);
}

} // namespace

std::string formatDate(DayCount time, std::string_view mask)
{
    if (!(time >= dayCount(100, 1, 1) && time < dayCount(10000, 1, 1)))
        throw Error::overflow();
    const auto moment = dayZero + chrono::seconds(std::int64_t(wholeSeconds(time)));
    const auto midnight = chrono::floor<chrono::days>(moment);
    const chrono::year_month_day date(midnight);
    const chrono::hh_mm_ss clock(moment - midnight);
    const auto hour = clock.hours().count();
    const bool twelveHours = containsNoCase(mask, "AM/PM");

    std::string text;
    bool afterHour = false;
    while (!mask.empty()) {
        if (startsWithNoCase(mask, "AM/PM")) {
            const bool lowerCase = mask.front() == 'a';
            text += hour < 12 ? (lowerCase ? "am" : "AM") : (lowerCase ? "pm" : "PM");
            mask.remove_prefix(5);
            continue;
        }
        const char code = upper(mask.front());
        std::size_t width = 1;
        while (width < mask.size() && upper(mask[width]) == code)
            ++width;
        const auto write = [&](long value) {
            text += concat(width > 1 && value < 10 ? "0" : "", std::to_string(value));
            afterHour = code == 'H';
        };

        const bool beforeSecond = startsWithNoCase(from(mask, width + 1), "S");
        if (code == 'Y')
            write(width > 2 ? int(date.year()) : int(date.year()) % 100);
        else if (code == 'N' || (code == 'M' && (afterHour || beforeSecond)))
            write(clock.minutes().count());
        else if (code == 'M' && width > 2)
            text += nameIn(monthNames, unsigned(date.month()) - 1, width);
        else if (code == 'M')
            write(unsigned(date.month()));
        else if (code == 'D' && width > 2)
            text += nameIn(dayNames, chrono::weekday(midnight).c_encoding(), width);
        else if (code == 'D')
            write(unsigned(date.day()));
        else if (code == 'H')
            write(twelveHours ? (hour + 11) % 12 + 1 : hour);
        else if (code == 'S')
            write(clock.seconds().count());
        else
            text += mask.substr(0, width);
        mask.remove_prefix(width);
    }
    return text;
}

const std::string& DateFormatter::operator()(DayCount time)
{
    if (const double second = wholeSeconds(time); second != m_second) {
        m_text = formatDate(time, m_mask);
        m_second = second;
    }
    return m_text;
}

std::string hundredthsText(double seconds)
{
    const double nudged = seconds + slackSeconds;
    const int hundredths = clampToInt(std::floor((nudged - std::floor(nudged)) * 100), 0, 99);
    return {'.', char('0' + hundredths / 10), char('0' + hundredths % 10)};
}

} // namespace orvandel
