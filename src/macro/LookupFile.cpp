#include "macro/LookupFile.h"

#include "core/Variables.h"
#include "macro/MacroNames.h"
#include "macro/MacroNeeds.h"

namespace orvandel {

namespace {

/// The lines between each label of a list and its end.
std::vector<std::string_view> listsNamed(const CachedText& file, std::string_view list)
{
    const auto label = upper(concat(trimLeft(list), ":\r"));
    const std::string_view text = file.upperText;
    std::vector<std::string_view> lists;
    for (auto at = text.find(label); at != text.npos; at = text.find(label, at)) {
        const bool beginsLine = at == 0 || text[at - 1] == '\r';
        at += label.size();
        if (beginsLine) {
            const auto lastCr = std::min(text.find("\rENDLIST\r", at - 1), text.size() - 1);
            lists.push_back(std::string_view(file.text).substr(at, lastCr + 1 - at));
            at = lastCr;
        }
    }
    return lists;
}

std::optional<std::string> findInList(std::string_view lines, std::string_view key)
{
    for (const auto line : split(lines, "\r")) {
        if (!contains(line, '\t'))
            continue;
        const auto first = trim(before(line, '\t'));
        std::string second(after(line, '\t'));
        std::erase(second, '\t');
        if (equalsNoCase(first, trim(key)))
            return std::string(trim(second));
        if (equalsNoCase(trim(second), key))
            return std::string(first);
    }
    return {};
}

} // namespace

LookupFile::LookupFile(const MacroNeeds& needs)
    : m_folder(needs.folder)
    , m_files(needs.macroFiles)
    , m_cache(needs.clock, needs.guard)
{
}

std::string LookupFile::name() const
{
    // Only the upper-case extension goes, as "!DEFS (ME)" stores it: "a.vqm" has "a.vqm.VQT".
    return fullMacroName(m_folder, replaceAll(m_files.StartUpMac, ".VQM", "") + ".VQT");
}

std::optional<std::string> LookupFile::find(std::string_view list, std::string_view key)
{
    const auto file = m_cache.read(name());
    const auto lists = listsNamed(*file, list);
    for (auto entries = lists.rbegin(); entries != lists.rend(); ++entries) {
        if (auto value = findInList(*entries, key))
            return value;
    }
    return {};
}

std::vector<std::string> LookupFile::items(std::string_view list)
{
    const auto file = m_cache.read(name());
    std::vector<std::string> items;
    for (const auto lines : listsNamed(*file, list)) {
        for (const auto line : split(lines, "\r")) {
            const auto item = trim(before(line, '\t'));
            if (equalsNoCase(item, "ENDLIST"))
                break;
            if (!item.empty())
                items.emplace_back(item);
        }
    }
    return items;
}

} // namespace orvandel
