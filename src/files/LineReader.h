#pragma once

#include "files/FileBlocks.h"

#include <optional>
#include <string>

namespace orvandel {

/// The lines of a text file of any size, one at a time, as far as the file reached when it was opened.
class LineReader {
public:
    /// Fails if the file cannot be read or `check` refuses it.
    explicit LineReader(const std::string& path, const AccessCheck& check = anyFile())
        : m_file(path, FileBlocks::defaultBlockSize, check)
    {
    }

    /// Valid until the next call; nothing at the end. No line is longer than about twice a block.
    std::optional<std::string_view> next();

private:
    FileBlocks m_file;
};

} // namespace orvandel
