#include "platform/Text.h"

#include <QTextDocument>

#include <algorithm>

namespace orvandel {

namespace {

constexpr auto npos = std::string_view::npos;

template <class Find>
std::string replaceWhere(std::string_view text, std::string_view from, std::string_view to, Find find)
{
    std::string result;
    std::size_t done = 0;
    for (std::size_t at; !from.empty() && (at = find(done)) != npos; done = at + from.size())
        result.append(text, done, at - done).append(to);
    result.append(text, done);
    return result;
}

} // namespace

std::string upper(std::string_view text)
{
    std::string result(text);
    for (char& c : result)
        c = upper(c);
    return result;
}

std::string lower(std::string_view text)
{
    std::string result(text);
    for (char& c : result) {
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    }
    return result;
}

std::string_view trimLeft(std::string_view text)
{
    return from(text, text.find_first_not_of(' '));
}

std::string_view trim(std::string_view text)
{
    return trimLeft(text.substr(0, text.find_last_not_of(' ') + 1));
}

bool equalsNoCase(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return upper(x) == upper(y); });
}

bool startsWithNoCase(std::string_view text, std::string_view start)
{
    return equalsNoCase(text.substr(0, start.size()), start);
}

bool endsWithNoCase(std::string_view text, std::string_view end)
{
    return text.size() >= end.size() && equalsNoCase(text.substr(text.size() - end.size()), end);
}

bool containsNoCase(std::string_view text, std::string_view part)
{
    return findNoCase(text, part) != npos;
}

std::size_t findNoCase(std::string_view text, std::string_view part, std::size_t from)
{
    if (part.size() > text.size())
        return npos;
    for (std::size_t at = from; at <= text.size() - part.size(); ++at) {
        if (part.empty() || (upper(text[at]) == upper(part[0]) && startsWithNoCase(text.substr(at), part)))
            return at;
    }
    return npos;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to)
{
    return replaceWhere(text, from, to, [&](std::size_t start) { return text.find(from, start); });
}

std::string replaceAllNoCase(std::string_view text, std::string_view from, std::string_view to)
{
    return replaceWhere(text, from, to, [&](std::size_t start) { return findNoCase(text, from, start); });
}

std::string_view before(std::string_view text, char separator)
{
    return text.substr(0, text.find(separator));
}

std::string_view after(std::string_view text, char separator)
{
    const auto at = text.find(separator);
    return at == npos ? std::string_view() : text.substr(at + 1);
}

std::string_view from(std::string_view text, std::size_t position)
{
    return text.substr(std::min(position, text.size()));
}

std::vector<std::string_view> split(std::string_view text, std::string_view separator)
{
    std::vector<std::string_view> pieces;
    for (std::size_t at; !separator.empty() && (at = text.find(separator)) != npos;) {
        pieces.push_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.push_back(text);
    return pieces;
}

QString toQString(std::string_view text)
{
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

std::string toBytes(const QString& text)
{
    return text.toLatin1().toStdString();
}

std::optional<std::string> toExactBytes(const QString& text)
{
    if (!firstWideCharacter(text).isEmpty())
        return {};
    return toBytes(text);
}

QString firstWideCharacter(const QString& text)
{
    const auto wide = std::ranges::find_if(text, [](QChar c) { return c.unicode() > 0xFF; });
    if (wide == text.end())
        return {};
    const auto at = qsizetype(wide - text.begin());
    return text.mid(at, wide->isHighSurrogate() ? 2 : 1);
}

QString toCaption(std::string_view text)
{
    return toQString(replaceAll(text, "&", "&&"));
}

QString toToolTip(std::string_view text)
{
    const QString plain = toQString(text);
    return Qt::mightBeRichText(plain) ? Qt::convertFromPlainText(plain, Qt::WhiteSpaceNormal) : plain;
}

} // namespace orvandel
