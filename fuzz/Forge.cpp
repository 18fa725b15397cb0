#include "Forge.h"

#include "objects/ObjectKind.h"
#include "platform/Text.h"

namespace orvandel {

namespace {

constexpr std::string_view edgeNumbers =
    "0|-0|1|-1|.5|-.5|1e-9|1e-45|1e-300|4e-324|9|10|15|16|99|100|101|127|128|255|256|1000|4096|32767|32768|"
    "-32768|-32769|65536|1e6|-1e6|16777216|2147483647|2147483648|-2147483648|-2147483649|4294967296|1e15|"
    "9223372036854775808|1e30|3.4e38|-3.4e38|1e39|1e154|1.7e308|-1.7e308|1e999|nan|inf|&HFFFFFFFF|&H";

constexpr std::string_view oddFields =
    "| "
    "|ON|OFF|True|*|?|&|%m|(ME)|(CR)|(;)|(ER)|(PATH)|(APATH)|[|]|(|)|{|}|\"|=|:|::|;|.|..|\\n|<b>x</b>|%s%n|"
    "12:30:59|1/1/100 0:0|12/31/9999 23:59:59|0.00|#,##0.0E+00;x;|hh:nn:ss|TCP|127.0.0.1|"
    "unknown.jpg|unknown.jpg,unknown.jpg|fuzz|fuzz.vqm|fuzz.plt|.default|list:TABLE|list::key|"
    "../../escape|..\\..\\escape|/tmp/escape|C:\\escape|../Controls/x|../log.txt|/dev/zero|/|../..";

std::string countBelow(Dice& dice, std::size_t limit)
{
    return std::to_string(dice.below(limit));
}

/// A test often leaves the start of its lines to a function of its own.
std::string completed(const std::string& text)
{
    if (text.empty() || contains("!^@~%'", text.front()))
        return text;
    if (text.front() == '[' || text.front() == '(')
        return "!SEND " + text;
    return contains(text, '=') ? "!POBJ " + text : text;
}

} // namespace

Forge::Forge(const Corpus& corpus, std::uint64_t seed)
    : dice(seed)
    , m_corpus(corpus)
{
}

Lines Forge::script(std::size_t count)
{
    Lines lines;
    while (lines.size() < count) {
        if (dice.oneIn(25))
            addFromCorpus(lines);
        else
            lines.push_back(dice.oneIn(6) ? step() : newLine());
    }
    return lines;
}

void Forge::addFromCorpus(Lines& lines)
{
    constexpr std::size_t mostLines = 60;
    const Lines& script = dice.pick(m_corpus.scripts);
    const auto first = script.size() > mostLines ? dice.below(script.size() - mostLines) : 0;
    for (auto i = first; i < std::min(script.size(), first + mostLines); ++i) {
        auto line = completed(script[i]);
        const auto target = before(after(line, ' '), '=');
        if (startsWithNoCase(line, "!POBJ") && (findKind(before(target, '.')) || contains(target, "_obj.")))
            m_objects.emplace_back(after(target, '.'));
        while (dice.oneIn(3))
            line = bend(line);
        lines.push_back(line);
    }
}

// The pieces of a line are added one statement at a time, since the order in which a call's arguments throw
// the dice is the compiler's choice.
std::string Forge::newLine()
{
    std::string line;
    switch (dice.below(12)) {
    case 0:
    case 1:
        return number() += ',' + fields(4);
    case 2:
        return std::string(dice.oneOf({"%", "%0110", "%1", "'", "A message "})) += field();
    case 3:
        line = dice.oneOf({"^", "@", "~"});
        line += dice.pick(m_corpus.drawingCodes) + ' ';
        return line += fields(9);
    case 4:
        return concat(dice.oneOf({"!SEND ", "!MATH %m1 = ", "!STAT ", "!IFTH "})) += expression();
    case 5:
    case 6:
    case 7:
        return "!POBJ " + objectLine();
    case 8:
        // These keep the later lines from being ignored.
        return std::string(dice.oneOf({"!PLOT ON", "!PLOT ON", "#connect", "!USEB OFF", "!ERRT OFF"}));
    default:
        line = '!' + dice.pick(m_corpus.instructions) + ' ';
        return line += dice.oneIn(3) ? std::string(dice.oneOf({"ON", "ON", "OFF"})) : fields(6);
    }
}

std::string Forge::objectLine()
{
    if (dice.oneIn(4)) {
        std::string line(dice.oneIn(6) ? dice.oneOf({"Vistrel_obj", "Zembrit_obj"})
                                       : dice.pick(builtInKinds()).word);
        m_objects.push_back(concat(dice.oneOf({"n", "n", "n", "DA_", "DB_", "DM_"})) += countBelow(dice, 9));
        line += '.' + m_objects.back() + '=';
        for (int place = 0; place < 4; ++place)
            line += (dice.oneIn(8) ? number() : countBelow(dice, 100)) + ',';
        return line += fields(10);
    }
    std::string line = objectName();
    switch (dice.below(6)) {
    case 0:
        line += '=';
        return line += fields(6);
    case 1:
        line += ".Draw=" + dice.pick(m_corpus.drawingCodes) + ' ';
        return line += fields(9);
    case 2:
        line += dice.oneOf({".C=", ".U="});
        return line += newLine();
    case 3:
        line +=
            concat('.', dice.oneOf({"A", "CLR", "DEL", "F", "Grid", "I", "M", "R", "Run", "Snap", "V"}), '=');
        return line += fields(6);
    default:
        line += '.' + dice.pick(m_corpus.objectWords) + '=';
        return line += fields(4);
    }
}

std::string Forge::objectName()
{
    // The newest are the likeliest to exist still.
    return dice.oneIn(3) ? dice.pick(m_objects) : m_objects[m_objects.size() - 1 - dice.below(4)];
}

std::string Forge::step()
{
    const auto name = dice.oneOf({"wait", "wait", "wait", "paint", "paint", "poke", "poke", "menu", "size"});
    const auto amount = name == "wait" && !dice.oneIn(10) ? 1500 : 100'000'000;
    return concat('#', name, ' ', countBelow(dice, amount));
}

std::string Forge::fields(std::size_t most)
{
    std::string text = field();
    for (auto count = dice.below(most); count > 0; --count)
        text += ',' + field();
    return text;
}

std::string Forge::number()
{
    static const auto edges = split(edgeNumbers, "|");
    return dice.oneIn(2) ? countBelow(dice, dice.oneIn(2) ? 12 : 120) : std::string(dice.pick(edges));
}

std::string Forge::field()
{
    static const auto odd = split(oddFields, "|");
    switch (dice.below(16)) {
    case 0:
    case 1:
        return std::string(dice.pick(odd));
    case 2:
        return expression();
    case 3:
        return dice.oneIn(2) ? objectName() : dice.pick(m_corpus.macroWords);
    case 4:
        return number() += dice.oneOf({"a", "A", "o", "p", "r", "t", "%"});
    default:
        return number();
    }
}

std::string Forge::expression()
{
    std::string text;
    switch (dice.below(8)) {
    case 0:
        return '(' + dice.pick(m_corpus.valueNames) + ')';
    case 1:
        text = '(' + dice.pick(m_corpus.macroWords);
        return text += number() + ')';
    case 2:
        text = '(' + objectName();
        return text += dice.oneIn(2) ? ")" : '.' + dice.pick(m_corpus.objectWords) + ')';
    case 3:
        return "%m" + number();
    default:
        text = '[' + field();
        text += ',' + dice.pick(m_corpus.macroWords);
        return text += dice.oneIn(5) ? "]" : ',' + fields(2) + ']';
    }
}

std::string Forge::bend(std::string text)
{
    constexpr std::string_view separators = ", =;[]()\"\r\n";
    const auto at = dice.below(text.size());
    const auto length = 1 + dice.below(12);
    switch (dice.below(12)) {
    case 0:
        return text.erase(at, length);
    case 1:
        return text.insert(at, field());
    case 2:
        return text.insert(at, 1, char(dice.below(256)));
    case 3: {
        const auto piece = text.substr(at, length);
        for (auto copies = dice.below(dice.oneIn(4) ? 600 : 4); copies > 0; --copies)
            text.insert(at, piece);
        return text;
    }
    default: {
        const auto start = std::min(text.find_first_of(separators, at), text.size() - 1) + 1;
        const auto end = std::min(text.find_first_of(separators, start), text.size());
        return text.empty() ? field() : text.replace(start, end - start, field());
    }
    }
}

} // namespace orvandel
