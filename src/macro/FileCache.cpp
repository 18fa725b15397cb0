#include "macro/FileCache.h"

#include "core/FileGuard.h"
#include "platform/Clock.h"
#include "platform/Error.h"
#include "platform/Text.h"

namespace orvandel {

namespace {

constexpr std::size_t mostFiles = 16;
constexpr std::int64_t largestFile = 8 << 20;
/// How long a name is trusted to lead to the same path; a link on the way may be pointed elsewhere.
constexpr double resolvedSeconds = 1;

std::shared_ptr<const CachedText> load(const std::string& path)
{
    auto text = withLineEnds(readFile(path), "\r");
    if (!text.empty() && !text.ends_with('\r'))
        text += '\r';
    auto upperText = upper(text);
    return std::make_shared<const CachedText>(CachedText{std::move(text), std::move(upperText)});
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
    if (old && now - old->resolvedAt < resolvedSeconds && stampOf(old->path) == old->stamp)
        return old->content;

    Entry entry{.path = m_guard.readable(resolvePath(name)), .resolvedAt = now};
    entry.stamp = stampOf(entry.path);
    if (entry.stamp && entry.stamp->size > largestFile)
        throw Error("File too large: " + entry.path);
    const bool unchanged = old && entry.stamp && old->path == entry.path && old->stamp == entry.stamp;
    entry.content = unchanged ? old->content : load(entry.path);

    if (!old && m_entries.size() == mostFiles)
        m_entries.clear();
    return (m_entries[name] = std::move(entry)).content;
}

} // namespace orvandel
