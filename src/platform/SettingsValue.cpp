#include "platform/SettingsValue.h"

#include <QStringDecoder>

#include <algorithm>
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

bool isHexDigit(char16_t c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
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

std::optional<QString> unmarked(const QString& text)
{
    if (text.startsWith(u"@@"))
        return text.sliced(1);
    if (text.startsWith(nulMark) && text.endsWith(u')'))
        return text.sliced(nulMark.size(), text.size() - nulMark.size() - 1);
    if (text.startsWith(u'@'))
        return {};
    return text;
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

std::optional<QString> fromProgramForm(QByteArrayView form)
{
    // Most values are plain words and numbers, which are their own form.
    const bool isPlain = !form.startsWith('@') && !form.startsWith(' ') && !form.endsWith(' ') &&
                         std::ranges::none_of(form, [](char c) {
                             return uchar(c) < 0x20 || QByteArrayView("\\\";,=").contains(c);
                         });
    if (isPlain) {
        QStringDecoder utf8(QStringDecoder::Utf8);
        QString text = utf8(form);
        return utf8.hasError() ? std::nullopt : std::optional(std::move(text));
    }
    const QByteArrayView inner = isQuoted(form) ? form.sliced(1, form.size() - 2) : form;
    QString text;
    qsizetype plainFrom = 0;
    bool isUtf8 = true;
    const auto takePlain = [&](qsizetype to) {
        QStringDecoder utf8(QStringDecoder::Utf8);
        text += utf8(inner.sliced(plainFrom, to - plainFrom));
        isUtf8 = isUtf8 && !utf8.hasError();
    };
    for (qsizetype at = 0; at < inner.size(); ++at) {
        if (inner[at] != '\\')
            continue;
        takePlain(at);
        if (++at == inner.size())
            return {};
        const char escape = inner[at];
        const auto* letter = std::ranges::find(letterEscapes, escape, &std::pair<char16_t, char>::second);
        if (escape == '0') {
            text += QChar(0);
        } else if (letter != std::end(letterEscapes)) {
            text += QChar(letter->first);
        } else if (escape == 'x') {
            // The program numbers only control characters and hex digits, which take two digits at most.
            const auto digits = std::min<qsizetype>(2, inner.size() - at - 1);
            const auto number = inner.sliced(at + 1, digits).toByteArray();
            const auto length = std::ranges::find_if_not(number, isHexDigit) - number.begin();
            if (length == 0)
                return {};
            text += QChar(char16_t(number.first(length).toUShort(nullptr, 16)));
            at += length;
        } else {
            return {};
        }
        plainFrom = at + 1;
    }
    takePlain(inner.size());
    auto unmarkedText = unmarked(text);
    if (!isUtf8 || !unmarkedText || programForm(*unmarkedText) != form)
        return {};
    return unmarkedText;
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
