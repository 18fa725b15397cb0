#include "files/LineReader.h"

#include "platform/Text.h"
#include "platform/TextFile.h"

#include <algorithm>

namespace orvandel {

std::optional<std::string_view> LineReader::next()
{
    if (m_file.rest().size() < FileBlocks::defaultBlockSize && !m_file.allRead())
        m_file.readMore();
    const auto rest = m_file.rest();
    if (rest.empty())
        return {};
    const std::string_view line(rest.begin(),
                                std::ranges::find_if(rest, [](char c) { return c == '\r' || c == '\n'; }));
    m_file.take(line.size() + (from(rest, line.size()).starts_with(lineEnd) ? 2 : 1));
    return line;
}

} // namespace orvandel
