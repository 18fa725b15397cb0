#pragma once

#include "platform/TextFile.h"

#include <map>
#include <memory>
#include <string>

namespace orvandel {

class Clock;
class FileGuard;

/// A text file in which every line ends in CR.
struct CachedText {
    std::string text;
    /// For searching without regard to case; positions are those of `text`.
    std::string upperText;
};

/// Keeps the files that are read for every data line. Asking for one costs a single look at its stamp, so
/// an edit on disk counts from the very next line.
class FileCache {
public:
    FileCache(const Clock& clock, const FileGuard& guard);

    /// `name` is absolute, in any letter case. Fails if the file cannot be read.
    std::shared_ptr<const CachedText> read(const std::string& name);

private:
    struct Entry {
        std::string path;
        std::optional<FileStamp> stamp;
        double resolvedAt = 0;
        std::shared_ptr<const CachedText> content;
    };

    const Clock& m_clock;
    const FileGuard& m_guard;
    std::map<std::string, Entry> m_entries;
};

} // namespace orvandel
