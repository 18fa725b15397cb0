#pragma once

#include <string>
#include <string_view>
#include <variant>

namespace orvandel {

/// What the instruction language leaves untyped: a number or a text, converted where it is used.
/// A new value is the empty text.
class Value {
public:
    Value() = default;
    Value(double number)
        : m_content(number)
    {
    }
    Value(int number)
        : m_content(double(number))
    {
    }
    Value(std::string text)
        : m_content(std::move(text))
    {
    }
    Value(std::string_view text)
        : m_content(std::string(text))
    {
    }
    Value(const char* text)
        : m_content(std::string(text))
    {
    }

    bool isEmpty() const;
    bool holdsNumber() const { return std::holds_alternative<double>(m_content); }
    /// A number, or a text that reads as one.
    bool isNumeric() const;

    /// The number, or the text's leading number.
    double number() const;
    /// The text, or the number with at most 15 digits.
    std::string text() const;

    bool operator==(const Value&) const = default;

private:
    std::variant<std::string, double> m_content;
};

} // namespace orvandel
