#include "macro/FileCache.h"

#include "core/FileGuard.h"
#include "platform/Clock.h"
#include "platform/Error.h"
#include "platform/Paths.h"
#include "platform/Text.h"

namespace orvandel {

namespace {

constexpr std::size_t mostFiles = 16;
constexpr std::int64_t largestFile = 8 << 20;
/// How long a name is trusted to lead to the same path; a link on the way may be pointed elsewhere.
constexpr double resolvedSeconds = 1;

std::shared_ptr<const CachedText> load(const std::string& path, const AccessCheck& check)
{
    auto text = withLineEnds(readFile(path, check), "\r");
    if (!text.empty() && !text.ends_with('\r'))
        text += '\r';
    auto upperText = upper(text);
    return std::make_shared<const CachedText>(CachedText{std::move(text), std::move(upperText)});
}

/// When an entry was last added to the file's folder, or taken from it; for a folder that does not exist,
/// the same of the nearest one above it that does, in which the missing one would appear.
std::optional<std::filesystem::file_time_type> changeOfFolder(const std::string& path)
{
    for (std::filesystem::path folder = std::string(folderOf(path));; folder = folder.parent_path()) {
        std::error_code error;
        const auto changed = std::filesystem::last_write_time(folder, error);
        if (!error)
            return changed;
        if (!folder.has_relative_path())
            return {};
    }
}

} // namespace

FileCache::FileCache(const Clock& clock, const FileGuard& guard)
    : m_clock(clock)
    , m_guard(guard)
{
}

std::shared_ptr<const CachedText> FileCache::read(const std::string& name)
{
    const double now = m_clock.elapsed();
    const auto known = m_entries.find(name);
    const Entry* old = known == m_entries.end() ? nullptr : &known->second;
    if (old && now - old->resolvedAt < resolvedSeconds && stampOf(old->path) == old->stamp &&
        (old->content || changeOfFolder(old->path) == old->folderChange))
        return contentOf(*old);

    Entry entry{.path = m_guard.readable(resolvePath(name)), .resolvedAt = now};
    entry.stamp = stampOf(entry.path);
    const bool unchanged =
        old && old->content && entry.stamp && old->path == entry.path && old->stamp == entry.stamp;
    try {
        if (entry.stamp && entry.stamp->size > largestFile)
            throw Error("File too large: " + entry.path);
        entry.content = unchanged ? old->content : load(entry.path, m_guard);
    } catch (const Error& error) {
        // A missing default macro is asked for by every data line: finding that out again each time would
        // cost a search of its folder.
        entry.failure = error.what();
        entry.folderChange = changeOfFolder(entry.path);
    }

    if (!old && m_entries.size() == mostFiles)
        m_entries.clear();
    return contentOf(m_entries[name] = std::move(entry));
}

std::shared_ptr<const CachedText> FileCache::contentOf(const Entry& entry)
{
    if (!entry.content)
        throw Error(entry.failure);
    return entry.content;
}

} // namespace orvandel
