#pragma once

#include "platform/OpenedFile.h"

#include <QFile>

#include <string>
#include <string_view>

namespace orvandel {

/// Opens `file` for reading. A name that leads nowhere is "not found"; one that leads to a pipe or a device
/// is refused as no regular file, without waiting for a writer.
void openToRead(QFile& file, const std::string& path, const AccessCheck& check);

/// A file of any size, read a block at a time, as far as it reached when it was opened. What the reader has
/// taken is dropped as more is read, so that only the part in hand is ever held.
class FileBlocks {
public:
    static constexpr std::size_t defaultBlockSize = 64 << 10;

    /// Fails if the file cannot be read or `check` refuses it.
    explicit FileBlocks(const std::string& path, std::size_t blockSize = defaultBlockSize,
                        const AccessCheck& check = anyFile());

    /// What has been read and not yet taken.
    std::string_view rest() const { return std::string_view(m_buffer).substr(m_position); }
    void take(std::size_t count) { m_position += std::min(count, m_buffer.size() - m_position); }

    bool allRead() const { return m_unread == 0; }
    /// Reads at least a block more, and no less than the rest already holds, so that a reader who looks
    /// for the end of something long does not look through it again for every block. Moves the rest.
    void readMore();

private:
    std::string m_path;
    QFile m_file;
    qint64 m_unread = 0;
    std::size_t m_blockSize;
    std::string m_buffer;
    std::size_t m_position = 0;
};

} // namespace orvandel
