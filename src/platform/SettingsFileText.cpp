#include "platform/SettingsFileText.h"

#include "platform/SettingsValue.h"
#include "platform/Text.h"

#include <utility>

namespace orvandel {

namespace {

constexpr std::string_view blanks = " \t";
/// What some editors put before the first line of a UTF-8 file.
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
/// Line numbers count from the one before the file's first.
constexpr std::size_t beforeFirst = 0;
constexpr std::size_t afterLast = std::string::npos;

std::string_view withoutEnd(std::string_view line)
{
    while (line.ends_with('\n') || line.ends_with('\r'))
        line.remove_suffix(1);
    return line;
}

std::string_view withoutBlanks(std::string_view text)
{
    const auto start = text.find_first_not_of(blanks);
    if (start == std::string_view::npos)
        return {};
    return text.substr(start, text.find_last_not_of(blanks) - start + 1);
}

bool hasEnd(std::string_view line)
{
    return withoutEnd(line).size() != line.size();
}

} // namespace

bool SettingsFileText::NoCaseLess::operator()(std::string_view a, std::string_view b) const
{
    for (std::size_t at = 0; at < a.size() && at < b.size(); ++at) {
        if (upper(a[at]) != upper(b[at]))
            return upper(a[at]) < upper(b[at]);
    }
    return a.size() < b.size();
}

SettingsFileText::SettingsFileText(std::string_view content)
    : m_lines(1)
    , m_next(1, afterLast)
    , m_size(content.size())
{
    while (!content.empty()) {
        auto end = content.find_first_of("\r\n");
        end =
            end == std::string_view::npos ? content.size() : end + (content.substr(end, 2) == "\r\n" ? 2 : 1);
        m_next[m_last] = m_lines.size();
        m_last = m_lines.size();
        m_lines.emplace_back(content.substr(0, end));
        m_next.push_back(afterLast);
        if (m_lineEnd.empty() && hasEnd(m_lines.back()))
            m_lineEnd = std::string_view(m_lines.back()).substr(withoutEnd(m_lines.back()).size());
        content.remove_prefix(end);
    }
    if (m_lineEnd.empty())
        m_lineEnd = "\n";
    index();
}

void SettingsFileText::index()
{
    // Lines before the first section belong to none: no reader finds them.
    Section* section = &m_aboveSections;
    for (std::size_t at = 1; at < m_lines.size(); ++at) {
        const auto text = withoutEnd(m_lines[at]);
        const auto start = text.find_first_not_of(
            blanks, at == 1 && text.starts_with(byteOrderMark) ? byteOrderMark.size() : 0);
        if (start == std::string_view::npos)
            continue;
        if (text[start] == '[') {
            section = &m_sections[std::string(withoutBlanks(before(text.substr(start + 1), ']')))];
            section->last = at;
            continue;
        }
        section->last = at;
        const auto equals = text.find('=', start);
        const auto name = withoutBlanks(text.substr(start, equals - start));
        // A ";" begins a comment, before the "=" as after it.
        if (contains(name, ';') || equals == std::string_view::npos || name.empty())
            continue;
        const auto column = std::min(text.find_first_not_of(blanks, equals + 1), text.size());
        const auto comment = column + valueLength(text.substr(column));
        const auto end = column + withoutBlanks(text.substr(column, comment - column)).size();
        section->values.insert_or_assign(std::string(name), Place{at, column, end, comment});
    }
}

const SettingsFileText::Place* SettingsFileText::placeOf(std::string_view section, Name name) const
{
    const auto inSection = m_sections.find(section);
    if (inSection == m_sections.end())
        return nullptr;
    const auto& values = inSection->second.values;
    auto found = values.find(name.spelt);
    if (found == values.end())
        found = values.find(name.given);
    return found == values.end() ? nullptr : &found->second;
}

SettingsFileText::Place* SettingsFileText::placeOf(std::string_view section, Name name)
{
    return const_cast<Place*>(std::as_const(*this).placeOf(section, name));
}

std::optional<SettingsFileText::Found> SettingsFileText::find(std::string_view section, Name name) const
{
    const auto* place = placeOf(section, name);
    if (!place)
        return {};
    const auto line = withoutEnd(m_lines[place->line]);
    return Found{withoutBlanks(line.substr(place->column)),
                 line.substr(place->column, place->comment - place->column)};
}

void SettingsFileText::set(std::string_view section, Name name, std::string_view form)
{
    if (auto* place = placeOf(section, name)) {
        const auto replaced = place->end - place->column;
        m_size = m_size - replaced + form.size();
        m_lines[place->line].replace(place->column, replaced, form);
        place->end = place->column + form.size();
        place->comment = place->comment - replaced + form.size();
        return;
    }
    auto inSection = m_sections.find(section);
    if (inSection == m_sections.end()) {
        if (!withoutBlanks(withoutEnd(m_lines[m_last])).empty())
            insertAfter(m_last, {});
        const auto header = insertAfter(m_last, concat('[', section, ']'));
        inSection = m_sections.emplace(section, Section{.last = header}).first;
    }
    auto& into = inSection->second;
    into.last = insertAfter(into.last, concat(name.spelt, '=', form));
    const auto column = name.spelt.size() + 1;
    into.values.emplace(name.spelt, Place{into.last, column, column + form.size(), column + form.size()});
}

std::size_t SettingsFileText::sizeAfterSetting(std::string_view section, Name name,
                                               std::size_t formSize) const
{
    if (const auto* place = placeOf(section, name))
        return m_size - (place->end - place->column) + formSize;
    // A blank line and the section's, the value's, and an end for the line before.
    return m_size + section.size() + name.spelt.size() + formSize + 3 + 4 * m_lineEnd.size();
}

std::size_t SettingsFileText::insertAfter(std::size_t line, std::string text)
{
    if (line != beforeFirst && !hasEnd(m_lines[line])) {
        m_lines[line] += m_lineEnd;
        m_size += m_lineEnd.size();
    }
    text += m_lineEnd;
    m_size += text.size();
    const auto added = m_lines.size();
    m_lines.push_back(std::move(text));
    m_next.push_back(m_next[line]);
    m_next[line] = added;
    if (m_last == line)
        m_last = added;
    return added;
}

std::vector<std::string> SettingsFileText::sectionsHolding(std::string_view name) const
{
    std::vector<std::string> holding;
    for (const auto& [section, values] : m_sections) {
        if (values.values.contains(name))
            holding.push_back(section);
    }
    return holding;
}

bool SettingsFileText::holdsAboveSections(std::string_view name) const
{
    return m_aboveSections.values.contains(name);
}

std::string SettingsFileText::content() const
{
    std::string content;
    content.reserve(m_size);
    for (auto at = m_next[beforeFirst]; at != afterLast; at = m_next[at])
        content += m_lines[at];
    return content;
}

} // namespace orvandel
