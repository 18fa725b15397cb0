#include "files/FieldReader.h"

#include "platform/Error.h"
#include "platform/Number.h"
#include "platform/Text.h"
#include "platform/TextFile.h"

#include <algorithm>

namespace orvandel {

namespace {

Error pastEnd()
{
    return Error("Input past end of file");
}

constexpr auto endsLine = [](char c) { return c == '\r' || c == '\n'; };
constexpr auto endsField = [](char c) { return c == ',' || endsLine(c); };

std::string_view upTo(std::string_view text, auto isEnd)
{
    return {text.begin(), std::ranges::find_if(text, isEnd)};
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

FieldReader::Field FieldReader::next()
{
    if (atEnd())
        throw pastEnd();
    m_rest = trimLeft(m_rest);
    if (!m_rest.starts_with('"')) {
        const auto text = upTo(m_rest, endsField);
        m_rest.remove_prefix(text.size());
        skipSeparator();
        return {trim(text)};
    }
    for (auto quote = m_rest.find('"', 1); quote != m_rest.npos; quote = m_rest.find('"', quote + 1)) {
        if (const auto behind = trimLeft(m_rest.substr(quote + 1)); behind.empty() || endsField(behind[0])) {
            const auto text = m_rest.substr(1, quote - 1);
            m_rest = behind;
            skipSeparator();
            return {text};
        }
    }
    throw pastEnd();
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
    if (atEnd())
        throw pastEnd();
    const auto text = upTo(m_rest, endsLine);
    m_rest.remove_prefix(text.size());
    skipSeparator();
    return text;
}

void FieldReader::skipSeparator()
{
    m_rest = from(m_rest, m_rest.starts_with(lineEnd) ? 2 : 1);
}

} // namespace orvandel
