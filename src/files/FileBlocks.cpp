#include "files/FileBlocks.h"

#include "platform/Error.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "platform/TextFile.h"

#include <algorithm>
#include <utility>

namespace orvandel {

void openToRead(QFile& file, const std::string& path, const AccessCheck& check)
{
    if (!idOf(path))
        throw Error("File not found: " + path);
    openForReading(file, path, check);
}

FileBlocks::FileBlocks(const std::string& path, std::size_t blockSize, const AccessCheck& check)
    : m_path(path)
    , m_blockSize(std::max<std::size_t>(blockSize, 1))
{
    openToRead(m_file, path, check);
    m_unread = m_file.size();
}

void FileBlocks::readMore()
{
    m_buffer.erase(0, std::exchange(m_position, 0));
    const auto wanted = std::min(qint64(std::max(m_blockSize, m_buffer.size())), m_unread);
    const auto kept = m_buffer.size();
    m_buffer.resize(kept + std::size_t(wanted));
    const auto size = m_file.read(m_buffer.data() + kept, wanted);
    m_buffer.resize(kept + std::size_t(std::max<qint64>(size, 0)));
    if (size <= 0)
        throw Error(concat("Cannot read ", m_path));
    m_unread -= size;
}

} // namespace orvandel
