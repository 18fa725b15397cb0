#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace orvandel {

/// Turns the fixed-length records of binary mode into data lines.
class RecordDecoder {
public:
    /// Far more values than a data line can use; it bounds what an unfinished record can hold.
    static constexpr std::size_t mostDataBytes = 4096;
    static bool isUsableLength(double dataBytes) { return dataBytes >= 1 && dataBytes <= mostDataBytes; }
    /// The number of data bytes that the user has typed. Fails, saying what is allowed, if it is not usable.
    static double typedLength(std::string_view text);

    /// Is given the values of a record that failed its checksum, as "1,2,3,", and its checksum byte.
    using BadRecord = std::function<void(std::string_view values, int checksum)>;

    /// The lines of the good records that `bytes` complete, each with its CR. After a bad one, the next
    /// record is looked for one byte further on.
    std::string decode(std::string_view bytes, std::size_t dataBytes, bool withChecksum,
                       const BadRecord& badRecord);

    /// Forgets the beginning of a record whose end will not come.
    void reset() { m_oldData.clear(); }

private:
    std::string m_oldData;
};

} // namespace orvandel
