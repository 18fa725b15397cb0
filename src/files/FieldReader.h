#pragma once

#include "platform/DateTime.h"

#include <optional>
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
    };

    explicit FieldReader(std::string_view text)
        : m_rest(text)
    {
    }

    bool atEnd() const { return m_rest.empty(); }
    Field next();
    /// The last field of a line. Quotes are never escaped, so only this one can hold anything at all.
    Field lastOfLine();
    /// The rest of the line as it stands.
    std::string_view line();

private:
    void skipSeparator();

    std::string_view m_rest;
};

} // namespace orvandel
