#pragma once

// Whole files as bytes. Only regular files are opened, so a name can never block on a device or a pipe.
// Every function that can fail throws an Error that names the file and the system's reason. A file that an
// instruction names is judged on what was opened, by the check passed with it.

#include "platform/OpenedFile.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvandel {

/// What text files end their lines with.
inline constexpr std::string_view lineEnd = "\r\n";

bool isRegularFile(const std::string& path);

/// Tells a cache whether a file has changed.
struct FileStamp {
    std::uint64_t inode;
    std::int64_t size;
    std::int64_t changedNanoseconds;

    bool operator==(const FileStamp&) const = default;
};

/// Nothing if there is no such regular file.
std::optional<FileStamp> stampOf(const std::string& path);

std::string readFile(const std::string& path, const AccessCheck& check = anyFile());
/// Writes beside the file and renames, so that a failure leaves the old content whole.
void writeFile(const std::string& path, std::string_view content, const AccessCheck& check = anyFile());
/// The same for content too large to hold: `produce` hands it to its argument piece by piece.
using FileSink = std::function<void(std::string_view)>;
void writeFileInPieces(const std::string& path, const std::function<void(const FileSink&)>& produce,
                       const AccessCheck& check = anyFile());
void appendToFile(const std::string& path, std::string_view content, const AccessCheck& check = anyFile());
/// Removes the name, never what a link there leads to.
void removeFile(const std::string& path, const AccessCheck& check);

/// The lines of a text, whether they end in CR LF, CR or LF. A final line end begins no further line.
std::vector<std::string_view> splitLines(std::string_view text);
/// The text with every line end, of whichever kind, replaced by `end`.
std::string withLineEnds(std::string_view text, std::string_view end);

} // namespace orvandel
