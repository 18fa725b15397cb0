#include "files/LineReader.h"

#include "platform/Error.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "platform/TextFile.h"

#include <algorithm>
#include <utility>

#include <fcntl.h>

namespace orvandel {

namespace {

/// No line is longer than about twice this.
constexpr qint64 pieceSize = 64 << 10;

} // namespace

LineReader::LineReader(const std::string& path, const AccessCheck& check)
{
    if (!isRegularFile(path))
        throw Error("File not found: " + path);
    if (!m_file.open(openFile(path, O_RDONLY, check).release(), QIODevice::ReadOnly,
                     QFileDevice::AutoCloseHandle))
        throw Error(concat(toBytes(m_file.errorString()), ": ", path));
    m_unread = m_file.size();
}

std::optional<std::string_view> LineReader::next()
{
    if (qint64(m_buffer.size() - m_position) < pieceSize && m_unread > 0)
        readMore();
    const auto rest = from(m_buffer, m_position);
    if (rest.empty())
        return {};
    const std::string_view line(rest.begin(),
                                std::ranges::find_if(rest, [](char c) { return c == '\r' || c == '\n'; }));
    m_position += std::min(rest.size(), line.size() + (from(rest, line.size()).starts_with(lineEnd) ? 2 : 1));
    return line;
}

void LineReader::readMore()
{
    const auto piece = m_file.read(std::min(pieceSize, m_unread));
    if (piece.isEmpty())
        throw Error(concat("Cannot read ", fromQPath(m_file.fileName())));
    m_unread -= piece.size();
    m_buffer.erase(0, std::exchange(m_position, 0)).append(piece.constData(), std::size_t(piece.size()));
}

} // namespace orvandel
