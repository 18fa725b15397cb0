#include "platform/SettingsFileText.h"

#include "platform/Text.h"

namespace orvandel {

namespace {

constexpr std::string_view blanks = " \t";
/// What some editors put before the first line of a UTF-8 file.
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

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
{
    while (!content.empty()) {
        auto end = content.find_first_of("\r\n");
        end =
            end == std::string_view::npos ? content.size() : end + (content.substr(end, 2) == "\r\n" ? 2 : 1);
        m_lines.emplace_back(content.substr(0, end));
        content.remove_prefix(end);
    }
    index();
}

void SettingsFileText::index()
{
    m_sections.clear();
    m_aboveSections = {};
    Section* section = &m_aboveSections;
    for (std::size_t at = 0; at < m_lines.size(); ++at) {
        const auto text = withoutEnd(m_lines[at]);
        const auto start = text.find_first_not_of(
            blanks, at == 0 && text.starts_with(byteOrderMark) ? byteOrderMark.size() : 0);
        if (start == std::string_view::npos)
            continue;
        if (text[start] == '[') {
            section = &m_sections[std::string(withoutBlanks(before(text.substr(start + 1), ']')))];
            section->end = at + 1;
            continue;
        }
        section->end = at + 1;
        const auto equals = text.find('=', start);
        if (equals == std::string_view::npos)
            continue;
        const auto column = text.find_first_not_of(blanks, equals + 1);
        section->values.insert_or_assign(std::string(withoutBlanks(text.substr(start, equals - start))),
                                         Place{at, column == std::string_view::npos ? text.size() : column});
    }
}

const SettingsFileText::Place* SettingsFileText::placeOf(std::string_view section,
                                                         std::string_view name) const
{
    const auto inSection = m_sections.find(section);
    if (inSection == m_sections.end())
        return nullptr;
    const auto found = inSection->second.values.find(name);
    return found == inSection->second.values.end() ? nullptr : &found->second;
}

std::optional<std::string_view> SettingsFileText::find(std::string_view section, std::string_view name) const
{
    const auto* place = placeOf(section, name);
    if (!place)
        return {};
    return withoutBlanks(withoutEnd(m_lines[place->line]).substr(place->column));
}

void SettingsFileText::set(std::string_view section, std::string_view name, std::string_view form)
{
    if (const auto* place = placeOf(section, name)) {
        auto& line = m_lines[place->line];
        const auto end = line.substr(withoutEnd(line).size());
        line = concat(line.substr(0, place->column), form, end);
        return;
    }
    const auto newLine = concat(name, '=', form);
    if (const auto inSection = m_sections.find(section); inSection != m_sections.end()) {
        insert(inSection->second.end, newLine);
    } else {
        if (!m_lines.empty() && !withoutBlanks(withoutEnd(m_lines.back())).empty())
            insert(m_lines.size(), {});
        insert(m_lines.size(), concat('[', section, ']'));
        insert(m_lines.size(), newLine);
    }
    index();
}

void SettingsFileText::insert(std::size_t at, std::string text)
{
    if (at > 0 && !hasEnd(m_lines[at - 1]))
        m_lines[at - 1] += lineEnd();
    text += lineEnd();
    m_lines.insert(m_lines.begin() + std::ptrdiff_t(at), std::move(text));
}

std::string_view SettingsFileText::lineEnd() const
{
    for (const auto& line : m_lines) {
        if (hasEnd(line))
            return std::string_view(line).substr(withoutEnd(line).size());
    }
    return "\n";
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
    for (const auto& line : m_lines)
        content += line;
    return content;
}

} // namespace orvandel
