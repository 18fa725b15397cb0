#include "core/Record.h"

#include "platform/Number.h"
#include "platform/Text.h"

#include <algorithm>
#include <charconv>

namespace orvandel {

namespace {

constexpr std::size_t tagWidth = 3;
constexpr std::string_view channelKeyword = "^ACHN  ";

/// Whether printing the number with as many decimals as `text` has gives `text` again.
bool isPlainDecimal(std::string_view text)
{
    const bool negative = text.starts_with('-');
    text.remove_prefix(negative);
    const auto whole = before(text, '.');
    return text.size() <= 15 && !whole.empty() && (whole.size() == 1 || whole[0] != '0') &&
           !text.ends_with('.') && std::ranges::all_of(whole, isDigit) &&
           std::ranges::all_of(after(text, '.'), isDigit) &&
           !(negative && text.find_first_not_of("0.") == text.npos);
}

std::string channelLine(int channel, std::string_view field)
{
    const char digit = char('0' + channel);
    return concat(channelKeyword, digit, ',', field, ", ", digit, ' ');
}

std::string channelTag(int channel)
{
    return {'A', char('0' + channel), ' '};
}

} // namespace

std::optional<DayCount> RecordStamps::parse(std::string_view text)
{
    if (const auto second = before(text, '.'); second != m_parsedText) {
        m_parsedText = second;
        m_parsed = parseDateTime(second);
    }
    return m_parsed;
}

Record::Record(Kind kind, double value, double time, DayCount stamp)
    : m_value(value)
    , m_time(time)
    , m_stamp(stamp)
    , m_kind(kind)
{
}

void Record::keepTexts(std::string_view tag, std::string line)
{
    m_texts = std::make_unique<Texts>(std::string(tag), std::move(line));
    m_texts->tag.resize(tagWidth, ' ');
}

Record Record::firstField(double value, const PlotTime& time)
{
    return Record(Kind::FirstField, value, time.plotSeconds, time.startStamp);
}

Record Record::channel(int channel, double value, std::string_view field, const PlotTime& time)
{
    Record record(Kind::Channel, value, time.plotSeconds, time.startStamp);
    record.setField(channel, field);
    return record;
}

void Record::setField(int channel, std::string_view field)
{
    const auto number = trimLeft(field);
    m_channel = std::uint8_t(channel);
    m_decimals = std::uint8_t(after(number, '.').size());
    m_leadingBlanks = std::uint8_t(field.size() - number.size());
    if (field.size() > UINT8_MAX || !isPlainDecimal(number))
        keepTexts(channelTag(channel), channelLine(channel, field));
}

Record Record::line(std::string_view tag, std::string text, const PlotTime& time)
{
    Record record(Kind::Line, 0, time.plotSeconds, time.startStamp);
    record.keepTexts(tag, std::move(text));
    return record;
}

Record Record::fromTexts(std::string_view tag, std::string_view stamp, double time, std::string_view line,
                         RecordStamps& stamps)
{
    const auto when = stamps.parse(stamp);
    Record record(Kind::Line, 0, time, when.value_or(0));

    const auto field = before(after(line, ','), ',');
    const int channel = line.size() > channelKeyword.size() ? line[channelKeyword.size()] - '0' : 0;
    if (const auto first = parseNumber(line)) {
        record.m_kind = Kind::FirstField;
        record.m_value = *first;
    } else if (const auto value = parseNumber(field);
               value && channel >= 1 && channel <= 8 && line == channelLine(channel, field)) {
        record.m_kind = Kind::Channel;
        record.m_value = *value;
        record.setField(channel, field);
    }

    const bool stampComesBack = when && stamps.text(*when, time) == stamp;
    if (record.m_kind == Kind::Line || !stampComesBack || record.datTag() != tag ||
        record.datLine() != line) {
        record.keepTexts(tag, std::string(line));
        if (!stampComesBack)
            record.m_texts->stamp = stamp;
    }
    return record;
}

std::string Record::datTag() const
{
    return m_texts ? m_texts->tag : channelTag(m_channel);
}

std::string Record::datStamp() const
{
    RecordStamps stamps;
    return datStamp(stamps);
}

std::string Record::datStamp(RecordStamps& stamps) const
{
    if (m_texts && m_texts->stamp)
        return *m_texts->stamp;
    return stamps.text(m_stamp, m_time);
}

std::string Record::datLine() const
{
    if (m_texts)
        return m_texts->line;
    if (m_kind == Kind::FirstField)
        return numberText(m_value);
    char digits[32];
    char* end = std::to_chars(digits, std::end(digits), m_value, std::chars_format::fixed, m_decimals).ptr;
    return channelLine(m_channel, std::string(m_leadingBlanks, ' ').append(digits, end));
}

} // namespace orvandel
