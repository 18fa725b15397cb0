#pragma once

#include "platform/Text.h"

#include <string_view>
#include <vector>

namespace orvandel {

/// The fields of a split text, untrimmed. A field that was not given reads as empty.
/// They are views: the text must outlive them.
class Fields {
public:
    Fields(std::string_view text, std::string_view separator)
        : m_fields(split(text, separator))
    {
    }

    std::size_t size() const { return m_fields.size(); }
    std::string_view operator[](std::size_t index) const { return index < size() ? m_fields[index] : ""; }
    /// The field's leading number.
    double number(std::size_t index) const;
    /// The text from that field to the end, separators included.
    std::string_view rest(std::size_t index) const;

private:
    std::vector<std::string_view> m_fields;
};

inline Fields ParseData(std::string_view text)
{
    return {text, ","};
}

inline Fields ParseDataC(std::string_view text)
{
    return {text, ";"};
}

/// What follows the keyword of an instruction: untrimmed, so it usually begins with a blank, and without
/// the line end. It is a view into the line in hand.
class Argument {
public:
    explicit Argument(std::string_view text)
        : m_text(text)
    {
    }

    std::string_view text() const { return m_text; }
    std::string trimmed() const { return std::string(trim(m_text)); }
    Fields fields() const { return ParseData(m_text); }
    /// The leading number.
    double number() const;
    /// The number 1, or any text that holds "ON".
    bool isOn() const;

private:
    std::string_view m_text;
};

} // namespace orvandel
