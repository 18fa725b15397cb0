#pragma once

#include "files/FileBlocks.h"
#include "platform/DateTime.h"

#include <optional>
#include <stop_token>
#include <string_view>

namespace orvandel {

/// Reads the fields of a plot file, which commas and line ends separate alike, a block of the file at a time.
/// Reading past the end fails.
class FieldReader {
public:
    /// A view into the file, without its quotes, valid until the next call. One that was never set is empty.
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

    /// Fails if the file cannot be read. Once a stop has been requested, the file seems to end there.
    explicit FieldReader(const std::string& path, std::stop_token stop = {},
                         std::size_t blockSize = FileBlocks::defaultBlockSize)
        : m_file(path, blockSize)
        , m_stop(std::move(stop))
    {
    }

    bool atEnd();
    Field next();
    /// The last field of a line. Quotes are never escaped, so only this one can hold anything at all.
    Field lastOfLine();
    /// The rest of the line as it stands.
    std::string_view line();

private:
    /// `find` looks in what has been read, and tells whether the file's end is there too. It finds nothing
    /// where more of the file could change what it finds.
    template <class Find>
    std::string_view take(Find find);

    FileBlocks m_file;
    std::stop_token m_stop;
};

} // namespace orvandel
