#include "files/FieldReader.h"

#include "platform/Error.h"
#include "platform/Number.h"
#include "platform/Text.h"
#include "platform/TextFile.h"

#include <algorithm>

namespace orvandel {

namespace {

/// Where a field or a line lies in what has been read, and where the separator after it ends.
struct Span {
    std::size_t begin = 0, size = 0, end = 0;
};

Error pastEnd()
{
    return Error("Input past end of file");
}

constexpr auto endsLine = [](char c) { return c == '\r' || c == '\n'; };
constexpr auto endsField = [](char c) { return c == ',' || endsLine(c); };

std::size_t lengthUpTo(std::string_view text, auto isEnd)
{
    return std::size_t(std::ranges::find_if(text, isEnd) - text.begin());
}

std::size_t blanksFrom(std::string_view text, std::size_t position)
{
    return std::min(text.find_first_not_of(' ', position), text.size()) - position;
}

/// Where the separator at `position` ends; nothing if a CR may yet be followed by its LF.
std::optional<std::size_t> pastSeparator(std::string_view text, std::size_t position, bool isWhole)
{
    if (!isWhole && position + 1 >= text.size())
        return {};
    return std::min(text.size(), position + (text.compare(position, 2, lineEnd) == 0 ? 2 : 1));
}

std::optional<Span> findLine(std::string_view text, bool isWhole)
{
    const auto size = lengthUpTo(text, endsLine);
    const auto end = pastSeparator(text, size, isWhole);
    return end ? std::optional(Span{0, size, *end}) : std::nullopt;
}

std::optional<Span> findField(std::string_view text, bool isWhole)
{
    const auto begin = blanksFrom(text, 0);
    if (!from(text, begin).starts_with('"')) {
        const auto size = lengthUpTo(from(text, begin), endsField);
        const auto end = pastSeparator(text, begin + size, isWhole);
        const auto trimmed = text.substr(begin, size).find_last_not_of(' ') + 1;
        return end ? std::optional(Span{begin, trimmed, *end}) : std::nullopt;
    }
    for (auto quote = text.find('"', begin + 1); quote != text.npos; quote = text.find('"', quote + 1)) {
        const auto behind = quote + 1 + blanksFrom(text, quote + 1);
        if (behind < text.size() && !endsField(text[behind]))
            continue;
        const auto end = pastSeparator(text, behind, isWhole);
        return end ? std::optional(Span{begin + 1, quote - begin - 1, *end}) : std::nullopt;
    }
    if (isWhole)
        throw pastEnd();
    return {};
}

} // namespace

double FieldReader::Field::number() const
{
    return leadingNumber(text);
}

bool FieldReader::Field::isOn() const
{
    return equalsNoCase(text, "#TRUE#") || equalsNoCase(text, "True") || number() != 0;
}

std::optional<DayCount> FieldReader::Field::dateTime() const
{
    const auto time = text.starts_with('#') ? parseDateTime(before(from(text, 1), '#')) : parseDateTime(text);
    const auto day = time ? time : parseNumber(text);
    return day && *day >= 0 && *day < dayCount(9000, 1, 1) ? day : std::nullopt;
}

bool FieldReader::atEnd()
{
    while (m_file.rest().empty() && !m_file.allRead())
        m_file.readMore();
    return m_file.rest().empty() || m_stop.stop_requested();
}

template <class Find>
std::string_view FieldReader::take(Find find)
{
    if (atEnd())
        throw pastEnd();
    for (;;) {
        const auto text = m_file.rest();
        if (const auto span = find(text, m_file.allRead())) {
            m_file.take(span->end);
            return text.substr(span->begin, span->size);
        }
        m_file.readMore();
    }
}

FieldReader::Field FieldReader::next()
{
    return {take(findField)};
}

FieldReader::Field FieldReader::lastOfLine()
{
    const auto text = trim(line());
    if (!text.starts_with('"'))
        return {text};
    if (text.size() < 2 || !text.ends_with('"'))
        throw pastEnd();
    return {text.substr(1, text.size() - 2)};
}

std::string_view FieldReader::line()
{
    return take(findLine);
}

} // namespace orvandel
