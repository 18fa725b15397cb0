#pragma once

#include "platform/DateTime.h"

#include <optional>
#include <stop_token>
#include <string_view>

namespace orvandel {

/// Reads the fields of a plot file, which commas and line ends separate alike. Reading past the end fails.
class FieldReader {
public:
    /// A view into the file, without its quotes. One that was never set is empty.
    struct Field {
        std::string_view text;

        double number() const;
        /// True, or any number but 0.
        bool isOn() const;
        /// A day count, or a date between "#" characters.
        std::optional<DayCount> dateTime() const;
        /// A date between "#" characters, not a day count.
        bool isDateTime() const { return text.starts_with('#') && dateTime(); }
    };

    /// Once a stop has been requested, the text seems to end there.
    explicit FieldReader(std::string_view text, std::stop_token stop = {})
        : m_rest(text)
        , m_stop(std::move(stop))
    {
    }

    bool atEnd() const { return m_rest.empty() || m_stop.stop_requested(); }
    Field next();
    /// The last field of a line. Quotes are never escaped, so only this one can hold anything at all.
    Field lastOfLine();
    /// The rest of the line as it stands.
    std::string_view line();

private:
    void skipSeparator();

    std::string_view m_rest;
    std::stop_token m_stop;
};

} // namespace orvandel
