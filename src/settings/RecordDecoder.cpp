#include "settings/RecordDecoder.h"

#include "platform/Error.h"
#include "platform/Number.h"

#include <cmath>

namespace orvandel {

double RecordDecoder::typedLength(std::string_view text)
{
    const double length = leadingNumber(text);
    if (!isUsableLength(length))
        throw Error("The number of bytes must be from 1 to " + std::to_string(mostDataBytes));
    return std::floor(length);
}

std::string RecordDecoder::decode(std::string_view bytes, std::size_t dataBytes, bool withChecksum,
                                  const BadRecord& badRecord)
{
    const std::string pending = std::exchange(m_oldData, {}).append(bytes);
    const std::size_t length = dataBytes + withChecksum;
    std::string lines;
    std::string_view rest = pending;
    while (rest.size() >= length) {
        const std::size_t lineStart = lines.size();
        unsigned sum = 0;
        for (const unsigned char value : rest.substr(0, dataBytes)) {
            lines.append(std::to_string(value)) += ',';
            sum += value;
        }
        const unsigned char lastByte = rest[length - 1];
        if (withChecksum && sum % 256 != lastByte) {
            badRecord(std::string_view(lines).substr(lineStart), lastByte);
            lines.resize(lineStart);
            rest.remove_prefix(1);
        } else {
            lines.back() = '\r';
            rest.remove_prefix(length);
        }
    }
    m_oldData = rest;
    return lines;
}

} // namespace orvandel
