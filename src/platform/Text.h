#pragma once

// Protocol text is bytes, one byte a character. Case is that of ASCII, whatever the locale.

#include <QString>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvandel {

constexpr bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

constexpr char upper(char c)
{
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

std::string upper(std::string_view text);
std::string lower(std::string_view text);

/// Trimming removes blanks only: tabs and line ends stay.
std::string_view trimLeft(std::string_view text);
std::string_view trim(std::string_view text);

inline bool contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

inline bool contains(std::string_view text, char c)
{
    return text.find(c) != std::string_view::npos;
}

bool equalsNoCase(std::string_view a, std::string_view b);
bool startsWithNoCase(std::string_view text, std::string_view start);
bool endsWithNoCase(std::string_view text, std::string_view end);
bool containsNoCase(std::string_view text, std::string_view part);
std::size_t findNoCase(std::string_view text, std::string_view part, std::size_t from = 0);

/// An empty `from` replaces nothing.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string replaceAllNoCase(std::string_view text, std::string_view from, std::string_view to);

/// The text before the first `separator`; all of it when there is none.
std::string_view before(std::string_view text, char separator);
/// The text after the first `separator`; empty when there is none.
std::string_view after(std::string_view text, char separator);
/// The text from `position` on; empty when it is shorter.
std::string_view from(std::string_view text, std::size_t position);

/// Empty pieces are kept, so there is always at least one.
std::vector<std::string_view> split(std::string_view text, std::string_view separator);

/// Joins strings, views, literals and characters.
template <class... Pieces>
std::string concat(const Pieces&... pieces)
{
    std::string text;
    ((text += pieces), ...);
    return text;
}

template <class Range>
std::string join(const Range& pieces, std::string_view separator)
{
    std::string text;
    std::string_view between;
    for (const auto& piece : pieces) {
        text.append(between).append(piece);
        between = separator;
    }
    return text;
}

/// To and from widgets, as Latin-1. File names have their own pair in Paths.h.
QString toQString(std::string_view text);
std::string toBytes(const QString& text);
/// The text as one byte a character, or nothing where it holds a character that Latin-1 has not. Where
/// such a character must not become "?", as in a password.
std::optional<std::string> toExactBytes(const QString& text);
/// The first character of the text that Latin-1 has not, whole even where it takes two UTF-16 units; empty
/// if there is none.
QString firstWideCharacter(const QString& text);

/// A caption for an action, button or label in which "&" stands for itself.
QString toCaption(std::string_view text);
/// A tool tip that is shown as it stands, even if it looks like markup.
QString toToolTip(std::string_view text);

} // namespace orvandel
