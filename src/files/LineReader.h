#pragma once

#include "platform/OpenedFile.h"

#include <QFile>

#include <optional>
#include <string>

namespace orvandel {

/// The lines of a text file of any size, one at a time, as far as the file reached when it was opened.
class LineReader {
public:
    /// Fails if the file cannot be read or `check` refuses it.
    explicit LineReader(const std::string& path, const AccessCheck& check = anyFile());

    /// Valid until the next call; nothing at the end.
    std::optional<std::string_view> next();

private:
    void readMore();

    QFile m_file;
    qint64 m_unread = 0;
    std::string m_buffer;
    std::size_t m_position = 0;
};

} // namespace orvandel
