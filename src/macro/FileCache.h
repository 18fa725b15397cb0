#pragma once

#include "platform/TextFile.h"

#include <filesystem>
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

    /// `name` is absolute, in any letter case. Fails if the file cannot be read; that too is kept, until the
    /// file or its folder changes.
    std::shared_ptr<const CachedText> read(const std::string& name);

private:
    struct Entry {
        std::string path;
        std::optional<FileStamp> stamp;
        double resolvedAt = 0;
        /// Null if the file could not be read, for the reason in `failure`.
        std::shared_ptr<const CachedText> content;
        std::string failure;
        /// For a file that could not be read: a new file in its folder may be the one.
        std::optional<std::filesystem::file_time_type> folderChange;
    };

    static std::shared_ptr<const CachedText> contentOf(const Entry& entry);

    const Clock& m_clock;
    const FileGuard& m_guard;
    std::map<std::string, Entry> m_entries;
};

} // namespace orvandel
