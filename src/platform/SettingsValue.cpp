#include "platform/SettingsValue.h"

#include <QStringDecoder>

#include <algorithm>
#include <optional>
#include <utility>

namespace orvandel {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

QByteArrayView trimmed(QByteArrayView text)
{
    while (!text.isEmpty() && isBlank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    return text;
}

bool isQuoted(QByteArrayView form)
{
    return form.size() >= 2 && form.front() == '"' && form.back() == '"';
}

/// Each character that has an escape of one letter, and that letter.
constexpr std::pair<char16_t, char> letterEscapes[] = {
    {u'\a', 'a'}, {u'\b', 'b'}, {u'\f', 'f'}, {u'\n', 'n'},  {u'\r', 'r'},
    {u'\t', 't'}, {u'\v', 'v'}, {u'"', '"'},  {u'\\', '\\'},
};

constexpr QLatin1StringView nulMark = QLatin1StringView("@String(");

/// Where the text holds NUL or begins with "@", the program marks it, so that it is not taken for a value
/// of another type.
QString marked(const QString& text)
{
    if (text.contains(QChar(0)))
        return nulMark + text + u')';
    return text.startsWith(u'@') ? u'@' + text : text;
}

/// The character that an escape of that letter reads as: the program writes some of them, and reads two more.
std::optional<char16_t> escapedBy(char letter)
{
    if (letter == '?' || letter == '\'')
        return char16_t(letter);
    const auto* found = std::ranges::find(letterEscapes, letter, &std::pair<char16_t, char>::second);
    return found != std::end(letterEscapes) ? std::optional(found->first) : std::nullopt;
}

int digitOf(char c, int base)
{
    const int digit = c >= '0' && c <= '9'   ? c - '0'
                      : c >= 'a' && c <= 'f' ? c - 'a' + 10
                      : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                             : base;
    return digit < base ? digit : -1;
}

bool isHexDigit(char16_t c)
{
    return c < 0x80 && digitOf(char(c), 16) >= 0;
}

/// How many bytes at the start of `bytes` make one character of UTF-8, or 0 where they make none.
qsizetype utf8Length(QByteArrayView bytes)
{
    // A prefix that ends within a character is not valid, so the first valid one is the character.
    for (qsizetype length = 1; length <= std::min<qsizetype>(4, bytes.size()); ++length) {
        if (bytes.first(length).isValidUtf8())
            return length;
    }
    return 0;
}

/// UTF-8 where the bytes are, and any other byte as the character of its own number, so that none is lost.
QString decoded(QByteArrayView bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    text.clear();
    for (qsizetype at = 0; at < bytes.size();) {
        const auto length = utf8Length(bytes.sliced(at));
        text += length == 0 ? QString(QChar(char16_t(uchar(bytes[at]))))
                            : QString::fromUtf8(bytes.sliced(at, length));
        at += std::max<qsizetype>(length, 1);
    }
    return text;
}

/// Drops the blanks at the end of `text`, back to `keep`.
void chopBlanks(QString& text, qsizetype keep)
{
    while (text.size() > keep && (text.back() == u' ' || text.back() == u'\t'))
        text.chop(1);
}

/// The items that the commas outside double quotes part, each unescaped. Most values have one.
QStringList itemsOf(QByteArrayView value)
{
    QStringList items;
    QString item;
    bool inQuotes = false;
    bool quoted = false;
    // Blanks at the end of an item are dropped back to here: those that an escape or quotes made are kept.
    qsizetype keep = 0;
    // A value that ends in a backslash, or in "\x", keeps its blanks before that.
    bool endsInEscape = false;
    qsizetype at = 0;
    const auto skipBlanks = [&] {
        while (at < value.size() && isBlank(value[at]))
            ++at;
        keep = item.size();
    };
    const auto number = [&](int base, char16_t first) {
        char16_t code = first;
        for (; at < value.size() && digitOf(value[at], base) >= 0; ++at)
            code = char16_t(code * base + digitOf(value[at], base));
        item += QChar(code);
    };
    skipBlanks();
    while (at < value.size() && !endsInEscape) {
        const char c = value[at];
        if (c == '\\') {
            if (++at == value.size()) {
                endsInEscape = true;
                break;
            }
            const char escape = value[at++];
            if (const auto escaped = escapedBy(escape))
                item += QChar(*escaped);
            else if (escape == 'x' && at == value.size())
                endsInEscape = true;
            else if (escape == 'x' && digitOf(value[at], 16) >= 0)
                number(16, 0);
            else if (digitOf(escape, 8) >= 0)
                number(8, char16_t(digitOf(escape, 8)));
            keep = item.size();
        } else if (c == '"') {
            ++at;
            quoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes)
                skipBlanks();
        } else if (c == ',' && !inQuotes) {
            if (!quoted)
                chopBlanks(item, keep);
            items.append(std::exchange(item, {}));
            quoted = false;
            ++at;
            skipBlanks();
        } else {
            auto end = at + 1;
            while (end < value.size() && !QByteArrayView("\\\",").contains(value[end]))
                ++end;
            item += decoded(value.sliced(at, end - at));
            at = end;
        }
    }
    if (!quoted && !endsInEscape)
        chopBlanks(item, keep);
    items.append(item);
    return items;
}

/// How many arguments "@Name(...)" has, as they are parted by blanks.
qsizetype argumentCount(QStringView text)
{
    const auto arguments = text.sliced(text.indexOf(u'(') + 1).chopped(1);
    return 1 + arguments.count(u' ') + arguments.count(u')');
}

/// An item that begins with "@" may be marked: as a text, as bytes, as none, or as a value of a type that no
/// text is.
std::optional<QString> typed(const QString& item)
{
    if (!item.startsWith(u'@'))
        return item;
    if (item.endsWith(u')')) {
        if (item.startsWith(u"@ByteArray("))
            return decoded(item.sliced(11).chopped(1).toLatin1());
        if (item.startsWith(nulMark))
            return item.sliced(nulMark.size()).chopped(1);
        if (item.startsWith(u"@Variant(") || item.startsWith(u"@DateTime(") || item == u"@Invalid()")
            return {};
        if ((item.startsWith(u"@Rect(") && argumentCount(item) == 4) ||
            ((item.startsWith(u"@Size(") || item.startsWith(u"@Point(")) && argumentCount(item) == 2))
            return QString();
    }
    return item.startsWith(u"@@") ? item.sliced(1) : item;
}

} // namespace

QByteArray programForm(const QString& text)
{
    QByteArray form;
    QString plain;
    const auto escape = [&](QByteArrayView escaped) {
        form += plain.toUtf8();
        plain.clear();
        form += escaped;
    };
    bool needsQuotes = false;
    // A hex digit right after a numbered escape would read as part of its number, so it is numbered too.
    bool afterNumber = false;
    for (const QChar character : marked(text)) {
        const char16_t c = character.unicode();
        needsQuotes = needsQuotes || c == ';' || c == ',' || c == '=';
        if (afterNumber && isHexDigit(c)) {
            escape("\\x" + QByteArray::number(c, 16));
            continue;
        }
        afterNumber = false;
        const auto* letter = std::ranges::find(letterEscapes, c, &std::pair<char16_t, char>::first);
        if (c == 0) {
            escape("\\0");
            afterNumber = true;
        } else if (letter != std::end(letterEscapes)) {
            escape(QByteArray("\\") + letter->second);
        } else if (c <= 0x1F) {
            escape("\\x" + QByteArray::number(c, 16));
            afterNumber = true;
        } else {
            plain += character;
        }
    }
    form += plain.toUtf8();
    if (needsQuotes || form.startsWith(' ') || form.endsWith(' '))
        return '"' + form + '"';
    return form;
}

std::size_t valueLength(std::string_view rest)
{
    bool inQuotes = false;
    std::size_t end = 0;
    for (; end < rest.size(); ++end) {
        if (rest[end] == '\\')
            ++end;
        else if (rest[end] == '"')
            inQuotes = !inQuotes;
        else if (rest[end] == ';' && !inQuotes)
            break;
    }
    return std::min(end, rest.size());
}

std::optional<QString> readValue(QByteArrayView value)
{
    const auto items = itemsOf(value);
    if (items.size() == 1)
        return typed(items.front());
    // A list is its items, joined again, unless one of them is marked as a value of some other type.
    QStringList texts;
    for (const QString& item : items) {
        if (item.startsWith(u'@') && !item.startsWith(u"@@"))
            return QString();
        texts.append(item.startsWith(u'@') ? item.sliced(1) : item);
    }
    return texts.join(u',');
}

QByteArray asWritten(QByteArrayView form)
{
    form = trimmed(form);
    if (isQuoted(form))
        return form.sliced(1, form.size() - 2).toByteArray();
    QByteArray text;
    for (qsizetype start = 0;;) {
        const auto comma = form.indexOf(',', start);
        text += trimmed(form.sliced(start, (comma < 0 ? form.size() : comma) - start));
        if (comma < 0)
            return text;
        text += ',';
        start = comma + 1;
    }
}

} // namespace orvandel
